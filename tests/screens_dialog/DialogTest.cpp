/*
 * Pins down the order of steps when dialogs show, close, jump and stack. Each test builds probe
 * dialogs, calls one operation and compares the recorded lines at once and again after some
 * frames, which separates what happens inside the call from what waits for a frame or an
 * animation. Floating dialogs are tested with the dialog they are signed in to, since closing or
 * jumping one also changes the other. The last test does the same for the kit's own dialog, which
 * works by states.
 */
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/Input.h"

using namespace dialog_test;
using Lines = std::vector<std::string>;

TEST_F(DialogTest, ShowAndCloseWithTweensRunEveryStepInOrder) {
    auto* dialog = Make<ProbeDialog>("D");
    dialog->animIn = dialog->animOut = Tweens(*dialog, 0.2f);
    auto* son = Make<ProbeDialog>("S");
    RecordCallbacks(*dialog);

    dialog->Show(true);
    // The callback and the broadcast happen inside Show; the BeforeShow hook waits for the next
    // frame.
    EXPECT_EQ(Take(), (Lines{"D:beforeShowCallback", "D:broadcast"}));
    h.Step();
    EXPECT_EQ(Take(), (Lines{"D:BeforeShow"}));
    // Twice the tween's 0.2 seconds, so the end is reached whatever the frame length adds.
    h.RunSeconds(0.4);
    EXPECT_EQ(Take(), (Lines{"D:afterShowCallback", "D:AfterShow"}));

    // Set after Show, because Show clears the son dialog.
    dialog->SetSonDialog(son);
    dialog->Close(true);
    EXPECT_EQ(Take(), (Lines{"D:beforeCloseCallback", "D:BeforeClose"}));
    EXPECT_TRUE(dialog->IsShow()) << "shown until the close animation ends";
    h.RunSeconds(0.4);
    EXPECT_EQ(Take(),
              (Lines{"S:broadcast", "D:afterCloseCallback", "D:AfterClose", "S:BeforeShow", "S:AfterShow"}));
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_TRUE(son->IsShow());
}

TEST_F(DialogTest, CallbacksRunOnceAndAShownDialogShowsAgainInFull) {
    auto* dialog = Make<ProbeDialog>("D");
    dialog->animIn = dialog->animOut = Tweens(*dialog, 0.2f);
    RecordCallbacks(*dialog);
    dialog->Show(true);
    h.RunSeconds(0.4);
    Take();

    // 0.7 is neither end of the tween, so reading 0.5 right after Show proves that it started
    // over.
    dialog->transform().SetLocalScale({0.7f, 0.7f, 1});
    dialog->Show(true);
    EXPECT_EQ(dialog->transform().localScale().x, 0.5f) << "the In tween restarted";
    h.RunSeconds(0.4);
    // No callback lines this time: the first show used them up, while the hooks and the broadcast
    // run on each show.
    EXPECT_EQ(Take(), (Lines{"D:broadcast", "D:BeforeShow", "D:AfterShow"}));
    EXPECT_EQ(dialog->transform().localScale().x, 1);

    // The second call finds the close callback already spent but runs the hook again, hence one
    // callback line and two BeforeClose lines.
    dialog->Close(true);
    dialog->Close(true);
    h.RunSeconds(0.2);
    EXPECT_EQ(Take(), (Lines{"D:beforeCloseCallback", "D:BeforeClose", "D:BeforeClose",
                             "D:afterCloseCallback", "D:AfterClose"}))
        << "closing again restarts the close animation; it ends once";
    dialog->Close(true);
    EXPECT_EQ(Take(), Lines{}) << "closing a hidden dialog does nothing";
}

TEST_F(DialogTest, ShowWithoutAnimationJumpsTheInTweenAndStillFinishesShowing) {
    auto* dialog = Make<ProbeDialog>("D");
    // Ten seconds can't pass in the two frames below, so a finished scale and the AfterShow line
    // can only come from jumping to the end.
    dialog->animIn = dialog->animOut = Tweens(*dialog, 10);
    RecordCallbacks(*dialog);
    dialog->Show(false);
    EXPECT_EQ(dialog->transform().localScale().x, 1);
    h.Step(2);
    // Without an animation the after-show callback runs inside Show, ahead of the broadcast and of
    // both hooks, unlike in the animated case.
    EXPECT_EQ(Take(), (Lines{"D:beforeShowCallback", "D:afterShowCallback", "D:broadcast", "D:BeforeShow",
                             "D:AfterShow"}));
    dialog->Close(false);
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(dialog->transform().localScale().x, 0.5f);
}

TEST_F(DialogTest, ShowForgetsTheSonAndTheFloatingDialogs) {
    auto* dialog = Make<ProbeDialog>("D");
    auto* son = Make<ProbeDialog>("S");
    auto* floating = Make<ProbeFloat>("F");
    // Both links are made before Show on purpose, as Show is what has to drop them.
    dialog->SetSonDialog(son);
    dialog->SignInFloatSonDialog(floating);
    floating->Show(true);
    EXPECT_EQ(floating->floatParentDialog.get(), dialog);

    dialog->Show(true);
    EXPECT_FALSE(dialog->sonDialog);
    EXPECT_TRUE(dialog->GetFloatSonDialog().empty());
    // Had the son been kept, this close would have opened it.
    dialog->Close(true);
    EXPECT_FALSE(son->IsShow());
    EXPECT_FALSE(dialog->IsShow());
}

// The lines without the show steps every show records.
Lines WithoutShowSteps(const Lines& lines) {
    // Filters just the lines of a dialog named "D", BeforeClose included, so the clip starts and
    // the After hooks are what remains.
    Lines kept;
    for (const auto& line : lines)
        if (line != "D:broadcast" && line != "D:BeforeShow" && line != "D:BeforeClose") kept.push_back(line);
    return kept;
}

TEST_F(DialogTest, ClipChainsSkipEmptyEntries) {
    struct Case {
        std::vector<int> entries;  // index of a clip player, -1 an empty entry
        Lines shown, closed;
    };
    // Opening plays the chain forwards and closing plays it backwards, so A, empty, B gives A then
    // B and later B then A. A chain of nothing but empty entries still has to reach AfterShow and
    // AfterClose.
    const Case cases[] = {
        {{0, -1, 1}, {"A:in", "B:in", "D:AfterShow"}, {"B:out", "A:out", "D:AfterClose"}},
        {{-1, -1}, {"D:AfterShow"}, {"D:AfterClose"}},
    };
    for (const Case& c : cases) {
        auto* dialog = Make<ProbeDialog>("D");
        // Both players exist in each case, so in the second one their silence shows that a player
        // outside the chain is left alone.
        engine::ClipAnimation* players[] = {Player(*dialog, "A"), Player(*dialog, "B")};
        for (int entry : c.entries) dialog->anims.emplace_back(entry < 0 ? nullptr : players[entry]);
        dialog->Show(true);
        h.RunSeconds(0.5);
        EXPECT_EQ(WithoutShowSteps(Take()), c.shown);
        dialog->Close(true);
        h.RunSeconds(0.5);
        EXPECT_EQ(WithoutShowSteps(Take()), c.closed);
        EXPECT_FALSE(dialog->IsShow());
        // The next case uses the same name, so this dialog must not be around to add lines of its
        // own.
        engine::GameObject::Destroy(&dialog->gameObject());
    }
}

TEST_F(DialogTest, ClipChainPlaysOneElementAfterAnother) {
    auto* dialog = Make<ProbeDialog>("D");
    // With 0.3 seconds each, A alone has started at 0.15, and B is halfway through at 0.45.
    // AfterShow isn't due before 0.6, so the unfiltered list holds a single line.
    dialog->anims = {Player(*dialog, "A", 0.3f), Player(*dialog, "B", 0.3f)};
    dialog->Show(true);
    h.RunSeconds(0.15);
    EXPECT_EQ(WithoutShowSteps(Take()), Lines{"A:in"});
    h.RunSeconds(0.3);
    EXPECT_EQ(Take(), (Lines{"B:in"}));
}

TEST_F(DialogTest, AFloatingDialogSignsOutAndIsDestroyedWhenItCloses) {
    auto* parent = Make<ProbeDialog>("P");
    auto* other = Make<ProbeFloat>("G");
    auto* floating = Make<ProbeFloat>("F");
    parent->Show(true);
    for (UIFloatDialog* f : {static_cast<UIFloatDialog*>(floating), static_cast<UIFloatDialog*>(other)}) {
        parent->SignInFloatSonDialog(f);
        f->Show(true);
    }
    // The one shown last becomes the root's last child, which places it in front.
    EXPECT_EQ(root->GetChild(root->childCount() - 1), &other->gameObject()) << "shown in front";
    engine::WeakRef<ProbeFloat> gone = floating;
    floating->anims = {Player(*floating, "A")};
    floating->Close(true);
    // Signing out happens inside Close, before the closing clip has played; the object itself goes
    // once the clip is over, which is why the weak reference is read later.
    ASSERT_EQ(parent->GetFloatSonDialog().size(), 1u);
    EXPECT_EQ(parent->GetFloatSonDialog().front().get(), other);
    h.RunSeconds(0.3);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(parent->IsShow());
}

TEST_F(DialogTest, BackKeyClosesEveryOpenDialogButOneUnderAFloatingDialog) {
    // Runs with the floating dialog created before and after its parent, so the result can't
    // depend on the order in which they were made.
    for (bool floatFirst : {false, true}) {
        auto* floating = floatFirst ? Make<ProbeFloat>("F") : nullptr;
        auto* parent = Make<ProbeDialog>("P");
        if (!floatFirst) floating = Make<ProbeFloat>("F");
        auto* first = Make<ProbeDialog>("A");
        auto* second = Make<ProbeDialog>("B");
        engine::WeakRef<ProbeFloat> floatRef = floating;
        for (UIDialog* d :
             {static_cast<UIDialog*>(parent), static_cast<UIDialog*>(first), static_cast<UIDialog*>(second)})
            d->Show(true);
        // Signed in after the parent is shown, since Show empties the list of floating dialogs.
        parent->SignInFloatSonDialog(floating);
        floating->Show(true);
        h.Step(2);

        // One press closes A, B and the floating dialog, but P had a dialog above it when the key
        // arrived and stays. The second press finds nothing above P and closes it.
        h.Back();
        EXPECT_FALSE(first->IsShow()) << floatFirst;
        EXPECT_FALSE(second->IsShow()) << floatFirst;
        EXPECT_FALSE(floatRef) << floatFirst;
        EXPECT_TRUE(parent->IsShow()) << floatFirst;
        h.Back();
        EXPECT_FALSE(parent->IsShow()) << floatFirst;
        // The floating dialog isn't listed because closing has already destroyed it.
        for (auto* d : {parent, first, second}) engine::GameObject::Destroy(&d->gameObject());
        h.Step();
    }
}

TEST_F(DialogTest, JumpShowsTheTargetBeforeHidingWithoutTheCloseSteps) {
    auto* dialog = Make<ProbeDialog>("D");
    auto* target = Make<ProbeDialog>("T");
    dialog->Show(true);
    h.Step(2);
    Take();
    // Attached after the dialog is up, so that no callback has been used and each line below stems
    // from the jump.
    RecordCallbacks(*dialog);
    dialog->afterJumpToCallback = [dialog] { Record(*dialog, "afterJumpToCallback"); };
    dialog->JumpTo(target);
    // The target is announced before the old dialog goes away, so there is no moment with neither
    // showing. Of the closing steps only the AfterClose hook runs.
    EXPECT_EQ(Take(), (Lines{"T:broadcast", "D:afterJumpToCallback", "D:AfterClose"}));
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_TRUE(target->IsShow());
    // A callback that has run is cleared, so one that is still set was not called.
    EXPECT_TRUE(dialog->beforeCloseCallback) << "a jump runs no close callback";
}

TEST_F(DialogTest, FloatingJumpClosesTheSiblingsThenJumpsTheDialogBelow) {
    auto* parent = Make<ProbeDialog>("P");
    auto* target = Make<ProbeDialog>("T");
    auto* sibling = Make<ProbeFloat>("G");
    auto* jumper = Make<ProbeFloat>("F");
    auto* last = Make<ProbeFloat>("H");
    // Only the jumper gets a clip, so its closing takes time while its siblings' does not.
    jumper->anims = {Player(*jumper, "A")};
    parent->Show(true);
    // The jumper stands between its siblings in the list, so closing them has to work on both
    // sides of it.
    for (UIFloatDialog* f : {static_cast<UIFloatDialog*>(sibling), static_cast<UIFloatDialog*>(jumper),
                             static_cast<UIFloatDialog*>(last)}) {
        parent->SignInFloatSonDialog(f);
        f->Show(true);
    }
    h.Step(2);
    Take();
    engine::WeakRef<ProbeFloat> siblingRef = sibling, jumperRef = jumper, lastRef = last;

    jumper->JumpTo(target);
    ASSERT_EQ(parent->GetFloatSonDialog().size(), 1u) << "the siblings closed at once";
    EXPECT_EQ(parent->GetFloatSonDialog().front().get(), jumper);
    // The dialog below waits for the jumper's clip to end and only then jumps to the target
    // itself.
    EXPECT_TRUE(parent->IsShow());
    h.RunSeconds(0.3);
    EXPECT_FALSE(siblingRef);
    EXPECT_FALSE(jumperRef);
    EXPECT_FALSE(lastRef);
    EXPECT_TRUE(target->IsShow());
    EXPECT_FALSE(parent->IsShow());
    EXPECT_TRUE(parent->GetFloatSonDialog().empty());
}

TEST_F(DialogTest, KitDialogPassesItsStatesWithinOneCall) {
    using VantorSDK::ReadyState;
    auto* dialog = Make<ProbeKitDialog>("K");
    RecordCallbacks(*dialog);
    // The second round proves that these callbacks are kept, whereas the other dialog type drops
    // each after one use.
    for (int round = 0; round < 2; ++round) {
        dialog->Show();
        EXPECT_EQ(dialog->state, ReadyState::IDLE);
        EXPECT_TRUE(dialog->GetDialogActiveSelf());
        dialog->Close();
        EXPECT_EQ(dialog->state, ReadyState::IDLE);
        EXPECT_FALSE(dialog->GetDialogActiveSelf());
        // No frame passes between Show and Close, so the whole sequence runs inside the calls. The
        // first callback sees the object still hidden, and the closing pairs differ from the other
        // dialog type: here the After hooks come before their callbacks.
        EXPECT_EQ(Take(),
                  (Lines{"K:beforeShowCallback(hidden)", "K:BeforeShow", "K:AfterShow", "K:afterShowCallback",
                         "K:beforeCloseCallback", "K:BeforeClose", "K:AfterClose", "K:afterCloseCallback"}))
            << "callbacks stay set, round " << round;
    }

    dialog->Show();
    h.Step();
    // The false argument leaves the change pending, so the object stays active until the next
    // frame handles it, after which the state is back to idle.
    dialog->ChangeReadyState(ReadyState::HIDDEN, false);
    EXPECT_TRUE(dialog->GetDialogActiveSelf()) << "acted on in the next frame";
    h.Step();
    EXPECT_FALSE(dialog->GetDialogActiveSelf());
    EXPECT_EQ(dialog->state, ReadyState::IDLE);
}
