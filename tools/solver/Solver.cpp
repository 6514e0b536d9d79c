#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "solver/Random.h"
#include "solver/SearchState.h"
#include "solver/VisitedSet.h"

namespace solver {

using detail::Action;
using detail::ActionList;
using detail::SearchState;

std::string_view OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Unknown: return "unknown";
    }
    return {};
}

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

struct Solver::Search {
    struct Deadline {
        Clock::time_point start;
        double seconds = 0;  // zero: none
        bool Passed() const { return seconds > 0 && SecondsSince(start) > seconds; }
    };
    struct Result {
        bool won = false;
        bool exhausted = false;  // stopped by the budget before the space was searched
        std::uint64_t states = 0;
    };
    struct Frame {
        Frame(const SearchState& s, Action a) : state(s), via(a) {}
        SearchState state;
        Action via;  // the action that led here from the frame below
        ActionList actions;
        int next = 0;
    };

    Result Run(const SearchState& root, std::uint64_t maxStates, const Deadline& deadline, Random* random);

    detail::VisitedSet visited;
    std::vector<Frame> frames;  // the path of the last run: from the root to a won state when won
};

namespace {

// The game moves of the path the search stands on, replayed from the start with recording.
template <typename Frames>
std::vector<Move> PathMoves(const Position& start, DrawMode mode, const Frames& frames, bool finish) {
    std::vector<Move> moves;
    SearchState state(start, mode);
    state.AutoPlay(&moves);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        state.Play(frames[i].via, &moves);
    }
    if (finish) state.Finish(&moves);
    return moves;
}

}  // namespace

Solver::Solver() : search_(std::make_unique<Search>()) {}
Solver::~Solver() = default;

namespace {

constexpr int diveCount = 24;
// The first dive keeps the generated order and gets this many times the budget of the others:
// most losses are proved within it, before any shuffled dive.
constexpr int firstDiveShare = 3;
constexpr int shuffleSpread = 48;  // score noise of a dive: enough to swap moves of near rank
constexpr std::uint64_t diveSeed = 0x44495645;

// Reorders generated actions by score plus noise, so that each dive takes other branches first.
void Shuffle(ActionList& list, Random& random) {
    std::array<int, detail::maxActions> keys;
    for (int i = 0; i < list.size; ++i) keys[static_cast<std::size_t>(i)] = list.items[static_cast<std::size_t>(i)].score + static_cast<int>(random.Below(shuffleSpread));
    detail::SortByKeys(list, keys);
}

}  // namespace

// One depth-first search from `root` over at most `maxStates` new states (zero: no limit), in the
// generated order or, with `random`, a shuffled one.
Solver::Search::Result Solver::Search::Run(const SearchState& root, std::uint64_t maxStates, const Deadline& deadline, Random* random) {
    visited.Clear();
    frames.clear();
    visited.Insert(root.Key().key);
    Result result;

    // Pushes a frame for a new state; true when that state is already decided as won.
    const auto enter = [&](const SearchState& state, Action via) {
        Frame& frame = frames.emplace_back(state, via);
        if (state.Won()) return true;
        if (state.AllFaceUp()) {
            SearchState rest = state;
            if (rest.Finish(nullptr)) return true;
        }
        frame.state.Generate(frame.actions);
        if (random != nullptr) Shuffle(frame.actions, *random);
        return false;
    };

    result.won = enter(root, Action{});
    while (!result.won && !frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next == frame.actions.size) {
            frames.pop_back();
            continue;
        }
        const Action action = frame.actions.items[static_cast<std::size_t>(frame.next++)];
        SearchState child = frame.state;
        if (!child.Play(action, nullptr)) continue;
        // Keys of one layout lie together: one run of the set holds every key that dominates.
        const detail::StateKey key = child.Key();
        if (visited.AnyInRun(key.key, [&key](std::uint64_t other) { return key.Dominated(other); })) continue;
        visited.Insert(key.key);
        ++result.states;
        if ((maxStates != 0 && result.states >= maxStates) || ((result.states & 1023) == 0 && deadline.Passed())) {
            result.exhausted = true;
            break;
        }
        // Nothing below a state the loss proof rules out can win. Such states mostly follow a card
        // turned face up, or in draw three a card taken from the talon; elsewhere it is spared.
        const bool talon = action.kind == detail::ActionKind::TalonToColumn || action.kind == detail::ActionKind::TalonToFoundation;
        const bool telling = (talon && child.DrawsThree()) || child.FaceDown() < frame.state.FaceDown();
        if (telling && child.CannotWin()) continue;
        result.won = enter(child, action);
    }
    return result;
}

SolveResult Solver::Solve(const Position& start, DrawMode mode, const Limits& limits) {
    const auto began = Clock::now();
    const Search::Deadline deadline{began, limits.maxSeconds};
    SolveResult result;
    SearchState root(start, mode);
    root.AutoPlay(nullptr);
    if (root.CannotWin()) {
        result.outcome = Outcome::Lost;
        result.seconds = SecondsSince(began);
        return result;
    }

    const auto left = [&] { return limits.maxStates == 0 ? 0 : limits.maxStates - std::min(limits.maxStates, result.states); };
    const auto budgetLeft = [&] { return (limits.maxStates == 0 || left() > 0) && !deadline.Passed(); };
    Search::Result run{.exhausted = true};  // nothing decided yet
    Random random(diveSeed);
    for (int dive = 0; limits.diveStates != 0 && dive < diveCount && run.exhausted && budgetLeft(); ++dive) {
        const std::uint64_t wanted = limits.diveStates * (dive == 0 ? firstDiveShare : 1);
        run = search_->Run(root, limits.maxStates == 0 ? wanted : std::min(wanted, left()), deadline, dive == 0 ? nullptr : &random);
        result.states += run.states;
    }
    // In draw three putting off cards home finds wins later more often than it saves states.
    const bool defer = mode == DrawMode::One;
    if (!run.won && run.exhausted && defer && limits.deferAfter != 0 && budgetLeft()) {
        run = search_->Run(root, limits.maxStates == 0 ? limits.deferAfter : std::min(limits.deferAfter, left()), deadline, nullptr);
        result.states += run.states;
    }
    if (!run.won && run.exhausted && budgetLeft()) {
        SearchState full = root;
        if (defer) full.DeferColumnHome();
        run = search_->Run(full, left(), deadline, nullptr);
        result.states += run.states;
    }

    if (run.won) {
        result.outcome = Outcome::Won;
        const auto& frames = search_->frames;
        result.moves = PathMoves(start, mode, frames, !frames.back().state.Won());
        const auto end = Replay(start, result.moves, mode);
        if (!end || !IsWon(*end)) throw std::logic_error("solver produced a game that does not replay to a win");
    } else {
        result.outcome = run.exhausted ? Outcome::Unknown : Outcome::Lost;
    }
    result.seconds = SecondsSince(began);
    return result;
}

}  // namespace solver
