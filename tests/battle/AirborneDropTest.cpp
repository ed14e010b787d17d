// The airborne call's show hands the company's figure back whatever happens to the show.
#include "battle/camera/AirborneDrop.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

struct Rig {
    engine::Object& rig = engine::World::Get().Create("rig");
    engine::Object& legs = engine::World::Get().Create("leg_front", &rig);
    engine::Object& torso = engine::World::Get().Create("torso", &rig);
    engine::Object& show = engine::World::Get().Create("airdrop", &rig);
    battle::AirborneDrop& drop = show.Add<battle::AirborneDrop>();
    bool FigureShown() const { return legs.ActiveSelf() && torso.ActiveSelf(); }
};

TEST(AirborneDrop, TheFigureWaitsForTheLandingAndComesBackIfTheShowIsCut) {
    Rig r;
    r.show.SetActive(false);
    r.drop.Play();
    EXPECT_TRUE(r.show.ActiveSelf());
    EXPECT_FALSE(r.legs.ActiveSelf());
    EXPECT_FALSE(r.torso.ActiveSelf());
    r.drop.OnLanded();
    EXPECT_TRUE(r.FigureShown());
    r.drop.OnDropEnd();
    EXPECT_FALSE(r.show.ActiveSelf());
    EXPECT_TRUE(r.FigureShown());

    // The company falls (or leaves the pool) before it lands: its next life shows a figure.
    r.drop.Play();
    ASSERT_FALSE(r.FigureShown());
    r.rig.SetActive(false);
    EXPECT_TRUE(r.FigureShown());
}

} // namespace
