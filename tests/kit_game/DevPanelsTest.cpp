// The developer panels and the developer-ad controller.
#include <regex>
#include <string>

#include "KitGameFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "kit/AdInit.h"
#include "kit/DevAdController.h"
#include "kit/DevToolkit.h"
#include "kit/QuorrelDevToolkit.h"

namespace kit_game_testing {
namespace {

using engine::PlayerPrefs;

// The tests build a bare panel object by hand, add the panel component to it, and then work its
// fields and buttons as a developer would. What a commit or a clear did is read back from
// PlayerPrefs. The two panels share the child names but differ in the kind of the "ForTest" child,
// a toggle in one and a number field in the other. The last test draws icon names from the
// developer-ad controller and checks their range.
class DevPanels : public KitGameTest {
  protected:
    void SetUp() override { Settle(); }
    // A panel object with the named children the panels bind, under the user-interface root.
    engine::GameObject& Panel(bool toggles) {
        engine::GameObject* panel = engine::GameObject::Create("Panel", ads().canvasGo.get());
        engine::GameObject::Create("Commit", panel)->AddComponent<engine::Button>();
        engine::GameObject::Create("Clear", panel)->AddComponent<engine::Button>();
        if (toggles) {
            engine::GameObject::Create("ForTest", panel)->AddComponent<engine::Toggle>();
            engine::GameObject::Create("AdmobBidding", panel)->AddComponent<engine::Toggle>();
        } else {
            engine::GameObject::Create("ForTest", panel)->AddComponent<engine::Label>();
        }
        engine::GameObject::Create("Hash", panel)->AddComponent<engine::Label>();
        return *panel;
    }
};

TEST_F(DevPanels, TheToggleablePanelShowsAndStoresTheSwitchesAndKeepsAHashUnlessEmpty) {
    PlayerPrefs::SetInt(AdInit::kTestAdKey, 1);
    PlayerPrefs::SetString(AdInit::kTestDeviceHashKey, "abc");
    // The component finds its children and reads the stored values while it is being added, with
    // no frame in between. The preferences and the children must therefore be there before this
    // call.
    auto* panel = Panel(true).AddComponent<DevToolkit>();
    EXPECT_TRUE(panel->tgForTest->isOn());
    EXPECT_FALSE(panel->tgAdmobBidding->isOn());
    EXPECT_EQ(panel->inputHash->text(), "abc");

    panel->tgForTest->SetIsOn(false);
    panel->tgAdmobBidding->SetIsOn(true);
    panel->inputHash->SetText("");
    panel->btnCommit->onClick.Invoke();
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(AdInit::kTestAdKey, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdInit::kTestAdmobBiddingKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString(AdInit::kTestDeviceHashKey), "abc") << "an empty field keeps it";
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(DevPanels, TheNumberPanelStoresTheTestSwitchOnlyFromAnInteger) {
    struct Case {
        const char* text;
        int stored;  // -1: nothing stored
    };
    // Any non-zero integer is stored as 1, so "7" and "-2" both give 1. The whole text must be a
    // number: "1x" is refused although it begins with one.
    const Case cases[] = {{"1", 1}, {"0", 0}, {"7", 1}, {"-2", 1}, {"abc", -1}, {"1x", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Without this the value from the previous case would remain, and a refused text would
        // look as if it had been stored. It also makes the field start at "0".
        PlayerPrefs::DeleteKey(AdInit::kTestAdKey);
        auto* panel = Panel(false).AddComponent<Quorrel::DevToolkit>();
        EXPECT_EQ(panel->inputForTest->text(), "0");
        panel->inputForTest->SetText(c.text);
        panel->inputHash->SetText("device");
        panel->CommitData();
        EXPECT_EQ(PlayerPrefs::GetInt(AdInit::kTestAdKey, -1), c.stored);
        // The hash is stored and the panel closes even when the number was refused, so one bad
        // field does not hold back the other.
        EXPECT_EQ(PlayerPrefs::GetString(AdInit::kTestDeviceHashKey), "device");
        EXPECT_FALSE(panel->gameObject().activeSelf());
    }
}

TEST_F(DevPanels, ClearingForgetsTheStoredKeysAndQuits) {
    PlayerPrefs::SetInt(AdInit::kTestAdKey, 1);
    PlayerPrefs::SetString("any key", "x");
    auto* panel = Panel(false).AddComponent<Quorrel::DevToolkit>();
    panel->btnClear->onClick.Invoke();
    EXPECT_FALSE(PlayerPrefs::HasKey(AdInit::kTestAdKey));
    // This key does not belong to the panel, so its loss shows that the button empties the whole
    // store.
    EXPECT_FALSE(PlayerPrefs::HasKey("any key"));
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(DevPanels, TheDeveloperAdIconNamesStayWithinTheIconCount) {
    DevAdController& controller = *DevAdController::Instance();
    EXPECT_FALSE(controller.showIcon);
    EXPECT_TRUE(h.LogContains("DevAdController UpdateData"));
    const std::regex name("Tip-Button-(\\d\\d)");
    bool first = false, last = false;
    // The names are drawn at random, so both ends of the range must turn up within the 500 draws.
    // If 20 icons were equally likely, one given icon would be missed with a chance of 0.95^500,
    // about 7 in a million million.
    for (int draw = 0; draw < 500; ++draw) {
        const std::string icon = controller.GetIconName();
        std::smatch number;
        ASSERT_TRUE(std::regex_match(icon, number, name)) << icon;
        const int n = std::stoi(number[1]);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, controller.iconCount);
        first |= n == 1;
        last |= n == controller.iconCount;
    }
    EXPECT_TRUE(first && last);
}

}  // namespace
}  // namespace kit_game_testing
