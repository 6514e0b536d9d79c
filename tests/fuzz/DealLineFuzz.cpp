// The solver's deal line of 52 card names: a deal it reads is written back as the same deal.
#include "FuzzInput.h"
#include "solver/Deal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<solver::Deal> deal = solver::ParseDealLine(fuzz::Text(data, size));
    if (deal)
        fuzz::Expect(solver::ParseDealLine(solver::FormatDealLine(*deal)) == deal,
                     "a written deal line to read back as the same deal");
    return 0;
}
