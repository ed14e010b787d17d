#include "engine/Engine.h"
#include "engine/contacts/BoxCollider.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/contacts/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records every contact its object hears of; may hide its object when touched.
struct Listener : Component {
    std::vector<std::string> heard;
    std::vector<Rect> bounds;
    bool hideOnTouch = false;
    void OnTriggerEnter(const Contact& contact) override {
        heard.push_back(contact.other->Name() + ":" + contact.other->Tag());
        bounds.push_back(contact.otherBounds);
        if (hideOnTouch) object().SetActive(false);
    }
};

struct Contacts : ::testing::Test {
    void SetUp() override { RegisterContactComponents(); }
    void TearDown() override { EXPECT_EQ(ErrorCount(), 0); }

    Listener& Box(const std::string& name, Vec3 at, Vec2 size = {1, 1}, std::string tag = "") {
        Object& o = World::Get().Create(name);
        o.SetTag(std::move(tag));
        o.transform.SetLocalPosition(at);
        o.Add<BoxCollider>().size = size;
        return o.Add<Listener>();
    }
    void Step() { ContactSystem::Get().Step(); }
};

TEST_F(Contacts, EnterReachesBothPartiesOnceAndOnlyWhenBothAxesOverlap) {
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {3, 0, 0}, {1, 1}, "enemy");
    auto& above = Box("above", {0.5f, 3, 0}); // overlaps a in x only
    Step();
    EXPECT_TRUE(a.heard.empty());
    b.transform().SetLocalPosition({0.5f, 0, 0});
    Step();
    Step();
    EXPECT_EQ(a.heard, std::vector<std::string>{"b:enemy"});
    EXPECT_EQ(b.heard, std::vector<std::string>{"a:"});
    EXPECT_TRUE(above.heard.empty());
    EXPECT_EQ(b.bounds[0], (Rect{-0.5f, -0.5f, 1, 1}));
    // Apart and back together is a new contact.
    b.transform().SetLocalPosition({5, 0, 0});
    Step();
    b.transform().SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(a.heard.size(), 2u);
}

TEST_F(Contacts, RunsInTheFixedStepAfterTheCallbacks) {
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {0.5f, 0, 0});
    Time::Reset();
    for (int i = 0; i < 3 && a.heard.empty(); ++i)
        Engine::Get().Frame(Time::kFixedStep * 1.01f, false);
    EXPECT_EQ(a.heard.size(), 1u);
    EXPECT_EQ(b.heard.size(), 1u);
}

TEST_F(Contacts, TheSecondPartyHearsEvenIfTheFirstHidesItself) {
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {0.5f, 0, 0});
    auto& c = Box("c", {-0.5f, 0, 0});
    a.hideOnTouch = true;
    b.hideOnTouch = true;
    c.hideOnTouch = true;
    Step();
    // The sweep meets c-a before a-b. c hides itself in its callback, yet a still hears of c;
    // a hides too, so its waiting pair with b is dropped.
    EXPECT_EQ(c.heard, std::vector<std::string>{"a:"});
    EXPECT_EQ(a.heard, std::vector<std::string>{"c:"});
    EXPECT_TRUE(b.heard.empty());
}

TEST_F(Contacts, ShowingAnOverlappingColliderAgainIsAFreshEnter) {
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {0.5f, 0, 0});
    Step();
    b.object().SetActive(false);
    b.object().SetActive(true); // within one step: still a new contact
    Step();
    EXPECT_EQ(a.heard.size(), 2u);
    b.object().Get<BoxCollider>()->SetEnabled(false);
    Step();
    b.object().Get<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(a.heard.size(), 3u);
    EXPECT_EQ(b.heard.size(), 3u);
}

TEST_F(Contacts, AChildColliderReportsItsOwnObjectTagAndBounds) {
    auto& a = Box("a", {0, 0, 0});
    Object& unit = World::Get().Create("unit");
    unit.SetTag("allyGround");
    unit.transform.SetLocalPosition({10, 0, 0});
    Object& hit = World::Get().Create("hitBox", &unit);
    hit.SetTag("allyHit");
    hit.transform.SetLocalPosition({0, 1, 0});
    hit.transform.SetLocalScale({2, 2});
    auto& box = hit.Add<BoxCollider>();
    box.offset = {0.25f, 0};
    auto& child = hit.Add<Listener>();
    auto& parent = unit.Add<Listener>();
    unit.transform.SetLocalPosition({-0.5f, 0, 0});
    Step();
    EXPECT_EQ(a.heard, std::vector<std::string>{"hitBox:allyHit"});
    EXPECT_EQ(a.bounds[0], (Rect{-1.0f, 0, 2, 2}));
    EXPECT_EQ(child.heard, std::vector<std::string>{"a:"});
    EXPECT_TRUE(parent.heard.empty());
}

TEST_F(Contacts, DeclaredTagsNeverTouch) {
    ContactSystem::Get().IgnoreTags("bullet", "enemyBullet");
    ContactSystem::Get().IgnoreTags("bullet", "bullet");
    auto& shot = Box("shot", {0, 0, 0}, {1, 1}, "bullet");
    auto& other = Box("other", {0.2f, 0, 0}, {1, 1}, "bullet");
    auto& enemyShot = Box("enemyShot", {-0.2f, 0, 0}, {1, 1}, "enemyBullet");
    auto& enemy = Box("enemy", {0.1f, 0, 0}, {1, 1}, "enemy");
    Step();
    EXPECT_EQ(shot.heard, std::vector<std::string>{"enemy:enemy"});
    EXPECT_EQ(other.heard, std::vector<std::string>{"enemy:enemy"});
    EXPECT_EQ(enemyShot.heard, std::vector<std::string>{"enemy:enemy"});
    EXPECT_EQ(enemy.heard.size(), 3u);
}

// Marks the one object of a rank that still hears its own rank.
struct Chief : Component {};

TEST_F(Contacts, AnObjectMarkedToHearIgnoredTagsStillMeetsThem) {
    ContactSystem::Get().IgnoreTags("rank", "rank");
    ContactSystem::Get().HearIgnoredTags(TypeOf<Chief>());
    auto& a = Box("a", {0, 0, 0}, {1, 1}, "rank");
    auto& b = Box("b", {0.1f, 0, 0}, {1, 1}, "rank");
    auto& chief = Box("chief", {0.2f, 0, 0}, {1, 1}, "rank");
    chief.object().Add<Chief>();
    auto& c = Box("c", {0.3f, 0, 0}, {1, 1}, "rank");
    auto& foe = Box("foe", {0.4f, 0, 0}, {1, 1}, "foe");
    // A plain body of the rank, heard by nobody but the chief; and one far off.
    Object& body = World::Get().Create("body");
    body.SetTag("rank");
    body.transform.SetLocalPosition({0.5f, 0, 0});
    body.Add<BoxCollider>().size = {1, 1};
    Box("far", {5, 0, 0}, {1, 1}, "rank").object().Add<Chief>();
    Step();
    for (auto* member : {&a, &b, &c})
        EXPECT_EQ(member->heard, (std::vector<std::string>{"chief:rank", "foe:foe"}))
            << member->object().Name();
    EXPECT_EQ(chief.heard, (std::vector<std::string>{"a:rank", "b:rank", "c:rank", "foe:foe", "body:rank"}));
    EXPECT_EQ(foe.heard.size(), 5u); // the foe meets the whole rank, as ever
}

TEST_F(Contacts, ACrowdedLaneStaysCheap) {
    // 2,000 boxes along a lane, each touching only its two neighbours: the sweep compares a few
    // pairs per box, where an all-pairs test would compare two million.
    for (int i = 0; i < 2000; ++i)
        Box("u" + std::to_string(i), {static_cast<float>(i) * 0.6f, static_cast<float>(i % 3) * 0.1f, 0});
    Step();
    EXPECT_LT(ContactSystem::Get().LastPairTests(), 2000 * 3);
    EXPECT_GE(ContactSystem::Get().LastPairTests(), 1999);
}

} // namespace
