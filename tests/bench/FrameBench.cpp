// Cost of one headless frame of a screen with 60 sprites, 20 labels and 10 buttons.
#include <benchmark/benchmark.h>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

GameObject* UiObject(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().MakeRect();
    o->transform().SetSizeDelta(size);
    o->transform().SetAnchoredPosition(position);
    return o;
}

void BuildScreen() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    SpritePtr card = Resources::LoadSprite("UI/Backs/Card-Back-BG-01");
    SpritePtr button = Resources::LoadSprite("UI/Common/btn_green");
    for (int i = 0; i < 60; ++i) {
        // Ten columns 60 apart and six rows 120 apart, centred on zero: i = 37 is column 7 of row
        // 3 and lands at (150, 60). The row needs the integer division, since a float quotient
        // would slant it. At 94 x 130 the sprites overlap their neighbours both ways.
        GameObject* o =
            UiObject("sprite", canvas, {float(i % 10) * 60 - 270, float(i / 10) * 120 - 300}, {94, 130});
        o->AddComponent<Image>()->sprite = card;
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* o = UiObject("label", canvas, {0, float(i) * 30 - 300}, {400, 30});
        // The number runs from 0 to 190, so no two labels hold the same text.
        o->AddComponent<Label>()->SetText("[ffcc00]Score[-] " + std::to_string(i * 10));
    }
    for (int i = 0; i < 10; ++i) {
        // One centred row from x = -315 to 315, with gaps of 6 between buttons 64 wide.
        GameObject* o = UiObject("button", canvas, {float(i) * 70 - 315, -560}, {64, 64});
        auto* image = o->AddComponent<Image>();
        image->sprite = button;
        image->type = Image::Type::Sliced;
        o->AddComponent<Button>();
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    testing_support::GameHarness h;
    BuildScreen();
    // Ten steps run before the timed loop, which keeps the work of the new screen's first frames
    // out of the measurement.
    h.Step(10);
    for (auto _ : state) h.engine().RunFrame();
}
BENCHMARK(BM_HeadlessFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
