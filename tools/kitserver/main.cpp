// kitserver: serves a folder on 127.0.0.1 for the kit (see FolderServer.h).
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FolderServer.h"

namespace {

// Set by OnSignal and polled by the wait loop in main. A signal handler may portably store to a
// volatile sig_atomic_t and do little more, so the server is stopped from main, not from the
// handler.
volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) {
    interrupted = 1;
}

const char kUsage[] =
    "Usage: kitserver --root DIR [options]\n"
    "Serves the files under DIR on 127.0.0.1 and prints the address.\n"
    "  --port N          the port (default: any free one)\n"
    "  --slow SECONDS    spread every answer over SECONDS\n"
    "  --fail-first N    answer the first N requests with 500\n"
    "  --drop            close every connection half-way through its answer\n"
    "  --garbage         answer bytes that are neither JSON nor UTF-8\n"
    "  --quit-after S    stop after S seconds (default: at Ctrl+C)\n"
    "The sample folder's local ad network: ads/units.json lists the ad units (id, format\n"
    "banner | interstitial | rewarded, click address, creatives: pictures under ads/creatives/);\n"
    "consent/status.json says whether the player's region asks for consent: set its \"region\"\n"
    "to \"EEA\" (consent form) or \"other\" (none).\n";

// Accepts the text only when from_chars uses all of it: "80x" stops before the end and an empty
// string gives an error, so both fail. Since out may already be written when the result is false,
// callers must go by the result.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "kitserver: %s\n\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    kitserver::Options options;
    options.log = true;
    double quitAfter = 0;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the option itself, so it still names the option after a branch below has
        // moved i on to the value.
        const std::string& flag = args[i];
        const bool hasValue = i + 1 < args.size();
        double number = 0;
        if (flag == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (flag == "--root" && hasValue) {
            options.root = args[++i];
        } else if (flag == "--port" && hasValue && ParseNumber(args[++i], number) && number >= 1 &&
                   number <= 65535 && number == int(number)) {
            options.port = int(number);
        } else if (flag == "--slow" && hasValue && ParseNumber(args[++i], number)) {
            options.slowSeconds = number;
        } else if (flag == "--fail-first" && hasValue && ParseNumber(args[++i], number) &&
                   number == int(number)) {
            options.failFirst = int(number);
        } else if (flag == "--drop") {
            options.drop = true;
        } else if (flag == "--garbage") {
            options.garbage = true;
        } else if (flag == "--quit-after" && hasValue && ParseNumber(args[++i], number) && number > 0) {
            quitAfter = number;
        } else {
            return Fail("cannot use '" + flag + "'" +
                        (hasValue || flag.rfind("--", 0) != 0 ? "" : " without a value"));
        }
    }
    std::error_code ec;
    // With an error code, is_directory answers false for a path it cannot examine instead of
    // throwing.
    if (options.root.empty() || !std::filesystem::is_directory(options.root, ec))
        return Fail("--root needs a folder");

    kitserver::FolderServer server(options);
    if (!server.Start()) {
        std::fprintf(stderr, "kitserver: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    // The handlers are in place before the address is printed, so a program that waits for the
    // address and then sends a signal gets the orderly stop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%s\n", server.address().c_str());
    // Output to a pipe is normally held in a buffer; without the flush a reader would not see the
    // address while the server runs.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    // Polling every 50 ms bounds how late a signal or the time limit is noticed.
    while (!interrupted && (quitAfter <= 0 || std::chrono::steady_clock::now() - start <
                                                  std::chrono::duration<double>(quitAfter)))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop();
    return 0;
}
