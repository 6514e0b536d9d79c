#include <gtest/gtest.h>

#include <vector>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "screens/ScrollPage.h"

using namespace engine;

namespace {

// A 200-wide view over a row of 200-wide pages, three active and a fourth inactive.
class ScrollPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = Rect(canvas, "View", {200, 100});
        view->SetActive(false);
        scroll = view->AddComponent<ScrollView>();
        scroll->vertical = false;
        scroll->inertia = false;
        scroll->movementType = ScrollView::MovementType::Clamped;
        GameObject* content = Rect(view, "Content", {800, 100});
        scroll->SetContent(&content->transform());
        for (int i = 0; i < 4; ++i) pageObjects.push_back(Rect(content, "Page", {200, 100}));
        pageObjects[3]->SetActive(false);
        page = view->AddComponent<ScrollPage>();
        page->mNextPageCallback = [this] { ++nextCalls; };
        page->mLastPageCallback = [this] { ++lastCalls; };
        view->SetActive(true);
        h.RunSeconds(0.3);
    }

    static GameObject* Rect(GameObject* parent, const char* name, Vector2 size) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().MakeRect();
        object->transform().SetSizeDelta(size);
        return object;
    }

    // Releases a drag at the normalized position, the target being the page at `from`.
    void ReleaseAt(float from, float position) {
        page->targethorizontal = from;
        scroll->SetHorizontalNormalizedPosition(position);
        PointerEventData data;
        page->OnEndDrag(data);
    }

    testing_support::GameHarness h;
    ScrollView* scroll = nullptr;
    ScrollPage* page = nullptr;
    std::vector<GameObject*> pageObjects;
    int nextCalls = 0;
    int lastCalls = 0;
};

TEST_F(ScrollPageTest, ThreePagesAreEvenlySpread) {
    EXPECT_EQ(page->pages, (std::vector<float>{0, 0.5f, 1}));
}

TEST_F(ScrollPageTest, ReleaseSnapsToThePageItLeanedTo) {
    struct Case {
        float position;
        float target;
        int next, last;
    };
    const Case cases[] = {
        {0.506f, 1, 1, 0},     // a hundredth of a page and more toward page 2
        {0.494f, 0, 0, 1},     // the same toward page 0
        {0.5f, 0.5f, 0, 0},    // exactly on the page
        {0.503f, 0.5f, 0, 0},  // less than a hundredth of a page
    };
    for (const Case& c : cases) {
        nextCalls = lastCalls = 0;
        ReleaseAt(0.5f, c.position);
        EXPECT_EQ(page->targethorizontal, c.target) << c.position;
        EXPECT_EQ(nextCalls, c.next) << c.position;
        EXPECT_EQ(lastCalls, c.last) << c.position;
    }
}

TEST_F(ScrollPageTest, FourthChildRepagesAndResnaps) {
    ReleaseAt(0.5f, 0.5f);
    pageObjects[3]->SetActive(true);
    h.Step();
    EXPECT_EQ(page->pages, (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));
    // The old target 0.5 is no page any more: the release is judged from page 0, forward.
    EXPECT_EQ(page->targethorizontal, page->pages[1]);
    EXPECT_EQ(nextCalls, 1);
}

TEST_F(ScrollPageTest, PositionGlidesToTheTargetPage) {
    page->SetCurrentPage(5);
    EXPECT_EQ(page->targethorizontal, 1);
    h.RunSeconds(2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-3);
    EXPECT_FALSE(page->NextPage());
}

}  // namespace
