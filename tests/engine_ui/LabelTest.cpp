/*
 * Checks how label text becomes coloured runs and how it is fitted to its box. ParseMarkup is
 * tested alone on short texts; the Label tests run a frame and then read both the label and the
 * headless renderer's record of what was drawn. A draw record's name holds the drawn text, which
 * is how cuts and ellipses are seen.
 */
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

// Colours nest: [-] returns to the colour before, so "c" is red again after green "b". A [-] with
// nothing to close vanishes, as do [b] tags, and neither splits a run. A malformed or unfinished
// tag, or a colour given by name, stays in the text. Colours around no text leave no run, and
// empty text gives none at all.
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
    // The markup sets red and the label's alpha of 0.5 scales it. The group's alpha is not part of
    // the run; it comes in when drawing, giving 0.5 * 0.5 = 0.25 below.
    EXPECT_EQ(label->runs()[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(label->runs()[1].color, label->color);
    const auto& frame = h().platform().headlessRenderer().lastFrame();
    // Both runs go out as one record with the joined text and the first run's colour.
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].name, "ab");
    EXPECT_EQ(frame[0].color, (Color{1, 0, 0, 0.25f}));
}

// The headless renderer measures 0.55 of the size per character and 1.2 of it per line.
TEST_F(LabelTest, TextFitsShrinkingAtMostAFifthThenWrapsOrEndsInAnEllipsis) {
    auto xs = [](size_t n) { return std::string(n, 'x'); };
    struct Case {
        const char* name;
        std::string text;
        float width;  // the box is 100 high
        bool bestFit;
        float minFontSize;
        bool wrap;
        float size;
        std::string drawn;
    };
    // Ten characters at size 40 need 220 of the 200 width; 200 / 5.5 is 36.4, hence 36. Twenty
    // would need 18, below the floor of 32, where a character is 17.6 wide and 11 fit: ten and the
    // ellipsis. A least size of 35 leaves room for 10, and size 40 for 9. When wrapping, two lines
    // of 48 fit the height at 40, and at 32 two lines of 11 characters.
    const Case cases[] = {
        {"fits", "short", 200, true, 10, false, 40, "short"},
        {"shrinks a little", xs(10), 200, true, 10, false, 36, xs(10)},
        {"at a fifth smaller, cut", xs(20), 200, true, 10, false, 32, xs(10) + "…"},
        {"a larger least size holds", xs(20), 200, true, 35, false, 35, xs(9) + "…"},
        {"no best fit, cut at its size", xs(20), 200, false, 10, false, 40, xs(8) + "…"},
        {"wraps at its size", "aaaa bbbb cccc", 200, true, 10, true, 40, "aaaa bbbb cccc"},
        {"wraps, then cut", "aaa bbb ccc ddd eee fff ggg", 200, true, 10, true, 32,
         "aaa bbb ccc ddd eee ff…"},
        {"no room for an ellipsis", "xx", 10, false, 10, false, 40, "xx"},
        {"an unsized box", xs(20), 0, true, 10, false, 40, xs(20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = MakeLabel(c.text, {c.width, 100});
        label->fontSize = 40;
        label->bestFit = c.bestFit;
        label->minFontSize = c.minFontSize;
        label->wrap = c.wrap;
        h().Step();
        EXPECT_FLOAT_EQ(label->fittedFontSize(), c.size);
        const auto& frame = h().platform().headlessRenderer().lastFrame();
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(frame.back().name, c.drawn);
        if (!c.wrap) {
            // The preferred width is taken at the full font size of 40, even when the text was
            // shrunk or cut.
            EXPECT_NEAR(label->preferredWidth(), float(c.text.size()) * 40 * 0.55f, 1e-3);
        }
        // All cases share one engine, so the finished label is hidden to keep it out of later
        // frames.
        label->gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace ui_test
