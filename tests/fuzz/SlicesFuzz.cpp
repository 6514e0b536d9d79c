// The nine-slice manifest "UI/slices.json": read when the first sprite loads, then the sprite "s"
// drawn sliced with the border the manifest gives it.
#include "FuzzInput.h"
#include "ScratchEngine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"

namespace {

// The signature and header chunk of a 64 by 48 PNG: all the headless renderer reads.
const std::string kPngHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x30\x08\x06\0\0\0\0\0\0\0", 33);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    fuzz::ScratchEngine::WriteAsset("Resources/UI/s.png", kPngHeader);
    fuzz::ScratchEngine::WriteAsset("Resources/UI/slices.json", fuzz::Text(data, size));
    fuzz::ScratchEngine scratch;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* rect = engine::GameObject::Create("Image", canvas);
    rect->transform().MakeRect();
    rect->transform().SetSizeDelta({40, 30});
    engine::Image* image = rect->AddComponent<engine::Image>();
    image->sprite = engine::Resources::LoadSprite("UI/s");
    image->type = engine::Image::Type::Sliced;
    scratch.Step();
    return 0;
}
