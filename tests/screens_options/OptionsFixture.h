#pragma once
#include <algorithm>
#include <string>

#include "PromptsFixture.h"
#include "engine/ui/ScrollView.h"
#include "flow/UIControl.h"
#include "screens/UIOption.h"

namespace options_testing {

// The game booted and dealt, with the options screen of the current layout at hand.
class OptionsTest : public prompts_testing::PromptsTest {
  protected:
    // Paths under the user interface root.
    static constexpr const char* kPortrait = "OptionPortrait";
    static constexpr const char* kContent = "OptionPortrait/Panel/Scroll/Viewport/Content/";

    UIOption& option() { return *ui().uiOption[size_t(ui().currentOrientation)]; }

    // Scrolls the screen's rows, as a player would, until the row at path (under kContent) lies
    // inside the visible part, then taps it.
    void TapRow(const std::string& row) {
        engine::GameObject* scroll = ui().gameObject().Find(std::string(kPortrait) + "/Panel/Scroll");
        engine::GameObject* viewport =
            ui().gameObject().Find(std::string(kPortrait) + "/Panel/Scroll/Viewport");
        engine::GameObject* target = ui().gameObject().Find(kContent + row);
        ASSERT_TRUE(scroll && viewport && target) << row;
        auto* view = scroll->GetComponent<engine::ScrollView>();
        ASSERT_NE(view, nullptr);
        for (int step = 10; step >= 0; --step) {
            engine::Vector2 corners[4];
            viewport->transform().GetWorldCorners(corners);
            const float y = target->transform().position().y;
            if (y > corners[0].y && y < corners[1].y) break;
            view->SetVerticalNormalizedPosition(float(step) / 10);
            h.Step();
        }
        TapOn(kContent + row);
    }

    // Opens the options screen with the bottom bar's button.
    void OpenOptions() {
        Settle();
        TapOn("BottomPortrait/Panel/Option");
        h.RunSeconds(0.5);
        ASSERT_TRUE(option().IsShow());
    }

    // Log lines of the usage hook's key, from the start of this boot.
    int Reported(const std::string& key) const {
        const std::string line = "umeng onevent: " + key + ":";
        return int(std::count_if(h.log().begin(), h.log().end(),
                                 [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }

    // How many times the last frame drew the sprite or texture of that name.
    int Drawn(const std::string& name) {
        const auto& frame = h.platform().headlessRenderer().lastFrame();
        return int(std::count_if(frame.begin(), frame.end(), [&](const auto& r) { return r.name == name; }));
    }
    // Drawn texts that contain the text.
    bool DrawnText(const std::string& text) {
        const auto& frame = h.platform().headlessRenderer().lastFrame();
        return std::any_of(frame.begin(), frame.end(), [&](const auto& r) {
            return r.kind == platform::DrawRecord::Kind::Text && r.name.find(text) != std::string::npos;
        });
    }
};

}  // namespace options_testing
