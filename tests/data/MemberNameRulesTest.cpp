// The tutorial and the attendance calendar sort their members by hand; the member names carry the
// same sorting in their markers. Every member is run through the name rule here, in both name
// sets, so a member added or renamed on one side only fails at once.
#include "economy/attendance/AttendanceRules.h"
#include "tutorial/TutorialFlowKind.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Without(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
    return text;
}

// A step over the lobby carries the lobby marker; a gift step carries the gift marker without the
// modal one, and the rest of its name is the gift's kind.
struct StepMarkers {
    const char* lobby;
    const char* gift;
    const char* modal;
};

} // namespace

TEST(MemberNameRules, TutorialStepKindsFollowTheMarkersOfEitherNameSet) {
    using tutorial::TutorialFlowKind;
    for (auto& m : EnumInfo<FlowTypeEnumData>::Members()) {
        auto flow = static_cast<FlowTypeEnumData>(m.value);
        for (auto [name, markers] :
             {std::pair{std::string(m.korean), StepMarkers{"로비_", "보상", "모달"}},
              std::pair{std::string(m.name), StepMarkers{"Lobby_", "Reward", "Modal"}}}) {
            ASSERT_FALSE(name.empty()) << m.name;
            EXPECT_EQ(TutorialFlowKind::IsLobbyStep(flow), Has(name, markers.lobby)) << name;
            std::optional<TutorialRewardTypeEnumData> gift;
            if (Has(name, markers.gift) && !Has(name, markers.modal)) {
                gift = ParseEnum<TutorialRewardTypeEnumData>(Without(name, markers.gift));
                EXPECT_TRUE(gift) << name << " names no gift";
            }
            EXPECT_EQ(TutorialFlowKind::RewardKind(flow), gift) << name;
        }
    }
    EXPECT_EQ(TutorialFlowKind::RewardKind(FlowTypeEnumData::AdCoinReward),
              TutorialRewardTypeEnumData::AdCoin);
    EXPECT_FALSE(TutorialFlowKind::RewardKind(FlowTypeEnumData::Reward2InterimResultModal));
}

TEST(MemberNameRules, AttendanceBoxesFollowTheirKoreanNames) {
    namespace att = economy::attendance;
    for (auto& m : EnumInfo<AttendancRewardTypeEnumData>::Members()) {
        auto kind = static_cast<AttendancRewardTypeEnumData>(m.value);
        std::string_view name = m.korean;
        ASSERT_FALSE(name.empty()) << m.name;
        bool drawn = Has(name, "커맨더") || Has(name, "아군부대");
        EXPECT_EQ(att::IsRandomKind(kind), drawn) << name;
        EXPECT_EQ(att::IsCommanderKind(kind), m.value >= 5 && m.value <= 7) << name;
        int level = 0;
        for (int digit : {1, 2, 3})
            if (!level && Has(name, std::to_string(digit))) level = digit;
        EXPECT_EQ(att::KindLevel(kind), drawn ? level : 0) << name;
    }
    EXPECT_FALSE(att::IsRandomKind(AttendancRewardTypeEnumData::AdItem));
}
