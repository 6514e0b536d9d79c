// A template file: read by the template tree reader, then checked, instantiated and run for a
// couple of frames as "Prefabs/Fuzz" with the engine's own component types.
#include "FuzzInput.h"
#include "ScratchEngine.h"
#include "engine/Template.h"
#include "engine/TemplateTree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    std::vector<std::string> errors;
    engine::ParseTemplate(text, "Fuzz", errors);
    fuzz::ScratchEngine::WriteAsset("Resources/Prefabs/Fuzz.json", text);
    fuzz::ScratchEngine scratch;
    engine::Templates::ValidateAll();
    engine::Templates::Instantiate("Prefabs/Fuzz");
    scratch.Step(2);
    return 0;
}
