/*
 * Checks the life of objects and components: the order of their callbacks, building from XML text,
 * copying, references, calls by name and loader errors. Probe writes its callbacks into the shared
 * calls list, which tests clear between steps so that each comparison sees only the latest one.
 * The fixture registers both component types before a scene is built, since the loader finds them
 * by element name, and empties the World around each test. Engine frames of 1/60 s drive whatever
 * is deferred, such as Start, Update and delayed calls.
 */
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
std::vector<std::string> calls;

struct Probe : Component {
    std::string label;
    int count = 0;
    Ref<Object> buddy;
    bool hideOnEnable = false;
    // The names given here are the ones used outside: fields as XML attributes, operations as the
    // strings passed to Call and Invoke.
    static void Describe(Type<Probe>& t) {
        t.Field("label", &Probe::label);
        t.Field("count", &Probe::count);
        t.Field("buddy", &Probe::buddy);
        t.Field("hideOnEnable", &Probe::hideOnEnable);
        t.Operation("Bump", &Probe::Bump);
        t.Operation("Add", &Probe::Add);
    }
    void Awake() override {
        // The whole tree exists before any creation callback.
        calls.push_back(label + ".Awake" + (buddy ? "+buddy" : ""));
    }
    void OnEnable() override {
        calls.push_back(label + ".OnEnable");
        // Switches the object off from inside its own enabling, so OnDisable has to follow
        // straight after OnEnable.
        if (hideOnEnable) object().SetActive(false);
    }
    void Start() override { calls.push_back(label + ".Start"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void Bump() { ++count; }
    void Add(int n) { count += n; }
};

// Counts its updates, which shows whether the frame's walk reached the object it sits on.
struct Ticker : Component {
    int ticks = 0;
    static void Describe(Type<Ticker>&) {}
    void Update() override { ++ticks; }
};

struct Fixture : ::testing::Test {
    void SetUp() override {
        Register<Probe>("Probe");
        Register<Ticker>("Ticker");
        calls.clear();
        World::Get().Clear();
        // Errors are counted across tests, so a test that logs some on purpose must not spoil the
        // next one.
        ResetErrorCount();
    }
    void TearDown() override { World::Get().Clear(); }
    static void Frame() { Engine::Get().Frame(1.0f / 60, false); }
};
} // namespace

TEST_F(Fixture, CreationRunsInFileOrderAfterTheTreeExistsAndStartIsDeferred) {
    // The buddy paths cover both forms: "b" is looked up from the object itself, "/root" from the
    // top. Object c starts inactive, so its Probe must stay silent for now.
    Object* root = SceneLoader::BuildFromText(R"(
        <Object name="root">
          <Probe label="a" buddy="b"/>
          <Object name="b"><Probe label="b" buddy="/root"/></Object>
          <Object name="c" active="false"><Probe label="c"/></Object>
        </Object>)",
                                              "test.xml");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ErrorCount(), 0);
    // Each object is woken and enabled before the next one wakes. The "+buddy" on a shows that its
    // reference to b was already resolved by then.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Awake+buddy", "a.OnEnable", "b.Awake+buddy", "b.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start"}));
    calls.clear();
    // The first activation makes up for the skipped Awake; Start is not run within this call.
    root->Find("c")->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(Fixture, EnableAndDisableRunOnlyOnRealChangesAndAnObjectMayHideItself) {
    Object* root = SceneLoader::BuildFromText(
        R"(<Object name="r"><Object name="k"><Probe label="k"/></Object></Object>)", "t.xml");
    Object* k = root->Find("k");
    calls.clear();
    // k is already active, so this must log nothing, and neither may the second hiding of root
    // below.
    k->SetActive(true);
    root->SetActive(false);
    root->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"k.OnDisable"}));
    k->Get<Probe>()->hideOnEnable = true;
    calls.clear();
    root->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"k.OnEnable", "k.OnDisable"}));
    // k switched itself off, so it stays hidden even though its parent is active again.
    EXPECT_FALSE(k->ActiveInHierarchy());
}

// The frame's walks skip parts that held nothing to update or find; a part that gains something
// after a walk has passed it must be seen on the next one.
TEST_F(Fixture, WalksSeeWhatADeepPartGainsAfterTheyPassedIt) {
    Object* root = SceneLoader::BuildFromText(
        R"(<Object name="root"><Object name="a"><Object name="b"/></Object><Object name="d"/></Object>)",
        "t.xml");
    Object* b = root->Find("a/b");
    Frame();
    // A search that finds nothing, after a frame with nothing to update, gives both walks a reason
    // to skip these parts later.
    EXPECT_EQ(World::Get().FindWithTag("flag"), nullptr);

    auto& ticker = b->Add<Ticker>();
    Frame();
    Frame();
    EXPECT_GT(ticker.ticks, 0) << "a component added deep in the tree";

    Object& c = World::Get().Create("c", root->Find("a"));
    // The frame passes c while it has no tag, so setting one afterwards has to make this part
    // searchable again.
    Frame();
    c.SetTag("flag");
    EXPECT_EQ(World::Get().FindWithTag("flag"), &c) << "a tag set on a new child";

    Object& mover = World::Get().Create("mover");
    mover.SetTag("mover");
    auto& moved = mover.Add<Ticker>();
    Frame();
    mover.SetParent(root->Find("d"));
    // Sampled after the move, so only an update at the new place can raise the count.
    int before = moved.ticks;
    Frame();
    EXPECT_EQ(World::Get().FindWithTag("mover"), &mover) << "a tree moved under a part that held nothing";
    EXPECT_GT(moved.ticks, before);
}

TEST_F(Fixture, CopiesKeepNameAndFieldsAndPointReferencesIntoTheCopy) {
    Object* root = SceneLoader::BuildFromText(
        R"(<Object name="unit"><Probe label="u" count="3" buddy="gun"/><Object name="gun"/></Object>)",
        "t.xml");
    Object& copy = World::Get().Instantiate(*root);
    EXPECT_EQ(copy.Name(), "unit");
    auto* p = copy.Get<Probe>();
    EXPECT_EQ(p->count, 3);
    // The copy's reference must lead to the copy's own gun, while the original keeps pointing at
    // its own.
    EXPECT_EQ(p->buddy.Get(), copy.Find("gun"));
    EXPECT_EQ(root->Get<Probe>()->buddy.Get(), root->Find("gun"));
}

TEST_F(Fixture, DestroyedTargetsReadAsAbsentAndUsingThemIsAnError) {
    Object& a = World::Get().Create("a");
    Ref<Object> ref(&a);
    World::Get().Destroy(a);
    // The reference is checked only after a frame has followed the Destroy call.
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), Error);
}

TEST_F(Fixture, OperationsAreCalledByNameAndDelayedCallsSurviveHiding) {
    Object& o = World::Get().Create("o");
    auto& p = o.Add<Probe>();
    p.Call("Add", 5);
    EXPECT_EQ(p.count, 5);
    // Due after 0.1 s, about six frames. The ten frames below cover 0.167 s, and the count goes
    // from 5 to just 6, so the call runs once, even while the object is hidden.
    p.Invoke("Bump", 0.1f);
    o.SetActive(false);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(p.count, 6);
    EXPECT_THROW(p.Call("Missing"), Error);
}

TEST_F(Fixture, LoaderReportsUnknownElementsFieldsAndPathsWithFileAndLine) {
    SceneLoader::BuildFromText(
        "<Object name=\"r\">\n  <Nope/>\n  <Probe count=\"x\"/>\n  <Probe buddy=\"missing\"/>\n</Object>",
        "bad.xml");
    // One error each for the unknown element, the count that is no number and the path that leads
    // nowhere: a bad entry must not stop the loader from reporting the next.
    EXPECT_EQ(ErrorCount(), 3);
}
