#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace ui_test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

struct MarkupCase {
    const char* text;
    std::vector<MarkupRun> runs;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ParsesIntoColouredRuns) {
    std::vector<MarkupRun> runs;
    ParseMarkup(GetParam().text, runs);
    EXPECT_EQ(runs, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(MarkupCase{"plain", {{"plain", {}}}},
                      MarkupCase{"[ff0000]red[-] plain", {{"red", kRed}, {" plain", {}}}},
                      MarkupCase{"[ff0000]a[00ff00]b[-]c[-]d",
                                 {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", {}}}},
                      MarkupCase{"[ff0000][00ff00][-][-]x", {{"x", {}}}},
                      MarkupCase{"[zzzzzz]x", {{"[zzzzzz]x", {}}}},
                      MarkupCase{"[ff00]x[-", {{"[ff00]x[-", {}}}},
                      MarkupCase{"a[ff0000", {{"a[ff0000", {}}}}, MarkupCase{"[-]x[-]", {{"x", {}}}},
                      MarkupCase{"[b]bold[/b] [ff0000]é[-]", {{"bold ", {}}, {"é", kRed}}},
                      MarkupCase{"<color=#00ff00>ok</color>!", {{"ok", kGreen}, {"!", {}}}},
                      MarkupCase{"<color=#00ff0080>x</color><color=red>y",
                                 {{"x", Color{0, 1, 0, 128 / 255.0f}}, {"<color=red>y", {}}}},
                      MarkupCase{"", {}}));

struct LabelTest : ::testing::Test, UiFixture {
    Label* MakeLabel(const std::string& text, Vector2 size) {
        Label* label = MakeRect(MakeCanvas(), "Label", {0, 0}, size)->AddComponent<Label>();
        label->SetText(text);
        return label;
    }
};

TEST_F(LabelTest, RunsTakeTheLabelColourAndTheGroupsAlpha) {
    Label* label = MakeLabel("[ff0000]a[-]b", {200, 50});
    label->color = Color{0, 0, 1, 0.5f};
    label->gameObject().parent()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    h().Step();
    ASSERT_EQ(label->runs().size(), 2u);
    EXPECT_EQ(label->runs()[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(label->runs()[1].color, label->color);
    const auto& frame = h().platform().headlessRenderer().lastFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].name, "ab");
    EXPECT_EQ(frame[0].color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(LabelTest, BestFitShrinksLongTextToTheRect) {
    // The headless renderer measures 0.55 of the size per character.
    Label* label = MakeLabel(std::string(20, 'x'), {200, 100});
    label->fontSize = 40;
    EXPECT_FLOAT_EQ(label->fittedFontSize(), 40);
    label->bestFit = true;
    EXPECT_FLOAT_EQ(label->fittedFontSize(), 18);
    label->minFontSize = 25;
    EXPECT_FLOAT_EQ(label->fittedFontSize(), 25);
    label->SetText("short");
    EXPECT_FLOAT_EQ(label->fittedFontSize(), 40);
    EXPECT_NEAR(label->preferredWidth(), 5 * 40 * 0.55f, 1e-3);
}

}  // namespace
}  // namespace ui_test
