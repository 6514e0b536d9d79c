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
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::Unknown:
            return "unknown";
    }
    return {};
}

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

struct Solver::Search {
    struct Deadline {
        Clock::time_point start;
        double seconds = 0;  // zero: none
        const std::atomic<bool>* cancel = nullptr;
        bool Passed() const {
            return (cancel != nullptr && cancel->load(std::memory_order_relaxed)) ||
                   (seconds > 0 && SecondsSince(start) > seconds);
        }
    };
    struct Result {
        bool exhausted = false;  // stopped by the budget before the space was searched
        std::uint64_t states = 0;
    };
    // A state played from its parent and keyed; its place in the visited set is fetched ahead.
    struct Node {
        SearchState state;
        detail::StateKey key;
        Action via;  // the action that led here from the parent
    };
    struct Frame {
        Frame(std::size_t at, std::size_t end) : node(at), first(end), next(end) {}
        std::size_t node;   // the state the frame stands on, in `nodes`
        std::size_t first;  // where its children played so far begin in `nodes`; they run to its end
        std::size_t next;   // the next of them to look at
        ActionList actions;
        int played = 0;  // actions played so far
    };

    // Starts a depth-first search from `root`, in the generated order or, with `random`, a shuffled one.
    void Start(const SearchState& root, Random* random);
    // Goes on over at most `maxStates` more new states (zero: no limit).
    Result Continue(std::uint64_t maxStates, const Deadline& deadline);
    // Pushes a frame for a new state; true when that state is already decided as won.
    bool Enter(std::size_t node);
    // Plays the top frame's next action that keeps to the search order, and asks for the child's
    // place in the visited set, to be looked up after the child before it; false when none is left.
    bool PlayNext();
    // The actions from the root to the state the search stands on.
    std::vector<Action> Path() const;
    bool StandsOnWon() const { return nodes[frames.back().node].state.Won(); }

    detail::VisitedSet visited;
    std::vector<Node> nodes;    // the root, then the children played of each frame from the root up
    std::vector<Frame> frames;  // the path the search stands on: from the root to a won state when won
    Random* random = nullptr;   // the shuffle of a dive
    bool won = false;           // the path ends in a won state
};

namespace {

// The game moves of a winning path, replayed from the start with recording.
std::vector<Move> PathMoves(const Position& start, DrawMode mode, const std::vector<Action>& path,
                            bool finish) {
    std::vector<Move> moves;
    SearchState state(start, mode);
    state.AutoPlay(&moves);
    for (const Action action : path) state.Play(action, &moves);
    if (finish) state.Finish(&moves);
    return moves;
}

}  // namespace

Solver::Solver() : search_(std::make_unique<Search>()), dive_(std::make_unique<Search>()) {}
Solver::~Solver() = default;

namespace {

// Many short dives rather than a few long ones: a win that some order finds soon is found within
// a few hundred states, and a loss, which only the full search proves, pays less for them. A round
// of them comes at the start and another once the full search has taken a million states.
constexpr int diveCount = 128;  // a round
constexpr std::uint64_t secondRoundAt = 1'000'000;
constexpr int shuffleSpread = 48;  // score noise of a dive: enough to swap moves of near rank
constexpr std::uint64_t diveSeed = 0x44495645;

// Reorders generated actions by score plus noise, so that each dive takes other branches first.
void Shuffle(ActionList& list, Random& random) {
    std::array<int, detail::maxActions> keys;
    for (int i = 0; i < list.size; ++i)
        keys[static_cast<std::size_t>(i)] =
            list.items[static_cast<std::size_t>(i)].score + static_cast<int>(random.Below(shuffleSpread));
    detail::SortByKeys(list, keys);
}

}  // namespace

void Solver::Search::Start(const SearchState& root, Random* order) {
    visited.Clear();
    frames.clear();
    nodes.clear();
    const Node& node = nodes.emplace_back(Node{root, root.Key(), Action{}});
    visited.Insert(node.key.key);
    random = order;
    won = Enter(0);
}

bool Solver::Search::Enter(std::size_t node) {
    Frame& frame = frames.emplace_back(node, nodes.size());
    const SearchState& state = nodes[node].state;
    if (state.Won()) return true;
    if (state.AllFaceUp()) {
        SearchState rest = state;
        if (rest.Finish(nullptr)) return true;
    }
    state.Generate(frame.actions);
    if (random != nullptr) Shuffle(frame.actions, *random);
    return false;
}

bool Solver::Search::PlayNext() {
    Frame& frame = frames.back();
    while (frame.played < frame.actions.size) {
        nodes.push_back(nodes[frame.node]);
        Node& child = nodes.back();
        child.via = frame.actions.items[static_cast<std::size_t>(frame.played++)];
        if (child.state.Play(child.via, nullptr)) {
            child.key = child.state.Key();
            visited.Prefetch(child.key.key);
            return true;
        }
        nodes.pop_back();
    }
    return false;
}

std::vector<Action> Solver::Search::Path() const {
    std::vector<Action> path;
    for (std::size_t i = 1; i < frames.size(); ++i) path.push_back(nodes[frames[i].node].via);
    return path;
}

Solver::Search::Result Solver::Search::Continue(std::uint64_t maxStates, const Deadline& deadline) {
    Result result;
    for (std::uint64_t steps = 0; !won && !frames.empty(); ++steps) {
        if ((maxStates != 0 && result.states >= maxStates) || ((steps & 1023) == 0 && deadline.Passed())) {
            result.exhausted = true;
            break;
        }
        if (frames.back().next == nodes.size() && !PlayNext()) {
            nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(frames.back().first), nodes.end());
            frames.pop_back();
            continue;
        }
        const std::size_t index = frames.back().next++;
        PlayNext();  // one ahead, so that its look-up finds the memory fetched
        const Frame& frame = frames.back();
        const Node& child = nodes[index];
        // Keys of one layout lie together: one run of the set holds every key that dominates.
        const detail::StateKey& key = child.key;
        if (visited.AnyInRun(key.key, [&key](std::uint64_t other) { return key.Dominated(other); })) continue;
        visited.Insert(key.key);
        ++result.states;
        // Nothing below a state the loss proof rules out can win. Such states mostly follow a card
        // turned face up, or in draw three a card taken from the talon; elsewhere it is spared.
        const bool talon = child.via.kind == detail::ActionKind::TalonToColumn ||
                           child.via.kind == detail::ActionKind::TalonToFoundation;
        const bool telling = (talon && child.state.DrawsThree()) ||
                             child.state.FaceDown() < nodes[frame.node].state.FaceDown();
        if (telling && child.state.CannotWin()) continue;
        won = Enter(index);
    }
    return result;
}

SolveResult Solver::Solve(const Position& start, DrawMode mode, const Limits& limits) {
    const auto began = Clock::now();
    const Search::Deadline deadline{began, limits.maxSeconds, limits.cancel};
    SolveResult result;
    SearchState root(start, mode);
    root.AutoPlay(nullptr);
    root.FindTwinsFirst();
    if (root.CannotWin()) {
        result.outcome = Outcome::Lost;
        result.seconds = SecondsSince(began);
        return result;
    }

    const auto left = [&] {
        return limits.maxStates == 0 ? 0 : limits.maxStates - std::min(limits.maxStates, result.states);
    };
    const auto budgetLeft = [&] { return (limits.maxStates == 0 || left() > 0) && !deadline.Passed(); };
    const Search* answered = nullptr;  // the search that won or searched its whole space
    // Runs `search` on over `wanted` states of the budget (zero: all that is left); true once it answered.
    const auto step = [&](Search& search, std::uint64_t wanted) {
        const std::uint64_t allowed = limits.maxStates == 0 ? wanted
                                      : wanted == 0         ? left()
                                                            : std::min(wanted, left());
        const Search::Result run = search.Continue(allowed, deadline);
        result.states += run.states;
        if (search.won || !run.exhausted) answered = &search;
        return answered != nullptr;
    };
    // In draw three putting off cards home finds wins later more often than it saves states.
    const bool defer = mode == DrawMode::One;
    SearchState full = root;
    if (defer) full.DeferColumnHome();
    Search& main = *search_;
    if (limits.diveStates == 0) {
        if (defer && limits.deferAfter != 0) {
            main.Start(root, nullptr);
            step(main, limits.deferAfter);
        }
        if (answered == nullptr && budgetLeft()) {
            main.Start(full, nullptr);
            step(main, 0);
        }
    } else {
        // The full search goes on beside the dives, taking as many states as each, so that a loss
        // it soon proves is not held up by them. In draw three it is the unshuffled dive.
        main.Start(full, nullptr);
        int dive = 0;
        const auto round = [&] {
            for (const int end = dive + diveCount; answered == nullptr && dive < end && budgetLeft();
                 ++dive) {
                Random random(diveSeed + static_cast<std::uint64_t>(dive));
                if (dive > 0 || defer) {
                    dive_->Start(root, dive == 0 ? nullptr : &random);
                    if (step(*dive_, limits.diveStates) || !budgetLeft()) break;
                }
                step(main, limits.diveStates);
            }
        };
        round();
        if (answered == nullptr && budgetLeft() && result.states < secondRoundAt)
            step(main, secondRoundAt - result.states);
        if (answered == nullptr) round();
        if (answered == nullptr && budgetLeft()) step(main, 0);
    }

    if (answered != nullptr && answered->won) {
        result.outcome = Outcome::Won;
        result.moves = PathMoves(start, mode, answered->Path(), !answered->StandsOnWon());
        const auto end = Replay(start, result.moves, mode);
        if (!end || !IsWon(*end))
            throw std::logic_error("solver produced a game that does not replay to a win");
    } else {
        result.outcome = answered != nullptr ? Outcome::Lost : Outcome::Unknown;
    }
    // A large visited set is given back now rather than when the next search starts: a thread
    // may have no deal left while others search on.
    main.visited.Shrink();
    result.seconds = SecondsSince(began);
    return result;
}

}  // namespace solver
