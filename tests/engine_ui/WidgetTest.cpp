/*
 * Builds small UI trees, runs frames and checks what widgets do with taps and drags, where layouts
 * put their children and which pieces images draw. Fixtures derived from WidgetTest prepare a
 * toggle group and a scroll view, each with a frame already run, so their tests can send input at
 * once. Layout and drawing results are read after a Step, because a changed field shows in the
 * next frame. The last tests cover reading widget settings from JSON and adding widgets by name.
 */
#include "UiFixture.h"
#include "engine/TemplateProperties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"

namespace ui_test {
namespace {

struct WidgetTest : ::testing::Test, UiFixture {};

TEST_F(WidgetTest, ButtonClicksOncePerTapAndShowsThePress) {
    Image* image = MakeImage(MakeCanvas(), "Button", {0, 0}, {200, 100});
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    h().Step();
    h().PointerDown({0, 0});
    EXPECT_EQ(image->color, button->pressedColor);
    h().PointerUp({0, 0});
    EXPECT_EQ(image->color, Color::white());
    EXPECT_EQ(clicks, 1);
    // The release at y = 30 is still over the button, whose upper edge is at 50, but the movement
    // makes it a drag and so no click.
    h().Drag({0, 0}, {0, 30}, 3);
    EXPECT_EQ(clicks, 1);
}

struct ToggleGroupTest : WidgetTest {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> reports;

    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The boxes are centred at x = -200, 0 and 200, which is where the tests tap.
            Image* box =
                MakeImage(canvas, "Toggle" + std::to_string(i), {float(i) * 200 - 200, 0}, {100, 100});
            auto* toggle = box->gameObject().AddComponent<Toggle>();
            toggle->SetGraphic(MakeImage(&box->gameObject(), "Check", {0, 0}, {50, 50}));
            // The state is set before the group and the listener are attached, so the reports
            // start empty, with toggle 0 on.
            toggle->SetIsOn(i == 0);
            toggle->SetGroup(group);
            toggle->onValueChanged.AddListener(
                [this, i](bool on) { reports.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
        h().Step();
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffFirst) {
    h().Tap({200, 0});
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old toggle reports before the new one, so a listener told that 2 is on never finds 0
    // still on.
    EXPECT_EQ(reports, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
}

TEST_F(ToggleGroupTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    h().Tap({-200, 0});
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // Tapping the only toggle that is on changes nothing, and so nothing is reported either.
    EXPECT_TRUE(reports.empty());
    group->allowSwitchOff = true;
    h().Tap({-200, 0});
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(reports, (std::vector<std::string>{"0-"}));
}

TEST_F(ToggleGroupTest, SetWithoutNotifyReportsNothing) {
    // The group still switches toggle 0 off to keep a single one on, and that change is silent as
    // well.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(reports.empty());
}

// A 400 x 400 viewport showing the top of a 400 x 1000 content, with a button in the content.
struct ScrollViewTest : WidgetTest {
    ScrollView* scroll = nullptr;
    Transform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        Image* viewport = MakeImage(MakeCanvas(), "Scroll", {0, 0}, {400, 400});
        // The image is invisible but still takes presses. Drags in the empty part of the content
        // depend on it, as the content object has no image.
        viewport->color = Color::clear();
        viewport->gameObject().AddComponent<RectMask>();
        scroll = viewport->gameObject().AddComponent<ScrollView>();
        scroll->horizontal = false;
        // Without inertia the content rests where the drag leaves it, so the tests can expect
        // exact positions.
        scroll->inertia = false;
        GameObject* c = MakeRect(&viewport->gameObject(), "Content", {0, 0}, {400, 1000});
        // With anchors and pivot at the top centre, an anchored y of 0 means that the content's
        // top meets the viewport's. Scrolling down raises y, up to 1000 - 400 = 600 at the end.
        c->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        c->transform().layout().pivot = {0.5f, 1};
        content = &c->transform();
        scroll->SetContent(content);
        Image* face = MakeImage(c, "Button", {0, -100}, {300, 100});
        face->transform().SetAnchors({0.5f, 1}, {0.5f, 1});  // 100 below the content's top
        button = face->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        h().Step();
    }
    float y() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollViewTest, DragMovesTheContentWithThePointer) {
    h().Drag({0, -150}, {0, 50}, 5);
    EXPECT_NEAR(y(), 200, 1e-3);
    // The normalized position runs from 1 at the top to 0 at the bottom: 200 of 600 scrolled gives
    // about 0.667.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 600, 1e-3);
}

TEST_F(ScrollViewTest, ClampedContentStopsAtItsEnds) {
    scroll->movementType = ScrollView::MovementType::Clamped;
    // The content is already at its top, so pulling it down by 300 moves nothing.
    h().Drag({0, 0}, {0, -300}, 5);
    EXPECT_NEAR(y(), 0, 1e-3);
    // Three drags of 300 ask for 900 in all. The second reaches 600 and the third is held there.
    h().Drag({0, -150}, {0, 150}, 5);
    h().Drag({0, -150}, {0, 150}, 5);
    h().Drag({0, -150}, {0, 150}, 5);
    EXPECT_NEAR(y(), 600, 1e-3);
}

TEST_F(ScrollViewTest, ElasticContentOverstretchesAndSpringsBack) {
    h().PointerDown({0, 0});
    h().PointerMove({0, -300});
    // Pulled down by 300 from its top, the content follows past the end but by less than the
    // pointer moved.
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -300);
    h().PointerUp({0, -300});
    // Springing back needs frames after the release, and it works with inertia off.
    h().RunSeconds(1);
    EXPECT_NEAR(y(), 0, 1e-3);
}

TEST_F(ScrollViewTest, InertiaKeepsTheContentMovingAfterRelease) {
    scroll->inertia = true;
    h().Drag({0, -150}, {0, 50}, 5);
    // Read at once after the release, so that any further rise in the next five frames comes from
    // inertia.
    const float atRelease = y();
    h().Step(5);
    EXPECT_GT(y(), atRelease);
}

TEST_F(ScrollViewTest, ButtonInTheContentClicksOnTapButNotAfterADrag) {
    h().Tap({0, 100});
    EXPECT_EQ(clicks, 1);
    // The button's centre is 100 above the middle, so this drag starts on it. The scroll view
    // takes the drag over: the content moves by 50, and the button gives up its press without a
    // click.
    h().Drag({0, 100}, {0, 150}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(y(), 50, 1e-3);
    EXPECT_FALSE(button->pressed());
}

TEST_F(WidgetTest, ImageTypesDrawTheirPieces) {
    // A 40 x 40 unit sprite with a 10 unit border, in a 200 x 100 rectangle.
    Image* image = MakeImage(MakeCanvas(), "Image", {0, 0}, {200, 100});
    image->sprite = MakeSprite("frame", 80, 80, 10);
    h().Step();
    EXPECT_EQ(DrawsOf("frame").size(), 1u);

    image->type = Image::Type::Sliced;
    h().Step();
    auto pieces = DrawsOf("frame");
    ASSERT_EQ(pieces.size(), 9u);
    // Pieces come row by row from the lower left, so index 4 is the centre. The border keeps its
    // 10 units, and the centre takes the rest: 200 - 20 by 100 - 20.
    EXPECT_EQ(pieces[0].quad.size, (Vector2{10, 10}));   // lower-left corner
    EXPECT_EQ(pieces[4].quad.size, (Vector2{180, 80}));  // centre
    EXPECT_EQ(pieces[8].quad.size, (Vector2{10, 10}));   // upper-right corner

    image->type = Image::Type::Filled;
    image->fillAmount = 0.25f;
    h().Step();
    // DrawsOf returns a copy of one frame's records, so it has to be asked again after each Step.
    pieces = DrawsOf("frame");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].quad.size, (Vector2{50, 100}));
    // A quarter of 200 is 50 wide and is kept at the left, from -100 to -50, with its centre at
    // -75. Draw records count from the window's corner, so the middle of the 720 x 1280 window
    // adds {360, 640}.
    EXPECT_EQ(pieces[0].quad.center, (Vector2{360 - 75, 640}));
}

TEST_F(WidgetTest, GridLayoutPlacesChildrenRowByRowAndFitsItsHeight) {
    GameObject* grid = MakeRect(MakeCanvas(), "Grid", {0, 0}, {300, 10});
    // With the pivot on the upper edge, fitting the height moves only the lower edge, and child
    // positions count down from the top.
    grid->transform().layout().pivot = {0.5f, 1};
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 10};
    layout->padding = {5, 0, 5, 0};
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->fitHeight = true;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(grid, "Cell", {}, {1, 1}));
    h().Step();
    // Five cells in two columns make three rows: 5 of padding, 150 of cells and 20 of gaps give
    // 175 in place of the initial 10.
    EXPECT_FLOAT_EQ(grid->transform().rectSize().y, 5 + 3 * 50 + 2 * 10);
    // Cell centres relative to the grid's upper-left corner (-150, 0).
    const Vector2 expected[5] = {{55, -30}, {165, -30}, {55, -90}, {165, -90}, {55, -150}};
    for (int i = 0; i < 5; ++i) {
        const Vector2 local = cells[size_t(i)]->transform().localPosition().xy() + Vector2{150, 0};
        EXPECT_EQ(local, expected[i]) << "cell " << i;
        EXPECT_EQ(cells[size_t(i)]->transform().rectSize(), (Vector2{100, 50}));
    }
    // An inactive child takes no cell. The four left fill two rows, the height drops to 115 and
    // cell 1 moves into the first place.
    cells[0]->SetActive(false);
    h().Step();
    EXPECT_FLOAT_EQ(grid->transform().rectSize().y, 5 + 2 * 50 + 10);
    EXPECT_EQ((cells[1]->transform().localPosition().xy() + Vector2{150, 0}), expected[0]);
}

TEST_F(WidgetTest, VerticalLayoutStacksChildrenAtTheirSizes) {
    GameObject* list = MakeRect(MakeCanvas(), "List", {0, 0}, {200, 400});
    auto* layout = list->AddComponent<VerticalLayout>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::UpperCenter;
    GameObject* a = MakeRect(list, "A", {}, {200, 50});
    GameObject* b = MakeRect(list, "B", {}, {100, 30});
    h().Step();
    // The list's top is at 200, so A, 50 high, is centred at 175 and ends at 150. After the gap of
    // 10, B starts at 140 and its centre is at 125.
    EXPECT_EQ(a->transform().localPosition().xy(), (Vector2{0, 175}));
    EXPECT_EQ(b->transform().localPosition().xy(), (Vector2{0, 125}));
}

TEST_F(WidgetTest, CoverCropsTheTextureToTheRectangleShape) {
    RawImage* image = MakeRect(MakeCanvas(), "Backdrop", {}, {100, 100})->AddComponent<RawImage>();
    image->texture = h().platform().renderer().CreateTexture(200, 100, std::vector<std::uint32_t>(200 * 100));
    EXPECT_EQ(image->SourceRect({100, 100}), (Rect{0, 0, 200, 100}));
    image->cover = true;
    // A square needs only 100 of the texture's 200 width, so 50 is cut from each side. The 4:1
    // shape below keeps the full width and 50 of the height, cutting 25 at top and bottom.
    EXPECT_EQ(image->SourceRect({100, 100}), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(image->SourceRect({400, 100}), (Rect{0, 25, 200, 50}));
}

TEST_F(WidgetTest, WidgetsReadTheirTemplateProperties) {
    GameObject* box = MakeRect(MakeCanvas(), "Box", {}, {100, 100});
    // The "graphic" property names this child, so it has to exist before the toggle is configured.
    MakeRect(box, "Check", {}, {50, 50})->AddComponent<Image>();
    const auto json = nlohmann::ordered_json::parse(R"({
        "imageType": "Sliced", "color": "#ff000080", "isOn": true, "graphic": "Check", "interactable": false,
        "alignment": "UpperLeft", "fontSize": 24, "text": "[00ff00]x[-]",
        "padding": [1, 2, 3, 4], "constraint": "FixedRowCount", "constraintCount": 3
    })");
    const TemplateProperties properties(json);
    auto* image = box->AddComponent<Image>();
    auto* toggle = box->AddComponent<Toggle>();
    auto* label = box->AddComponent<Label>();
    auto* grid = box->AddComponent<GridLayout>();
    // All four widgets read the same property set, each picking its own keys and passing over
    // those meant for the others.
    image->Configure(properties);
    toggle->Configure(properties);
    label->Configure(properties);
    grid->Configure(properties);
    EXPECT_EQ(image->type, Image::Type::Sliced);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FALSE(toggle->interactable());
    EXPECT_EQ(toggle->graphic(), box->Find("Check")->GetComponent<Image>());
    EXPECT_EQ(label->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(label->fontSize, 24);
    // The markup is parsed as soon as the text is configured; no frame has run here.
    EXPECT_EQ(label->runs().size(), 1u);
    // Padding is listed with the bottom last, so the fourth number ends up there.
    EXPECT_EQ(grid->padding.bottom, 4);
    EXPECT_EQ(grid->constraint, GridLayout::Constraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount, 3);
}

TEST_F(WidgetTest, EveryListedWidgetCanBeAddedByName) {
    GameObject* canvas = MakeCanvas();
    for (const UiComponentType& type : UiComponentTypes()) {
        GameObject* go = MakeRect(canvas, type.name, {}, {10, 10});
        EXPECT_NE(type.add(*go), nullptr) << type.name;
    }
    // Runs frames with all the listed widgets present and none of them configured, so each must
    // cope with its default state.
    h().Step(2);
}

}  // namespace
}  // namespace ui_test
