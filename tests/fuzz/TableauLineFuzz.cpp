// One tableau line, as the game's deal store and the solver's deal files read it: the two agree on
// which lines are playable deals and on their cards, and the solver writes back what it read.
#include <array>

#include "FuzzInput.h"
#include "solver/Deal.h"
#include "table/SolvableData.h"

namespace {

// The game's suits by solver::Suit (clubs, diamonds, hearts, spades).
constexpr std::array kGameSuits{CardBase::Suit::Clubs, CardBase::Suit::Diamonds, CardBase::Suit::Hearts,
                                CardBase::Suit::Spades};

bool SameCards(const CardSolvableRound& round, const solver::Tableau& tableau) {
    for (size_t c = 0; c < tableau.columns.size(); ++c) {
        const std::vector<solver::Card>& column = tableau.columns[c];
        if (round.cardList[c].size() != column.size()) return false;
        for (size_t k = 0; k < column.size(); ++k)
            if (round.cardList[c][k].suit != kGameSuits[size_t(solver::SuitIndex(column[k]))] ||
                round.cardList[c][k].rank != solver::RankOf(column[k]))
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string line = fuzz::Text(data, size);
    if (line.find('\n') != std::string::npos) return 0;
    const bool gameKeeps = !SolvableData::ReadDailyRounds(line).empty();
    const std::optional<solver::Tableau> tableau = solver::ParseTableauLine(line);
    const bool solverKeeps = tableau && solver::IsStandardTableau(*tableau);
    fuzz::Expect(gameKeeps == solverKeeps, "the game and the solver to agree on a playable deal");
    if (gameKeeps)
        fuzz::Expect(
            SameCards(*CardSolvableRound::FromLine(line, 1, CardSolvableRound::RoundType::normal), *tableau),
            "the game and the solver to read the same cards");
    if (tableau)
        fuzz::Expect(solver::ParseTableauLine(solver::FormatTableauLine(*tableau)) == tableau,
                     "a written tableau line to read back as the same tableau");
    return 0;
}
