#pragma once
/// TutorialFlowKind: what kind of step a flow type is, which decides how the step engine shows it
/// and which press it answers: lobby steps point at the lobby's own controls, reward steps carry
/// a gift box, hold steps close on a held confirm, and the skill step fires a skill once.

#include "data/Enums.h"

#include <optional>

namespace tutorial {

struct TutorialFlowKind {
    using F = data::FlowTypeEnumData;

    static bool IsLobbyStep(F f) {
        return f == F::Lobby_ShowBattleStart || f == F::Lobby_ShowUnitUpgrade ||
               f == F::Lobby_ShowCommanderUpgrade;
    }
    static bool IsHoldStep(F f) {
        switch (f) {
        case F::ManaInfoModal:
        case F::FoodInfoModal:
        case F::VictoryAdCoinModal:
        case F::UnitInfoModal:
        case F::ItemMixInfoModal:
        case F::AirborneCallInfoModal:
        case F::TacticsUpgradeInfoModal:
        case F::SkillSelectInfoModal:
            return true;
        default:
            return false;
        }
    }
    static bool IsSkillPress(F f) { return f == F::CommanderSkillActivate; }
    static std::optional<data::TutorialRewardTypeEnumData> RewardKind(F f) {
        using R = data::TutorialRewardTypeEnumData;
        switch (f) {
        case F::GoldReward:
            return R::Gold;
        case F::AllyMinionLv1ItemReward:
            return R::AllyMinionLv1Item;
        case F::AdCoinReward:
            return R::AdCoin;
        case F::AllyCommanderLv1ItemReward:
            return R::AllyCommanderLv1Item;
        case F::RubyReward:
            return R::Ruby;
        default:
            return std::nullopt;
        }
    }
};

} // namespace tutorial
