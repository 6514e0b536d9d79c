// A label's text with colour markup, as templates and the localization table give it.
#include "FuzzInput.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<engine::MarkupRun> runs;
    engine::ParseMarkup(fuzz::Text(data, size), runs);
    size_t length = 0;
    for (const engine::MarkupRun& run : runs) length += run.text.size();
    fuzz::Expect(length <= size, "runs no longer than the text");
    return 0;
}
