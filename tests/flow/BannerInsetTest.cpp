// The screens keep clear of the advert banner: pinned to its edge they rise above it, spanning the
// height they end at it, and they are as laid out again once it goes.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "flow/BannerInset.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Edges are compared instead of sizes or offsets, so a shift and a shrink can be told apart: a
// shifted object moves both edges, a shrunk one just the edge by the banner.
struct Rect {
    float bottom, top;  // world y of the edges
};

// Corner 0 is read as lying on the bottom edge and corner 1 on the top edge, so objects must be
// upright.
Rect Edges(const GameObject& object) {
    Vector2 corners[4];
    object.transform().GetWorldCorners(corners);
    return {corners[0].y, corners[1].y};
}

class BannerInsetTest : public ::testing::Test {
  protected:
    GameObject* Child(const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
        GameObject* child = GameObject::Create(name, root);
        child->transform().MakeRect();
        child->transform().SetAnchors(anchorMin, anchorMax);
        child->transform().layout().pivot = pivot;
        child->transform().SetSizeDelta(size);
        return child;
    }

    testing_support::GameHarness h;
    // Members initialise in declaration order: the harness stands before any object is created,
    // and root exists before the initialiser of inset dereferences it.
    GameObject* root = [] {
        GameObject* made = GameObject::Create("UI");
        made->transform().MakeRect();
        made->transform().SetSizeDelta({720, 1280});
        return made;
    }();
    BannerInset* inset = root->AddComponent<BannerInset>();
};

TEST_F(BannerInsetTest, ScreensByTheBannersEdgeMakeRoomAndGoBackWhenItGoes) {
    GameObject* bar = Child("Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 124});
    GameObject* top = Child("Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80});
    GameObject* dialog = Child("Dialog", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    GameObject* centred = Child("Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    // Taken before any inset is applied; every later expectation is an offset from these edges.
    const Rect bar0 = Edges(*bar), top0 = Edges(*top), dialog0 = Edges(*dialog), centred0 = Edges(*centred);

    inset->Apply(112, false);
    EXPECT_FLOAT_EQ(Edges(*bar).bottom, bar0.bottom + 112);
    EXPECT_FLOAT_EQ(Edges(*dialog).bottom, dialog0.bottom + 112);
    EXPECT_FLOAT_EQ(Edges(*dialog).top, dialog0.top);
    EXPECT_FLOAT_EQ(Edges(*top).top, top0.top);
    EXPECT_FLOAT_EQ(Edges(*centred).bottom, centred0.bottom);

    // Created while the 112 inset is in force, so its recorded edges are still free of any inset.
    // Repeating Apply with unchanged arguments must therefore reach it and not return early.
    GameObject* later = Child("Later", {0, 0}, {1, 1}, {0.5f, 0}, {0, 0});  // a dialog made meanwhile
    const Rect later0 = Edges(*later);
    inset->Apply(112, false);
    EXPECT_FLOAT_EQ(Edges(*later).bottom, later0.bottom + 112);
    EXPECT_FLOAT_EQ(Edges(*later).top, later0.top);

    // There is no Apply(0) in between: the switch itself has to give back the 112 at the bottom
    // before it takes 90 from the top.
    inset->Apply(90, true);  // the banner at the top instead
    EXPECT_FLOAT_EQ(Edges(*top).top, top0.top - 90);
    EXPECT_FLOAT_EQ(Edges(*dialog).top, dialog0.top - 90);
    EXPECT_FLOAT_EQ(Edges(*dialog).bottom, dialog0.bottom);
    EXPECT_FLOAT_EQ(Edges(*bar).bottom, bar0.bottom);

    inset->Apply(0, true);
    // The first element names std::pair because the list's type is deduced from it; the bare
    // braces that follow convert to that type.
    for (const auto& [object, before] :
         {std::pair{bar, bar0}, {top, top0}, {dialog, dialog0}, {later, later0}}) {
        EXPECT_FLOAT_EQ(Edges(*object).bottom, before.bottom) << object->name();
        EXPECT_FLOAT_EQ(Edges(*object).top, before.top) << object->name();
    }
}

}  // namespace
