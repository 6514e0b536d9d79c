#include "Commands.h"
#include "Common.h"
#include "ReplayPool.h"
#include "Verify.h"

namespace dealgen {

// dealgen verify FILE [--catalogue F] [--assets DIR]: exit status 1 when the file has problems.
// Every winning game is also played on the game's own table, built from the templates in DIR, in
// as many processes as threads.
int RunVerify(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().starts_with("--")) throw UsageError("verify needs a file");
    const Options options({arguments.begin() + 1, arguments.end()}, {});
    auto known = solveOptionNames;
    known.insert({"catalogue", "assets"});
    RefuseUnknown(options, known);
    const SolveSettings settings = ReadSolveSettings(options, ratingLimits);
    const VerifySettings verify{settings.limits, settings.threads, options.Text("catalogue", "")};
    replay::ReplayPool pool(options.Text("assets", DEALGEN_ASSETS_DIR), settings.threads);
    const solver::WinReplay replay = pool.Hook();
    return VerifyFile(arguments.front(), verify, &replay) == 0 ? 0 : 1;
}

}  // namespace dealgen
