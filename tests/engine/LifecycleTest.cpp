/*
 * Checks when the engine calls a behaviour's hooks and how objects are activated, destroyed, kept
 * over scene loads, found and reparented. Recorder components write each hook they receive into
 * the log of the running test, reached through the global journal pointer. The tests step a
 * GameHarness frame by frame and compare the log, clearing it between phases so that each
 * comparison covers one phase only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/GameObject.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// AddComponent creates the Recorder itself and takes no arguments here, so the log has to reach it
// through a global. It is set only between SetUp and TearDown.
std::vector<std::string>* journal = nullptr;

struct Recorder : Behaviour {
    std::string tag;
    // Dereferences journal unchecked, so a hook may run only while the fixture is set up. Each
    // test keeps its harness as a local, which is destroyed before TearDown clears the pointer.
    void Note(const char* what) { journal->push_back(tag + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    Recorder* Make(GameObject* parent, const char* tag) {
        auto* go = GameObject::Create(tag, parent);
        auto* r = go->AddComponent<Recorder>();
        r->tag = tag;
        return r;
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameHarness h;
    Make(nullptr, "a");
    EXPECT_EQ(log, (std::vector<std::string>{":Awake",
                                             ":OnEnable"}));  // during AddComponent, before the tag was set
    log.clear();
    h.Step();
    // 1/60 s per frame, 50 Hz fixed steps: the first frame has no fixed step due yet.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    log.clear();
    // Two frames make 0.033 s, which passes the 0.02 s mark once and stays below 0.04 s, so
    // exactly one FixedUpdate runs, ahead of Update.
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
    GameHarness h;
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // Under an inactive parent AddComponent does not call Awake, so by the time it runs the tag is
    // set and the entry reads "child:Awake", not ":Awake".
    Make(parent, "child");
    h.Step();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"child:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameHarness h;
    auto* r = Make(nullptr, "a");
    WeakRef<Recorder> ref(r);
    h.Step();
    log.clear();
    GameObject::Destroy(&r->gameObject());
    EXPECT_TRUE(ref);
    EXPECT_TRUE(log.empty());
    // The next frame removes the object without giving it another Update: the log holds just the
    // two teardown hooks.
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, ClosingTheWindowPausesThenQuits) {
    GameHarness h;
    Make(nullptr, "a");
    h.Step();
    log.clear();
    h.Quit();
    // Quitting may still run frame hooks. The suffix matches FixedUpdate, Update and LateUpdate
    // alike, which leaves only the order of the shutdown hooks to compare.
    std::erase_if(log, [](const std::string& s) { return s.ends_with("Update"); });
    EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "a:Quit", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
    GameHarness::Options o;
    o.registerScenes = [](SceneManager& s) {
        s.Register("One", [](Scene&) { GameObject::Create("inOne"); });
        s.Register("Two", [](Scene&) { GameObject::Create("inTwo"); });
    };
    o.firstScene = "One";
    GameHarness h(o);
    auto* kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept);
    WeakRef<GameObject> inOne(h.engine().scenes().activeScene().FindRoot("inOne"));
    ASSERT_TRUE(inOne);
    auto op = h.engine().scenes().LoadSceneAsync("Two");
    // Holding activation back stops progress at 0.9 and keeps the old scene alive, however many
    // frames pass. Once it is allowed, a single step swaps the scenes.
    op->allowSceneActivation = false;
    h.Step(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(inOne);
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(inOne);
    EXPECT_NE(h.engine().scenes().activeScene().FindRoot("inTwo"), nullptr);
    EXPECT_EQ(h.engine().scenes().persistentScene().FindRoot("kept"), kept);
}

TEST_F(LifecycleTest, FindsByPathAndType) {
    GameHarness h;
    auto* root = GameObject::Create("root");
    auto* panel = GameObject::Create("Panel", root);
    auto* ok = GameObject::Create("Ok", panel);
    ok->AddComponent<Recorder>();
    EXPECT_EQ(root->Find("Panel/Ok"), ok);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ok->GetComponent<Recorder>());
    EXPECT_EQ(h.engine().FindObjectsOfType<Recorder>().size(), 1u);
    panel->SetActive(false);
    // Deactivating the panel is enough to hide the Recorder on its child from the search, as
    // objects under an inactive parent are left out.
    EXPECT_TRUE(h.engine().FindObjectsOfType<Recorder>().empty());
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionWhenAsked) {
    GameHarness h;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform().SetLocalPosition({100, 50});
    b->transform().SetLocalPosition({10, 10});
    // With true the world position stays and the local one is recomputed: 10 - 100 = -90 on x.
    b->SetParent(a, true);
    EXPECT_FLOAT_EQ(b->transform().position().x, 10);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, -90);
    EXPECT_EQ(a->GetChild(0), b);
}

}  // namespace
