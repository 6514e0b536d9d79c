/*
 * Spreads replays over child processes that each own one game table, talking to them through
 * socket pairs. Each child builds its table, sends a ready byte and then answers every request
 * with one byte until its socket closes. PlaysToWin takes an idle child, sends it the encoded deal
 * and moves, and blocks for the verdict. The lock guards just the idle list: a socket is used by
 * the one caller that holds its index, so requests and answers cannot mix.
 */
#include "ReplayPool.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "GameReplay.h"

namespace replay {

namespace {

using Bytes = std::vector<std::uint8_t>;
// Differs from the verdicts 0 and 1, so a ready byte cannot be mistaken for an answer.
constexpr std::uint8_t ready = 2;

bool WriteAll(int socket, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return; otherwise SIGPIPE would by default end the whole process.
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool ReadAll(int socket, std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::recv(socket, data, size, 0);
        // Zero means the other side has closed, so a message cut short is reported as a failure.
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// A request: its length (4 bytes), the draw count, the column sizes and cards, the stock size and
// cards, then four bytes a move.
Bytes Encode(const solver::Deal& deal, solver::DrawMode mode, std::span<const solver::Move> moves) {
    // The first four bytes are room for the length, filled in once the rest is known.
    Bytes bytes{0, 0, 0, 0, static_cast<std::uint8_t>(solver::DrawCount(mode))};
    for (const auto& column : deal.tableau.columns) {
        bytes.push_back(static_cast<std::uint8_t>(column.size()));
        bytes.insert(bytes.end(), column.begin(), column.end());
    }
    bytes.push_back(static_cast<std::uint8_t>(deal.stock.size()));
    bytes.insert(bytes.end(), deal.stock.begin(), deal.stock.end());
    for (const solver::Move move : moves)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(move.kind), move.from, move.to, move.count});
    // The length leaves out its own four bytes. With 28 cards in seven columns, 24 in the stock
    // and ten moves it is 1 + 7 + 28 + 1 + 24 + 40 = 101.
    const auto length = static_cast<std::uint32_t>(bytes.size() - 4);
    // Copied in the machine's own byte order, which suits both ends since the child is a fork of
    // this process.
    std::memcpy(bytes.data(), &length, 4);
    return bytes;
}

// Answers 1 when the game wins, 0 when it does not and when the request does not read.
std::uint8_t Answer(GameTable& table, const Bytes& bytes) {
    std::size_t at = 0;
    // Returns the start of the next count bytes and steps past them. As at never passes the end,
    // the subtraction cannot wrap.
    const auto take = [&](std::size_t count) {
        if (bytes.size() - at < count) throw std::out_of_range("short request");
        const std::size_t from = at;
        at += count;
        return bytes.begin() + static_cast<std::ptrdiff_t>(from);
    };
    try {
        const auto mode = *take(1) == 3 ? solver::DrawMode::Three : solver::DrawMode::One;
        solver::Deal deal;
        for (auto& column : deal.tableau.columns) {
            const std::size_t size = *take(1);
            const auto first = take(size);
            column.assign(first, first + static_cast<std::ptrdiff_t>(size));
        }
        const std::size_t stock = *take(1);
        const auto first = take(stock);
        deal.stock.assign(first, first + static_cast<std::ptrdiff_t>(stock));
        std::vector<solver::Move> moves;
        while (at < bytes.size()) {
            // One to three bytes left over at the end make take throw, so the request is answered
            // with 0.
            const auto move = take(4);
            moves.push_back({static_cast<solver::MoveKind>(move[0]), move[1], move[2], move[3]});
        }
        if (!solver::IsValid(solver::StartPosition(deal))) return 0;
        return PlaysToWin(table, deal, mode, moves) ? 1 : 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

[[noreturn]] void ServeRequests(const std::string& assetsPath, int socket) {
    int status = 0;
    try {
        GameTable table(assetsPath);
        if (!WriteAll(socket, &ready, 1)) ::_exit(1);
        for (;;) {
            std::uint32_t length = 0;
            // The normal way out: the pool closes its end and the read fails. Leaving by break
            // destroys the table, and with it its data folder, before _exit, which runs no
            // destructors.
            if (!ReadAll(socket, reinterpret_cast<std::uint8_t*>(&length), 4)) break;
            Bytes bytes(length);
            if (!ReadAll(socket, bytes.data(), length)) break;
            const std::uint8_t answer = Answer(table, bytes);
            if (!WriteAll(socket, &answer, 1)) break;
        }
    } catch (const std::exception&) {
        status = 1;
    }
    ::_exit(status);  // the parent's exit handlers are not the child's to run
}

}  // namespace

ReplayPool::ReplayPool(const std::string& assetsPath, unsigned processes) {
    // Asking for zero processes still makes one, as PlaysToWin would otherwise wait forever.
    for (unsigned i = 0; i < std::max(processes, 1u); ++i) {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
            throw std::runtime_error("cannot make a socket pair");
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot start a replay process");
        if (pid == 0) {
            ::close(pair[0]);
            // The fork copies the parent's ends of the earlier children's sockets. Left open here,
            // they would keep those children from seeing the pool close, and the destructor would
            // hang in waitpid.
            for (const Child& child : children_) ::close(child.socket);
            ServeRequests(assetsPath, pair[1]);
        }
        ::close(pair[1]);
        children_.push_back({pid, pair[0]});
        idle_.push_back(i);
    }
    // Waiting starts only after the last fork, so the tables are built side by side. A child that
    // fails to build closes its socket without a ready byte, which ends the read.
    for (const Child& child : children_) {
        std::uint8_t answer = 0;
        if (!ReadAll(child.socket, &answer, 1) || answer != ready)
            throw std::runtime_error("the game's table cannot be built from " + assetsPath);
    }
}

ReplayPool::~ReplayPool() {
    // All sockets are closed before the first wait, so the children can finish at the same time.
    for (const Child& child : children_) ::close(child.socket);
    for (const Child& child : children_) ::waitpid(child.pid, nullptr, 0);
}

bool ReplayPool::PlaysToWin(const solver::Deal& deal, solver::DrawMode mode,
                            std::span<const solver::Move> moves) {
    std::size_t index = 0;
    {
        std::unique_lock hold(lock_);
        freed_.wait(hold, [this] { return !idle_.empty(); });
        index = idle_.back();
        idle_.pop_back();
    }
    const Bytes request = Encode(deal, mode, moves);
    std::uint8_t answer = 0;
    const bool answered = WriteAll(children_[index].socket, request.data(), request.size()) &&
                          ReadAll(children_[index].socket, &answer, 1);
    {
        const std::lock_guard hold(lock_);
        // Done after a failure too: callers waiting for this child then get the exception below
        // instead of blocking for good.
        idle_.push_back(index);
    }
    freed_.notify_one();
    if (!answered) throw std::runtime_error("a replay process ended");
    return answer == 1;
}

solver::WinReplay ReplayPool::Hook() {
    // The function holds a pointer to this pool, so the pool must outlive it.
    return [this](const solver::Deal& deal, solver::DrawMode mode, std::span<const solver::Move> moves) {
        return PlaysToWin(deal, mode, moves);
    };
}

}  // namespace replay
