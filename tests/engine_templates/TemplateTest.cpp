/*
 * Tests that Templates builds object trees from JSON files, reports faulty ones and finds
 * components in the result. Each test writes the whole set of files to a temporary assets folder,
 * starts a game harness on it and registers the two component types the files name. The tests then
 * instantiate, validate or bind by path and compare the tree, the returned messages and the
 * harness log. Probe shows the order of Configure and Awake, and Strict supplies a component whose
 * reading fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/ComponentRegistry.h"
#include "engine/Graphics.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"

using namespace engine;
using testing_support::GameHarness;

namespace templates_test {

// Records what Configure gave it and what Awake saw.
struct Probe : Behaviour {
    std::string label;
    bool sawType = false;
    int awakes = 0;
    // A copy taken in Awake: it stays empty if Awake ran before Configure, even though label is
    // filled later.
    std::string labelAtAwake;
    void Configure(const TemplateProperties& p) override {
        label = p.GetString("label");
        // "type" selects the component and is expected to be held back from the properties.
        sawType = p.Has("type");
    }
    void Awake() override {
        ++awakes;
        labelAtAwake = label;
    }
};

// Reads its points as numbers, throwing for any other kind as a component's reading may.
struct Strict : Behaviour {
    float first = 0;
    // With "points": ["seven"] the conversion to float throws, which is how the WrongKind template
    // fails.
    void Configure(const TemplateProperties& p) override { first = p.Raw("points").at(0).get<float>(); }
};

// File names below Prefabs, without ".json", and their contents. LoopA and LoopB nest each other.
// Infinite and Far differ in where they fail: 1e999 is too large even for a double, so the parser
// rejects it, while 1e300 parses but doesn't fit a float, so the position is refused. Screen has a
// landscape partner and Only has none. A new faulty file must also be added to the list in
// ValidateAllNamesEveryFault.
const char* const kFiles[][2] = {
    {"Dialog", R"({"name": "Dialog", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"type": "Probe", "label": "root"}, {"type": "CanvasGroup"}],
        "children": [
          {"name": "Panel", "rect": {"pivot": [0.5, 1], "size": [400, 300], "position": [0, -20]},
           "components": [{"type": "Probe", "label": "panel"}],
           "children": [{"template": "Prefabs/Button", "name": "Ok", "position": [10, 20, 0]}]},
          {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}]}]})"},
    {"Button", R"({"name": "Button", "position": [1, 2, 3], "scale": [2, 2], "rotation": 90,
        "components": [{"type": "Probe", "label": "button"}]})"},
    {"Sleeping", R"({"active": false, "components": [{"type": "Probe", "label": "sleeping"}]})"},
    {"Broken", R"({"name": "Broken", "children": [)"},
    {"Odd", R"({"name": "Odd", "components": [{"type": "Nope"}, {"type": "Probe", "label": "kept"}]})"},
    {"Screen", R"({"name": "Screen"})"},
    {"Screen_L", R"({"name": "ScreenLandscape"})"},
    {"Only", R"({"name": "Only"})"},
    {"Sub/Dangling", R"({"name": "Dangling", "children": [{"template": "Prefabs/Gone"}, {"name": "Kept"}]})"},
    {"LoopA", R"({"name": "LoopA", "children": [{"template": "Prefabs/LoopB"}]})"},
    {"LoopB", R"({"name": "LoopB", "children": [{"template": "Prefabs/LoopA"}]})"},
    {"WrongKind", R"({"name": "WrongKind", "components": [{"type": "Strict", "points": ["seven"]}]})"},
    {"HoldsWrongKind",
     R"({"name": "Holder", "children": [{"template": "Prefabs/WrongKind"}, {"name": "Kept"}]})"},
    {"Infinite", R"({"name": "Infinite", "position": [1e999, 0]})"},
    {"Far", R"({"name": "Far", "position": [1e300, 0]})"},
};

// A template nested far deeper than any reader may follow.
std::string Deep() {
    // The brackets balance, so the text is well formed and only its depth can make the reader
    // refuse it.
    const int depth = 20000;
    return R"({"name": "Deep", "children": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class TemplateTest : public ::testing::Test {
  protected:
    // The files are on disk before the harness starts, and the types are registered before a test
    // instantiates anything.
    void SetUp() override {
        assets_ = testing_support::MakeTempDir("templates-test");
        for (const auto& [name, text] : kFiles) {
            std::filesystem::path file =
                std::filesystem::path(assets_) / "Resources/Prefabs" / (std::string(name) + ".json");
            // A name such as "Sub/Dangling" needs a folder of its own.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        // Written apart from the table because its text is generated. The loop above has already
        // made the folder.
        std::ofstream(std::filesystem::path(assets_) / "Resources/Prefabs/Deep.json") << Deep();
        GameHarness::Options options;
        options.assetsPath = assets_;
        harness_ = std::make_unique<GameHarness>(options);
        ComponentRegistry::Get().RegisterType<Probe>("Probe");
        ComponentRegistry::Get().RegisterType<Strict>("Strict");
    }
    void TearDown() override {
        // The harness goes first, since it works on the folder removed next.
        harness_.reset();
        std::filesystem::remove_all(assets_);
    }
    GameHarness& h() { return *harness_; }

    std::string assets_;
    std::unique_ptr<GameHarness> harness_;
};

TEST_F(TemplateTest, BuildsTreeWithRectsAndNestedTemplate) {
    GameObject* root = Templates::Instantiate("Prefabs/Dialog");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Dialog");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_NE(root->GetComponent<CanvasGroup>(), nullptr);

    GameObject* panel = root->Find("Panel");
    ASSERT_NE(panel, nullptr);
    // Panel has a "rect" entry, and that makes its transform a rect. Button has none, so Ok below
    // is a plain transform.
    EXPECT_TRUE(panel->transform().isRect());
    EXPECT_EQ(panel->transform().pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(panel->transform().sizeDelta(), (Vector2{400, 300}));
    EXPECT_EQ(panel->transform().anchoredPosition(), (Vector2{0, -20}));
    EXPECT_EQ(panel->transform().layout().anchorMin, (Vector2{0.5f, 0.5f}));  // not given: default kept

    GameObject* ok = root->Find("Panel/Ok");  // the nested root, renamed and moved by the overrides
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->transform().isRect());
    // The nesting entry's position replaces the [1, 2, 3] of the Button file. Scale and rotation
    // aren't overridden and come from that file.
    EXPECT_EQ(ok->transform().localPosition(), (Vector3{10, 20, 0}));
    // The file gives only two numbers, [2, 2], and z keeps 1.
    EXPECT_EQ(ok->transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(ok->transform().localRotation(), 90);

    for (const char* path : {"", "Panel", "Panel/Ok"}) {
        // The empty path stands for the root itself, which is used directly instead of through
        // Find.
        auto* probe = (*path ? root->Find(path) : root)->GetComponent<Probe>();
        ASSERT_NE(probe, nullptr) << path;
        // Exactly one Awake, also for Ok, which comes from a template inside another.
        EXPECT_EQ(probe->awakes, 1) << path;
        EXPECT_FALSE(probe->labelAtAwake.empty()) << path << ": Awake ran before Configure";
        EXPECT_FALSE(probe->sawType) << path;
    }
    GameObject* hidden = root->Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    auto* hiddenProbe = hidden->GetComponent<Probe>();
    ASSERT_NE(hiddenProbe, nullptr);
    // An inactive object has its component, but Awake waits until the object is activated.
    EXPECT_EQ(hiddenProbe->awakes, 0);
}

TEST_F(TemplateTest, InactiveRootAwakesConfiguredWhenActivated) {
    GameObject* root = Templates::Instantiate("Prefabs/Sleeping");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Sleeping");  // the file's name when the template gives none
    EXPECT_FALSE(root->activeSelf());
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->awakes, 0);
    // The label was configured at instantiation, so this late Awake must already see it.
    root->SetActive(true);
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->labelAtAwake, "sleeping");
}

TEST_F(TemplateTest, MissingOrMalformedTemplateGivesNullAndOneLogLine) {
    // Each template fails as a whole. The logged texts are matched as parts of a line, so the
    // position message may go on after "must be".
    const struct {
        const char* path;
        const char* logged;
    } cases[] = {
        {"Prefabs/Missing", "Template 'Prefabs/Missing' not found"},
        {"Prefabs/Broken", "Template 'Prefabs/Broken' is malformed: is not valid JSON"},
        {"Prefabs/Infinite", "Template 'Prefabs/Infinite' is malformed: is not valid JSON"},
        {"Prefabs/Deep", "Template 'Prefabs/Deep' is malformed: is not valid JSON"},
        {"Prefabs/Far", "Template 'Prefabs/Far' is malformed: 'Far': 'position' must be"},
        {"Prefabs/WrongKind",
         "Template 'Prefabs/WrongKind': 'WrongKind' has properties of the wrong kind for 'Strict'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Templates::Instantiate(c.path), nullptr);
        EXPECT_TRUE(h().LogContains(c.logged));
        // Validate returns its faults to the caller, and each of these files must give exactly
        // one. The path with its closing quote is looked for, because the rest of the wording
        // differs from the logged line.
        const std::vector<std::string> faults = Templates::Validate(c.path);
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_NE(faults[0].find(std::string(c.path) + "'"), std::string::npos) << faults[0];
    }
    EXPECT_FALSE(Templates::Exists("Prefabs/Missing"));
    // Exists tells only that the file is there: Broken exists although it can't be parsed.
    EXPECT_TRUE(Templates::Exists("Prefabs/Broken"));
}

TEST_F(TemplateTest, UnknownComponentTypeIsLoggedAndLeftOut) {
    GameObject* root = Templates::Instantiate("Prefabs/Odd");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(h().LogContains("Template 'Prefabs/Odd': 'Odd' has unknown component type 'Nope'"));
    // The unknown type leaves no placeholder behind, and the component after it is still added.
    ASSERT_EQ(root->components().size(), 1u);
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "kept");
}

TEST_F(TemplateTest, MissingAndCyclicNestedTemplatesAreLeftOut) {
    GameObject* dangling = Templates::Instantiate("Prefabs/Sub/Dangling");
    ASSERT_NE(dangling, nullptr);
    EXPECT_EQ(dangling->childCount(), 1);
    EXPECT_NE(dangling->Find("Kept"), nullptr);
    // The entry has no name of its own, so the message shows its template path in brackets.
    EXPECT_TRUE(h().LogContains("'Dangling/[Prefabs/Gone]' left out: Template 'Prefabs/Gone' not found"));

    GameObject* loop = Templates::Instantiate("Prefabs/LoopA");
    ASSERT_NE(loop, nullptr);
    // LoopB is built once inside LoopA. The LoopA within it would start the cycle again and is
    // left out, so instantiation ends with a usable tree.
    EXPECT_NE(loop->Find("LoopB"), nullptr);
    EXPECT_EQ(loop->Find("LoopB/LoopA"), nullptr);
    EXPECT_TRUE(h().LogContains("nests itself: Prefabs/LoopA -> Prefabs/LoopB -> Prefabs/LoopA"));

    // The failing component costs the whole nested WrongKind object, but its parent and its
    // sibling stay.
    GameObject* holder = Templates::Instantiate("Prefabs/HoldsWrongKind");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->childCount(), 1);
    EXPECT_NE(holder->Find("Kept"), nullptr);
    // The wrong kind of property is reported for the file that contains it, not for a file that
    // nests it. Missing and cyclic nesting, in contrast, is reported for the nesting file.
    EXPECT_TRUE(Templates::Validate("Prefabs/HoldsWrongKind").empty());
}

TEST_F(TemplateTest, BindFindsComponentsAndRecordsWhatIsMissing) {
    GameObject* root = Templates::Instantiate("Prefabs/Dialog");
    ASSERT_NE(root, nullptr);
    // The last argument names the user of the component and appears in the message when something
    // is missing.
    EXPECT_EQ(Bind<Probe>(*root, "Panel/Ok", "DialogScreen"), root->Find("Panel/Ok")->GetComponent<Probe>());
    EXPECT_EQ(Bind<CanvasGroup>(*root, "", "DialogScreen"), root->GetComponent<CanvasGroup>());
    EXPECT_EQ(BindObject(*root, "Hidden", "DialogScreen"), root->Find("Hidden"));
    // Successful binds record nothing, so the exact list compared below holds just the three
    // misses.
    EXPECT_TRUE(Templates::bindErrors().empty());

    EXPECT_EQ(Bind<CanvasGroup>(*root, "Panel", "DialogScreen"), nullptr);  // child there, component not
    EXPECT_EQ(Bind<Probe>(*root, "Panel/Cancel", "DialogScreen"), nullptr);
    EXPECT_EQ(BindObject(*root, "Title", "DialogScreen"), nullptr);
    // A component's message has the same form whether the object or only the component is missing,
    // and it gives the type with its namespace. BindObject asks for no component, so its message
    // ends after the path.
    const std::vector<std::string> expected{
        "Template 'Dialog': DialogScreen needs 'Panel' with engine::CanvasGroup",
        "Template 'Dialog': DialogScreen needs 'Panel/Cancel' with templates_test::Probe",
        "Template 'Dialog': DialogScreen needs 'Title'",
    };
    // The list keeps the order of the calls.
    EXPECT_EQ(Templates::bindErrors(), expected);
    for (const std::string& line : expected) EXPECT_TRUE(h().LogContains(line)) << line;
}

TEST_F(TemplateTest, LandscapeVariantFallsBackToPortrait) {
    // For landscape the path with "_L" is tried: Screen finds Screen_L, whose root is named
    // "ScreenLandscape". Only has no such file and gives its ordinary template.
    const struct {
        const char* path;
        bool landscape;
        const char* name;
    } cases[] = {
        {"Prefabs/Screen", true, "ScreenLandscape"},
        {"Prefabs/Screen", false, "Screen"},
        {"Prefabs/Only", true, "Only"},
    };
    for (const auto& c : cases) {
        GameObject* root = Templates::InstantiateFor(c.path, c.landscape);
        ASSERT_NE(root, nullptr) << c.path;
        EXPECT_EQ(root->name(), c.name) << c.path << " landscape " << c.landscape;
    }
    // Falling back is normal, so the absent variant must not be logged.
    EXPECT_FALSE(h().LogContains("Prefabs/Only_L"));
}

TEST_F(TemplateTest, ValidateAllNamesEveryFault) {
    // Sorted by path, with one line for each of nine faulty files among the sixteen written. Each
    // half of the loop is listed with the cycle starting at itself. HoldsWrongKind is absent
    // because its fault belongs to WrongKind.
    const std::vector<std::string> expected{
        "Template 'Prefabs/Broken': is not valid JSON",
        "Template 'Prefabs/Deep': is not valid JSON",
        "Template 'Prefabs/Far': 'Far': 'position' must be",
        "Template 'Prefabs/Infinite': is not valid JSON",
        "Template 'Prefabs/LoopA': nests itself: Prefabs/LoopA -> Prefabs/LoopB -> Prefabs/LoopA",
        "Template 'Prefabs/LoopB': nests itself: Prefabs/LoopB -> Prefabs/LoopA -> Prefabs/LoopB",
        "Template 'Prefabs/Odd': 'Odd' has unknown component type 'Nope'",
        "Template 'Prefabs/Sub/Dangling': 'Dangling/[Prefabs/Gone]' nests missing template 'Prefabs/Gone'",
        "Template 'Prefabs/WrongKind': 'WrongKind' has properties of the wrong kind for 'Strict'",
    };
    std::vector<std::string> errors = Templates::ValidateAll();
    // Stops the test on a different size, so the loop below can't index past the end of errors.
    ASSERT_EQ(errors.size(), expected.size()) << ::testing::PrintToString(errors);
    // rfind with position 0 looks only at the start of the line, so this means "begins with" and
    // leaves the end of a message free.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(errors[i].rfind(expected[i], 0), 0u) << errors[i];
}

}  // namespace templates_test
