#pragma once
/// AllyMinionGuideManager: the weapon guide of the unit screen: a first page that names the three
/// kinds of weapon, and one page for each that tells what it hits and how it hurts.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <array>

namespace upgrades {

class AllyMinionGuideManager : public engine::Component {
public:
    enum class ProjType { Bullet = 0, Bomb = 1, Air = 2, None = 3 };

    static void Describe(engine::Type<AllyMinionGuideManager>& type) {
        using M = AllyMinionGuideManager;
        type.Child("inforBase", &M::inforBase, "frame/body/popInforBase");
        type.Child("inforBullet", &M::inforBullet, "frame/body/popInforBullet");
        type.Child("inforBomb", &M::inforBomb, "frame/body/popInforBomb");
        type.Child("inforAAir", &M::inforAAir, "frame/body/popInforAAir");
        type.Operation("OnViewProjInfo", &M::OnViewProjInfo);
        type.Operation("OnOpenGuide", &M::OnOpenGuide);
        type.Operation("OnBackToBase", &M::OnBackToBase);
        type.Operation("OnCloseGuide", &M::OnCloseGuide);
    }

    engine::Ref<engine::Object> inforBase, inforBullet, inforBomb, inforAAir;
    int activeInforGOIdx = -1;

    void OnViewProjInfo(int idx);
    /// The guide button: the guide opens on its first page.
    void OnOpenGuide();
    void OnBackToBase();
    void OnCloseGuide();

private:
    engine::Object* Page(int idx) const;
};

} // namespace upgrades
