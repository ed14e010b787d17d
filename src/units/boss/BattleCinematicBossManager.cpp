/*
 * Stages the change from the fight against the base to the boss fight, and later the boss's cut
 * scene. Awake gathers scene objects and CoStart learns the stage's boss ahead of need.
 * CoStartCinematic then leads the entrance: it stops the clock, starts the gauge filling and the
 * boss loading side by side, and resumes when CoSetBossInfo raises isAppear. Units are moved along
 * only if SetBossUnitMove registered them before the boss starts loading. OnCutScene and
 * EndCutScene frame the cut scene, and FinishCutScene is the shared way back for a played and a
 * failed one.
 */
#include "units/boss/BattleCinematicBossManager.h"

#include "battle/camera/BattleCameraManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/pools/ObjectPool.h"
#include "common/AddressablesManager.h"
#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "shell/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "units/base/EbaseManager.h"
#include "units/boss/BattleBossManager.h"
#include "units/boss/BossRules.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/minions/AllyMinionMedicBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"

#include <memory>

namespace units {

using battle::BattleManager;
using battle::PlayerManager;
using data::GlobalState;

namespace {
void FadeBgm(data::BGMKeyEnumData key) {
    if (shell::AudioManager::instance) shell::AudioManager::instance->BGMFadeInOutSound(key);
}
BattleManager* Bm() {
    return BattleManager::instance.Get();
}
battle::BattleControllerManager* Hud() {
    return battle::BattleControllerManager::instance.Get();
}
engine::Object* MainCameraObject() {
    engine::render::Camera* camera = engine::render::Camera::Main();
    return camera ? &camera->object() : nullptr;
}
void Show(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
// How often the gauge rises by one while the boss is loaded and walks in.
constexpr float kFillStep = 0.03f;
} // namespace

void BattleCinematicBossManager::Awake() {
    engine::ClaimInstance(instance, this);
    auto& world = engine::World::Get();
    meteo = object().Find("Meteo");
    dim = object().Find("WorldDim");
    bossBox = object().Find("BossBox");
    if (!bossBox) bossBox = object().Find("BossBox-QZX");
    if (bossBox) {
        battlePos.bossPos.gen = bossBox->Find("Position/GenPos");
        battlePos.bossPos.appear = bossBox->Find("Position/AppearPos");
    }
    battlePos.player = object().Find("PlayerPos");
    battlePos.appearCamera = object().Find("AppearCameraPos");
    battlePos.allyUnit = object().Find("AllyUnitPos");
    cutBox = object().Find("CutBox");
    battleFieldBg = world.Find("battleBG");
    touchPrevention = world.Find("BossScreen/Contents/TouchPrevention");
    cutSceneBox = world.Find("BossScreen/Contents/CutSceneBox");
    bossAlarm = world.Find("BossScreen/Screen/bossEvent");
}

void BattleCinematicBossManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void BattleCinematicBossManager::Start() {
    StartRoutine(CoStart());
}

engine::Routine BattleCinematicBossManager::CoStart() {
    // A stageId of -1 marks a stage not yet set, and the row lookup below needs a real id.
    co_await engine::Until([] { return Bm() && Bm()->stageId != -1; });
    if (PlayerManager* commander = PlayerManager::instance.Get(); commander && battlePos.player) {
        auto c = commander->transform().Position();
        battlePos.player->transform.SetPosition({battlePos.player->transform.Position().x, c.y, c.z});
    }
    bossStatID = data::RowAt(GlobalState::stageStageDatas, Bm()->stageId, "StageStage").BossID;
    if (bossStatID >= 0) ReadBossAhead(bossStatID);
}

// The boss's pictures are large: read in one frame as it enters, they held the game still for a
// third of a second. They are read away from the frames while the base still stands.
void BattleCinematicBossManager::ReadBossAhead(int statId) {
    const auto& stat = data::RowAt(GlobalState::unitBossStatDatas, statId, "UnitBossStat");
    const auto& bossRow = data::RowAt(GlobalState::unitBossDatas, stat.BossID, "UnitBoss");
    // Both prefixes end in a separator: for a PrfName of Boss1, a bare bosses/Boss1 would also
    // match the pages of Boss10.
    std::vector<std::string> prefixes{"bosses/" + bossRow.PrfName + "/", "bosses/" + bossRow.PrfName + "_"};
    for (int phaseId : bossRow.SkillPhaseIDs)
        for (const auto& lot : boss::BuildSkillLots(
                 data::RowAt(GlobalState::unitBossPhaseDatas, phaseId, "UnitBossPhase").BossSkillIDs))
            prefixes.push_back(
                "bosses/" +
                data::RowAt(GlobalState::unitBossSkillDatas, lot.id, "UnitBossSkill").ProjectilePrefName +
                "/");
    engine::render::PrefetchPages(prefixes);
}

void BattleCinematicBossManager::StartBossCinematic() {
    isPlay = true;
    StartRoutine(CoStartCinematic());
}

engine::Routine BattleCinematicBossManager::CoStartCinematic() {
    co_await engine::NextFrame();
    BattleManager* bm = Bm();
    if (bm) bm->ProjectileAllHide();
    FadeBgm(data::BGMKeyEnumData::BossBattle);
    Show(dim, true);
    Show(touchPrevention, true);
    if (auto* hud = Hud()) hud->SetEnemyHPGage(0, true, false);
    if (EbaseManager* base = EbaseManager::instance) Show(base->ebaseBox, false);
    // The clock stands still from here until the camera has reached the commander near the end of
    // this routine.
    if (bm) bm->battleTimeState = battle::ClockState::Waiting;
    Show(meteo, true);

    if (meteo)
        for (int i = 0; i < meteo->ChildCount(); ++i) {
            // Children are waited for in turn, yet the whole wait lasts only as long as the
            // slowest: those already inactive pass at once. The ref lets a destroyed child count
            // as finished.
            engine::Ref<engine::Object> one(&meteo->Child(i));
            co_await engine::Until([one] { return !one || !one->ActiveSelf(); });
        }

    Show(bossAlarm, true);
    co_await engine::NextFrame();
    shell::AudioManager::Play(data::SFXKeyEnumData::BossBattleStart);
    // As long as the banner has clips playing on its layer: a second for its one clip.
    float bannerSeconds = bossAlarm && bossAlarm->Get<engine::Animator>() ? 1.f : 0.f;
    co_await engine::Seconds(bannerSeconds);

    PlayerManager* commander = PlayerManager::instance.Get();
    if (engine::Object* camera = MainCameraObject(); camera && battlePos.appearCamera) {
        auto z = camera->transform.Position().z;
        camera->transform.SetPosition({battlePos.appearCamera->transform.Position().x, 0, z});
    }
    if (commander && battlePos.player)
        commander->transform().SetPosition(battlePos.player->transform.Position());
    if (auto* cameraManager = battle::BattleCameraManager::instance.Get(); cameraManager && Hud())
        Hud()->SetArrowPosInHPGage(cameraManager->bgBoundLeft, cameraManager->bgBoundRight);
    if (bossStartUnitMove) bossStartUnitMove();
    Show(dim, false);
    // The handle is kept because the boss may appear before the gauge is full; the fill is then
    // stopped below.
    hpFilling = StartRoutine(CoHpFilling());
    StartRoutine(CoSetBossInfo());
    co_await engine::Until([this] { return isAppear; });

    if (hpFilling) StopRoutine(hpFilling);
    StartRoutine(CoCameraFromPlayerToMove());
    // Exact equality works because CoCameraFromPlayerToMove ends on the commander's own x; a
    // missing commander or camera ends that routine and this wait alike.
    co_await engine::Until([] {
        PlayerManager* c = PlayerManager::instance.Get();
        engine::Object* camera = MainCameraObject();
        return !c || !camera || c->transform().Position().x == camera->transform.Position().x;
    });

    if (bbm) bbm->SetForbiddenPos();
    Show(touchPrevention, false);
    isPlay = false;
    if (bm) {
        bm->isProjectileHide = false;
        bm->battleTimeState = battle::ClockState::Running;
    }
    co_await engine::NextFrame();
}

engine::Routine BattleCinematicBossManager::CoHpFilling() {
    auto* hud = Hud();
    if (!hud) co_return;
    hud->SetEnemyHPGage(100, false, true);
    // A hundred steps of 0.03 seconds make at least 3 seconds for a full gauge. The HUD is looked
    // up again after each wait because it may have gone.
    for (int shown = 0; shown < 100; ++shown) {
        co_await engine::Seconds(kFillStep);
        if (auto* h = Hud()) h->SetEnemyHPGage(1, false, false);
    }
}

engine::Routine BattleCinematicBossManager::CoSetBossInfo() {
    int statId = bossStatID;
    if (statId == -1) {
        engine::LogWarning(
            "[이 스테이지에 보스가 없습니다. 자동으로 첫번째 보스가 나오게 됩니다.] 보스 Stat ID : {}",
            statId);
        // Row 0 stands in for a stage without a boss. Its pictures were not read ahead, since
        // CoStart skips negative ids.
        statId = 0;
    }
    const auto& stat = data::RowAt(GlobalState::unitBossStatDatas, statId, "UnitBossStat");
    const auto& bossRow = data::RowAt(GlobalState::unitBossDatas, stat.BossID, "UnitBoss");
    // The list stays empty while the load runs, so its first entry signals the end, whether that
    // is the template or a failure.
    auto list = std::make_shared<std::vector<engine::Object*>>();
    if (auto* loader = common::AddressablesManager::instance.Get())
        loader->LoadTemplate(bossRow.PrfName, list);
    else if (engine::SceneLoader::HasTemplate(bossRow.PrfName))
        list->push_back(engine::SceneLoader::Template(bossRow.PrfName));
    co_await engine::Until([list] { return !list->empty(); });
    engine::Object* source = list->front();
    if (!source || source->Name() == "error") {
        // Without its boss the entrance could never end; the fallen base wins the battle instead.
        engine::LogError("the boss \"{}\" did not load; the battle is won without it", bossRow.PrfName);
        // CoStartCinematic is still waiting for isAppear, so the touch block, isPlay and the
        // hidden shots are released here instead.
        Show(touchPrevention, false);
        isPlay = false;
        if (BattleManager* bm = Bm()) bm->isProjectileHide = false;
        if (PlayerManager* commander = PlayerManager::instance.Get()) commander->Victory();
        co_return;
    }
    // The copy stays inactive until SetBoss, so ID and statID are in place before the boss looks
    // up its rows by them. SetBoss must come before ComeOut, whose routine first waits for the
    // boss to stand at the gen marker.
    engine::Object& copy = battle::ObjectPool::CopyInactive(*source, bossBox.Get());
    auto* boss = copy.Get<BattleBossManager>();
    if (!boss) boss = &copy.Add<BattleBossManager>();
    bbm = boss;
    boss->ID = bossRow.ID;
    boss->statID = statId;
    boss->bcbm = this;
    boss->SetBoss();
    boss->ComeOut();
    co_await engine::Until([this] { return !bbm || bbm->isAppear; });
    isAppear = bbm && bbm->isAppear;
}

engine::Routine BattleCinematicBossManager::CoCameraFromPlayerToMove() {
    while (true) {
        PlayerManager* commander = PlayerManager::instance.Get();
        engine::Object* camera = MainCameraObject();
        if (!commander || !camera) co_return;
        auto c = camera->transform.Position();
        // The target is read anew each frame, so the camera keeps up with a commander who moves.
        // With speed 5 and a 0.1 second frame it advances 0.5, and MoveTowards lands exactly on
        // the target when it is nearer than that.
        engine::Vec3 to{commander->transform().Position().x, 0, c.z};
        if (c.x == to.x) {
            camera->transform.SetPosition(to);
            co_return;
        }
        camera->transform.SetPosition(
            engine::MoveTowards(c, to, battlePos.speed * engine::Time::DeltaTime()));
        co_await engine::NextFrame();
    }
}

void BattleCinematicBossManager::SetBossUnitMove(engine::Object& unit) {
    bool* registered = nullptr;
    if (auto* ally = unit.Get<AllyMinionBattleManager>())
        registered = &ally->isBossFunc;
    else if (auto* officer = unit.Get<TechnicalOfficerManager>())
        registered = &officer->isBossFunc;
    // The flag sits on the unit, so registering it twice does not move it twice; objects of
    // neither kind are ignored.
    if (!registered || *registered) return;
    *registered = true;
    engine::Ref<engine::Object> ref(&unit);
    // Each registration wraps the one before: after units A, B and C, the call runs A, then B,
    // then C. The ref is checked at call time, so units that were destroyed or hidden since are
    // passed over.
    auto before = std::move(bossStartUnitMove);
    bossStartUnitMove = [this, ref, before] {
        if (before) before();
        if (ref && ref->ActiveInHierarchy()) UnitMove(*ref);
    };
}

void BattleCinematicBossManager::UnitMove(engine::Object& unit) {
    if (!battlePos.allyUnit) return;
    // Units are spread by up to 1 either side of the marker, medics and officers 6 further left:
    // for a marker at 20, those stand between 13 and 15, the rest between 19 and 21.
    float x = battlePos.allyUnit->transform.Position().x + engine::Random::Range(-1.f, 1.f);
    if (unit.Get<AllyMinionMedicBattleManager>() || unit.Get<TechnicalOfficerManager>()) x -= 6;
    auto p = unit.transform.Position();
    unit.transform.SetPosition({x, p.y, p.z});
}

// OnCutScene passes true and FinishCutScene false, so both ways out of a cut scene restore the
// overlay.
void BattleCinematicBossManager::SetCanvasCamera(bool toCamera) {
    engine::Object* canvasObject = engine::World::Get().FindWithTag("Canvas");
    auto* canvas = canvasObject ? canvasObject->Get<engine::ui::Canvas>() : nullptr;
    if (!canvas) return;
    if (toCamera) {
        canvas->renderMode = engine::ui::Canvas::RenderMode::Camera;
        canvas->camera = engine::render::Camera::Main();
    } else {
        canvas->renderMode = engine::ui::Canvas::RenderMode::Overlay;
    }
}

void BattleCinematicBossManager::OnCutScene() {
    isCutScenePlay = true;
    Show(cutSceneBox, true);
    SetCanvasCamera(true);
    StartRoutine(CoCutScene());
}

engine::Routine BattleCinematicBossManager::CoCutScene() {
    BattleBossManager* boss = BattleBossManager::instance.Get();
    const std::string name = boss ? boss->bossDataInfo.CutPrfName : std::string();
    auto list = std::make_shared<std::vector<engine::Object*>>();
    if (auto* loader = common::AddressablesManager::instance.Get())
        loader->LoadTemplate(name, list);
    else if (engine::SceneLoader::HasTemplate(name))
        list->push_back(engine::SceneLoader::Template(name));
    else
        list->push_back(nullptr);
    // A name without loader or template put a null in the list, so this wait ends and the failure
    // is handled below.
    co_await engine::Until([list] { return !list->empty(); });
    engine::Object* source = list->front();
    // The name must contain punish; any other template is treated as a failed load. Nothing on the
    // field has been hidden yet, so FinishCutScene is enough to go back.
    if (!source || source->Name() == "error" || source->Name().find("punish") == std::string::npos) {
        // A missing scene must not hold the won battle back: it is shown and paid as ever.
        engine::LogError("the boss's cut scene \"{}\" is no punishment scene; the battle goes on without it",
                         name);
        FinishCutScene();
        co_return;
    }
    engine::Object& copy = engine::World::Get().Instantiate(*source, cutBox.Get());
    cutScene = &copy;
    // A camera inside the scene takes over the main camera's viewport, so both draw to the same
    // part of the screen.
    if (engine::Object* cam = copy.Find("cam"))
        if (auto* camera = cam->Get<engine::render::Camera>())
            if (auto* main = engine::render::Camera::Main()) camera->viewport = main->viewport;
    // Of all that is hidden from here on, FinishCutScene shows only battleFieldBg again.
    if (PlayerManager* commander = PlayerManager::instance.Get()) commander->object().SetActive(false);
    if (BattleManager* bm = Bm()) {
        Show(bm->allyPoolBox, false);
        Show(bm->enemyPoolBox, false);
    }
    if (boss) boss->object().SetActive(false);
    if (EbaseManager* base = EbaseManager::instance) base->object().SetActive(false);
    Show(battleFieldBg, false);
    FadeBgm(data::BGMKeyEnumData::BossPunishment);
    // Switched on last, once the field is hidden; its clip's events lead back to EndCutScene
    // through BattleBossCutManager.
    copy.SetActive(true);
}

void BattleCinematicBossManager::EndCutScene() {
    StartRoutine(CoEndCutScene());
}

engine::Routine BattleCinematicBossManager::CoEndCutScene() {
    // EndCutScene is called by an event of the scene's own clip; the frame's wait lets that event
    // finish before its object is switched off.
    co_await engine::NextFrame();
    Show(cutScene, false);
    FinishCutScene();
}

void BattleCinematicBossManager::FinishCutScene() {
    isCutScenePlay = false;
    Show(battleFieldBg, true);
    Show(cutSceneBox, false);
    SetCanvasCamera(false);
}

} // namespace units
