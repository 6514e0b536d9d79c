#include <stdexcept>

#include "Commands.h"
#include "Common.h"
#include "Verify.h"

namespace dealgen {

// dealgen verify FILE [--catalogue F]: exit status 1 when the file has problems.
int RunVerify(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw std::invalid_argument("verify needs a file");
    const Options options({arguments.begin() + 1, arguments.end()}, {});
    auto known = solveOptionNames;
    known.insert("catalogue");
    RefuseUnknown(options, known);
    const SolveSettings settings = ReadSolveSettings(options, ratingLimits);
    const VerifySettings verify{settings.limits, settings.threads, options.Text("catalogue", "")};
    return VerifyFile(arguments.front(), verify, nullptr) == 0 ? 0 : 1;
}

}  // namespace dealgen
