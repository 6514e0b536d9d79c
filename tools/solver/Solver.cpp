#include "solver/Solver.h"

#include <chrono>
#include <stdexcept>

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

struct Solver::Search {
    struct Frame {
        Frame(const SearchState& s, Action a) : state(s), via(a) {}
        SearchState state;
        Action via;  // the action that led here from the frame below
        ActionList actions;
        int next = 0;
    };

    detail::VisitedSet visited;
    std::vector<Frame> frames;
};

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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

SolveResult Solver::Solve(const Position& start, DrawMode mode, const Limits& limits) {
    const auto began = Clock::now();
    SolveResult result;
    auto& visited = search_->visited;
    auto& frames = search_->frames;
    visited.Clear();
    frames.clear();

    SearchState root(start, mode);
    root.AutoPlay(nullptr);
    visited.Insert(root.Key());

    // Pushes a frame for a new state; true when that state is already decided as won.
    const auto enter = [&](const SearchState& state, Action via) {
        Search::Frame& frame = frames.emplace_back(state, via);
        if (state.Won()) return true;
        if (state.AllFaceUp()) {
            SearchState rest = state;
            if (rest.Finish(nullptr)) return true;
        }
        frame.state.Generate(frame.actions);
        return false;
    };

    if (root.HasStuckCard()) {
        result.outcome = Outcome::Lost;
        result.seconds = SecondsSince(began);
        return result;
    }
    bool won = enter(root, Action{});
    bool exhausted = false;
    while (!won && !frames.empty()) {
        Search::Frame& frame = frames.back();
        if (frame.next == frame.actions.size) {
            frames.pop_back();
            continue;
        }
        const Action action = frame.actions.items[static_cast<std::size_t>(frame.next++)];
        SearchState child = frame.state;
        if (!child.Play(action, nullptr)) continue;
        bool dominated = false;
        child.ForEachDominatingKey([&](std::uint64_t key) { dominated = dominated || visited.Contains(key); });
        if (dominated || !visited.Insert(child.Key())) continue;
        ++result.states;
        if ((limits.maxStates != 0 && result.states >= limits.maxStates) ||
            (limits.maxSeconds > 0 && (result.states & 1023) == 0 && SecondsSince(began) > limits.maxSeconds)) {
            exhausted = true;
            break;
        }
        won = enter(child, action);
    }

    if (won) {
        result.outcome = Outcome::Won;
        result.moves = PathMoves(start, mode, frames, !frames.back().state.Won());
        const auto end = Replay(start, result.moves, mode);
        if (!end || !IsWon(*end)) throw std::logic_error("solver produced a game that does not replay to a win");
    } else {
        result.outcome = exhausted ? Outcome::Unknown : Outcome::Lost;
    }
    result.seconds = SecondsSince(began);
    return result;
}

}  // namespace solver
