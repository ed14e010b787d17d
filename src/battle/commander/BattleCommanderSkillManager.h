#pragma once
/// BattleCommanderSkillManager: the battle's catalogue of the commander's equipped skills (their
/// ids, costs and cool-downs, and the pooled objects each hands out), filled while the battle
/// sets up its pools, and the hand-out of one skill object when a clip calls for it.

#include "battle/pools/ObjectPool.h"
#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace battle {

class BattleCommanderSkillManager : public engine::Component {
public:
    /// One equipped skill's cost and cool-down state, shared with its button.
    struct SkillData {
        bool isCooling = false;
        float time = 0;
        float mana = 0;
    };
    using Type = data::SkillTypeEnumData;
    using PoolList = ObjectPool::List;

    static void Describe(engine::Type<BattleCommanderSkillManager>& type);
    static inline engine::Ref<BattleCommanderSkillManager> instance;

    std::map<Type, int> skillIDDict;
    /// Points at the battle's pool list of the skill's objects once that pool exists.
    std::map<Type, PoolList*> bulletTypeDict;
    std::map<Type, std::shared_ptr<SkillData>> skillData;

    void Awake() override;

    /// Enters an equipped skill; a type entered again replaces the earlier entry.
    void Register(Type type, int skillId, float coolTime, float mana);
    /// Waits, a frame at a time, until the pool map holds the name, then remembers its list.
    engine::Routine CoWaitSetBullet(Type type, std::map<std::string, PoolList>* pools, std::string name);
    /// Switches on one free object of the skill (a copy of the last when all are busy).
    engine::Object* OnSkillBulletGen(Type type);
};

} // namespace battle
