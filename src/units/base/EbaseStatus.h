#pragma once
/// EbaseStatus: receives the enemy base's clip events: the end of the damage shake, the start of
/// the spawn alarm and the removal of the alarm box.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace units {

class EbaseStatus : public engine::Component {
public:
    static void Describe(engine::Type<EbaseStatus>& type) {
        type.Operation("EndDamage", &EbaseStatus::EndDamage);
        type.Operation("StartCallEnemy", &EbaseStatus::StartCallEnemy);
        type.Operation("DestoryCallEnemy", &EbaseStatus::DestoryCallEnemy);
    }

    float waitAlarm = -1; // the alarm clip's length; below 0 when the box has no such clip
    engine::RoutineHandle coEndCallEnemy;

    void Start() override;
    void EndDamage();
    void StartCallEnemy();
    void DestoryCallEnemy();

private:
    engine::Routine CoEndCallEnemy();
};

} // namespace units
