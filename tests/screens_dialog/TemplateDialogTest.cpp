/*
 * Builds dialogs from JSON templates instead of code and checks what the loader makes of them. The
 * suite writes its templates into a temporary assets folder once, and each test starts a harness
 * on that folder, registers the probe types and then creates dialogs by template. The assertions
 * cover the reset of the root's placement, the binding of animation paths to components, the
 * errors for paths that lead nowhere, and the look of the ready-made clip pair.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "DialogFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/Graphics.h"
#include "engine/Template.h"
#include "screens/UIDialogClips.h"

using namespace dialog_test;

namespace {

// Each row is a file name and its content. The first template has an odd scale, size and position
// so that a reset is visible, and puts both kinds of animation on the root and on Panel so that
// binding to the wrong object shows. A "." means the dialog's own object; other paths name a
// child.
const char* const kTemplates[][2] = {
    {"ProbeDialog", R"({"name": "ProbeDialog", "active": false, "scale": [2, 2],
        "rect": {"size": [300, 200], "position": [5, 6]},
        "components": [{"type": "CanvasGroup"}, {"type": "ClipAnimation", "clips": ["AM_Dialog_in", "AM_Dialog_out"]},
                       {"type": "TweenAnimation"},
                       {"type": "ProbeDialog", "anims": ["Panel", "", "."], "animIn": ".", "animOut": "Panel"}],
        "children": [{"name": "Panel", "components": [{"type": "ClipAnimation"}, {"type": "TweenAnimation"}]}]})"},
    {"Faded", R"({"name": "Faded", "active": false,
        "components": [{"type": "CanvasGroup"}, {"type": "ClipAnimation", "clips": ["AM_Dialog_in", "AM_Dialog_out"]},
                       {"type": "ProbeDialog", "anims": ["."]}],
        "children": [{"name": "Panel"}]})"},
    {"Broken",
     R"({"name": "Broken", "components": [{"type": "ProbeDialog", "anims": ["Missing"], "animIn": "Gone"}]})"},
    {"ProbeKitDialog",
     R"({"name": "Kit", "position": [7, 7, 0], "components": [{"type": "ProbeKitDialog"}]})"},
};

class TemplateDialogTest : public DialogTest {
  protected:
    // The base is built before this class's members, so its options have to come from a static
    // function and a static folder path.
    TemplateDialogTest() : DialogTest(Options()) {}

    // Runs once, before the first fixture object exists, so the folder is ready when a harness is
    // given its path.
    static void SetUpTestSuite() {
        assets = testing_support::MakeTempDir("dialog-templates");
        for (const auto& [name, text] : kTemplates) {
            // The file name, not the "name" inside the JSON, identifies a template: the kit one is
            // stored as ProbeKitDialog but names its object "Kit".
            const auto file =
                std::filesystem::path(assets) / "Resources/Prefabs" / (std::string(name) + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(assets); }

    void SetUp() override {
        DialogTest::SetUp();
        // The strings have to match the "type" values in the templates, and registration has to
        // come before the first Create.
        engine::ComponentRegistry::Get().RegisterType<ProbeDialog>("ProbeDialog");
        engine::ComponentRegistry::Get().RegisterType<ProbeKitDialog>("ProbeKitDialog");
        AddDialogClips();
    }

    static testing_support::GameHarness::Options Options() {
        testing_support::GameHarness::Options options;
        options.assetsPath = assets;
        return options;
    }

    static inline std::string assets;
};

// Looks for the path with its quotes, so a longer path that merely contains it doesn't count.
bool HasBindError(const std::string& path) {
    const auto& errors = engine::Templates::bindErrors();
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find("'" + path + "'") != std::string::npos; });
}

}  // namespace

TEST_F(TemplateDialogTest, CreateBindsTheDeclaredAnimationsAtTheParentsOrigin) {
    // No template name is given, so the one named after the type is used.
    auto* dialog = UIDialog::Create<ProbeDialog>(root);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->gameObject().parent(), root);
    // Position (5, 6), scale 2 and size 300 by 200 from the template all give way to neutral
    // values.
    EXPECT_EQ(dialog->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(dialog->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(dialog->transform().sizeDelta(), (engine::Vector2{0, 0}));
    dialog->Show(false);  // an inactive template wakes when first shown
    engine::GameObject* panel = dialog->gameObject().Find("Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(dialog->anims.size(), 3u);
    EXPECT_EQ(dialog->anims[0].get(), panel->GetComponent<engine::ClipAnimation>());
    // The middle entry stays in the list as an empty reference, which keeps the later entry at its
    // own index.
    EXPECT_FALSE(dialog->anims[1]);
    EXPECT_EQ(dialog->anims[2].get(), dialog->GetComponent<engine::ClipAnimation>());
    EXPECT_EQ(dialog->animIn.get(), dialog->GetComponent<engine::TweenAnimation>());
    EXPECT_EQ(dialog->animOut.get(), panel->GetComponent<engine::TweenAnimation>());

    auto* kit = VantorSDK::UIDialog::Create<ProbeKitDialog>(root);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(TemplateDialogTest, AMissingAnimationPathIsABindError) {
    // A bad path doesn't stop the creation; the dialog is returned and the failure is only listed.
    ASSERT_NE(UIDialog::Create<ProbeDialog>(root, "Broken"), nullptr);
    EXPECT_TRUE(HasBindError("Missing"));
    EXPECT_TRUE(HasBindError("Gone"));
}

TEST_F(TemplateDialogTest, ReadyClipPairOpensFullyAndAShowWithoutAnimationUndoesAClose) {
    auto* dialog = UIDialog::Create<ProbeDialog>(root, "Faded");
    ASSERT_NE(dialog, nullptr);
    auto* group = dialog->GetComponent<engine::CanvasGroup>();
    engine::GameObject* panelObject = dialog->gameObject().Find("Panel");
    ASSERT_TRUE(group && panelObject);
    engine::Transform& panel = panelObject->transform();
    dialog->Show(true);
    h.Step();
    // One frame in, the fade and Panel's growth are both under way, so neither has reached 1.
    EXPECT_LT(group->alpha, 1);
    EXPECT_LT(panel.localScale().x, 1);
    h.RunSeconds(0.4);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(panel.localScale().x, 1);

    dialog->Close(true);
    h.RunSeconds(0.4);
    EXPECT_FALSE(dialog->IsShow());
    // Read back with no frame in between, so Show itself has to restore the full alpha and scale
    // after the close rather than leave it to a clip.
    dialog->Show(false);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(panel.localScale().x, 1);
}
