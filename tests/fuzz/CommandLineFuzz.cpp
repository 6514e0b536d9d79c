// The program's arguments, separated by zero bytes: what the command line accepts is in range.
#include "FuzzInput.h"
#include "app/CommandLine.h"

// Any bytes are valid input; a broken promise is reported through Expect.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CommandLine command = ParseCommandLine(fuzz::Split(fuzz::Text(data, size), '\0'));
    // A refusal needs a message and exit code 2, and its options are not looked at.
    if (command.action == CommandLine::Action::Fail) {
        fuzz::Expect(!command.error.empty() && command.exitCode() == 2, "refused arguments to say why");
        return 0;
    }
    const AppOptions& o = command.options;
    fuzz::Expect(o.frames >= 0 && o.games >= 1 && (o.draw == 1 || o.draw == 3), "counts in range");
    // Both sides are zero or both lie in 1 to 16384, so 0 by 720 fails.
    fuzz::Expect((o.window.x == 0 && o.window.y == 0) ||
                     (o.window.x >= 1 && o.window.y >= 1 && o.window.x <= 16384 && o.window.y <= 16384),
                 "a window size in range");
    return 0;
}
