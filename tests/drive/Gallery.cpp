#include "drive/Gallery.h"

#include "battle/camera/FieldBackground.h"
#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/AspectFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DialogStack.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterCheckStarManager.h"
#include "campaign/map/ChapterManager.h"
#include "campaign/duel/FireFightManager.h"
#include "campaign/duel/FireFightModalManager.h"
#include "campaign/holding/ModalItemCheckManager.h"
#include "campaign/holding/ModalItemCheckResManager.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/modals/ModalItemBuyManager.h"
#include "inventory/modals/ModalItemInfoManager.h"
#include "inventory/modals/ModalItemLv1PlaceInfoManager.h"
#include "inventory/modals/ModalItemMixManager.h"
#include "inventory/modals/ModalItemSellManager.h"
#include "economy/ModalBuyMedalManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/allies/AllyMinionStatUpgradeManager.h"
#include "upgrades/commander/CommanderSkillUpgradeManager.h"
#include "upgrades/commander/ModalCommSkillUpgradeManager.h"
#include "upgrades/commander/ModalResetTacticsManager.h"
#include "upgrades/commander/ModalSkillInfoManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <cstdio>
#include <fmt/format.h>

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;

namespace drive {

using data::GlobalState;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kUnitColumns = 4, kBossColumns = 2;
// The share of a figure cell's height kept for its name, under the figures.
constexpr float kLabelShare = 0.16f;

// A stage of our own over the hidden scene: a camera over a plain ground, the figures, the
// backdrop for the region sheet, and a name plate drawn over them.
constexpr const char* kStage = R"(<Object name="GalleryStage">
  <Object name="GalleryCamera" tag="MainCamera" pos="0 0 -10">
    <Camera clear="true" background="#8c9688"/>
  </Object>
  <Object name="Figures"/>
  <Object name="Backdrop" pos="0 0 5000"><FieldBackground/></Object>
  <Canvas name="GalleryCanvas" sortOrder="100">
    <Text name="label" anchor="bottom-stretch" at="0 8" size="-40 100" fontSize="46" align="center"
          color="#fff8e6" outline="3" wrap="false"/>
  </Canvas>
</Object>)";

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The first item of a level whose kind is (or is not) a unit's, for the mixing dialogs; -1 if none.
int FirstItem(const std::string& level, bool unitKind) {
    if (auto& rows = GlobalState::itemItemInfoDatas)
        for (auto& row : *rows) {
            bool unit = row.Type == data::TypeEnumData::UnitFood || row.Type == data::TypeEnumData::UnitTool;
            if (unit == unitKind && inventory::ItemSlotListUtil::GetItemLevel(row.ID) == level) return row.ID;
        }
    return -1;
}

std::string UnitName(int nameId) {
    auto* texts = common::LocalizationUtil::instance;
    if (!texts) return {};
    return texts->FindKeyText(fmt::format("Unit:{}", nameId)).value_or("");
}

// Only what draws and poses a figure stays on a copy shown without its behaviour.
void Strip(engine::Object& o) {
    for (auto& c : o.Components()) {
        if (auto* animator = dynamic_cast<engine::Animator*>(c.get())) {
            animator->fireEvents = false;
            continue;
        }
        if (dynamic_cast<engine::render::SpriteRenderer*>(c.get()) ||
            dynamic_cast<engine::render::SortingGroup*>(c.get()))
            continue;
        engine::World::Get().Destroy(*c);
    }
    for (auto& child : o.Children())
        Strip(*child);
}

struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    bool Empty() const { return minX > maxX; }
    void Add(const Bounds& b) {
        minX = std::min(minX, b.minX);
        minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX);
        maxY = std::max(maxY, b.maxY);
    }
};

// What the shown sprites of a tree cover in the world (rotations left aside).
void Cover(const engine::Object& o, Bounds& b) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* r = o.Get<engine::render::SpriteRenderer>(); r && r->GetSprite() && r->enabled()) {
        const auto* s = r->GetSprite();
        auto p = o.transform.Position();
        auto scale = o.transform.LossyScale();
        float w = s->size.x / s->pixelsPerUnit * std::abs(scale.x);
        float h = s->size.y / s->pixelsPerUnit * std::abs(scale.y);
        float px = scale.x < 0 ? 1 - s->pivot.x : s->pivot.x;
        b.Add({p.x - px * w, p.y - s->pivot.y * h, p.x + (1 - px) * w, p.y + (1 - s->pivot.y) * h});
    }
    for (auto& child : o.Children())
        Cover(*child, b);
}

// The states a cell shows: at rest, then its attacks (a boss: each of them, and its fall).
std::vector<std::string> Poses(const engine::AnimatorController& controller, bool boss) {
    std::vector<std::string> poses;
    for (auto& s : controller.states)
        if (Lower(s.name) == "idle") poses.push_back(s.name);
    // A figure that never stands still (the officer swoops in) rests in its first state.
    if (poses.empty() && !controller.states.empty()) poses.push_back(controller.states.front().name);
    for (auto& s : controller.states) {
        bool attack = Lower(s.name).starts_with("att") || Lower(s.name) == "heal";
        if (attack && (boss || poses.size() < 2)) poses.push_back(s.name);
    }
    if (boss)
        for (auto& s : controller.states)
            if (Lower(s.name) == "die") poses.push_back(s.name);
    return poses;
}

// An attack is shown just after its first shot leaves, when the muzzle flashes; mid-clip when
// it fires nothing.
float FiringMoment(const engine::AnimatorController& controller, const std::string& state, float length) {
    for (auto& s : controller.states) {
        if (s.name != state || !s.clip) continue;
        for (auto& e : s.clip->events)
            if (e.call.starts_with("Call") || e.call.starts_with("Fire"))
                return std::min(length, e.t + 0.04f);
    }
    return length * 0.45f;
}

void Paste(std::vector<uint32_t>& sheet, int sheetW, const std::vector<uint32_t>& cell, int cellW, int cellH,
           int atX, int atY) {
    for (int y = 0; y < cellH; ++y)
        std::copy_n(cell.begin() + static_cast<long>(y) * cellW, cellW,
                    sheet.begin() + static_cast<long>(atY + y) * sheetW + atX);
}

} // namespace

void Gallery::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        app_.Frame(kFrame, false);
}

bool Gallery::Play(const std::string& script) {
    auto parsed = Script::Parse(script);
    if (!parsed.Ok()) {
        Fault("gallery script: " + parsed.error);
        return false;
    }
    int code = driver_.Run(parsed.commands, 0, "gallery", [](size_t) {});
    if (engine::ErrorCount() > 0) {
        errors_ += engine::ErrorCount();
        engine::ResetErrorCount();
    }
    return code == 0;
}

void Gallery::Fault(const std::string& line, const std::string& key) {
    if (faults_.insert(key.empty() ? line : key).second) std::fprintf(stderr, "gallery: %s\n", line.c_str());
}

void Gallery::TextFault(const std::string& picture, const std::string& what) {
    // The same text in the same place shows on many pictures of one screen (under each of its
    // dialogs); it is told once, on the first.
    Fault(picture + ": " + what, picture.substr(0, picture.find('_')) + ": " + what);
}

Gallery::Picture Gallery::Capture(int shrink) {
    engine::ui::RectLayout::LayoutAll();
    auto& renderer = engine::render::Renderer::Get();
    std::vector<uint32_t> pixels = renderer.CaptureFrame();
    auto size = renderer.WindowSize();
    Picture p;
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (pixels.size() < static_cast<size_t>(w) * h) return p;
    p.w = w / shrink;
    p.h = h / shrink;
    p.rgba.resize(static_cast<size_t>(p.w) * p.h);
    // Each pixel is the mean of the square it stands for, channel by channel.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < shrink; ++dy)
                for (int dx = 0; dx < shrink; ++dx) {
                    uint32_t v = pixels[static_cast<size_t>(y * shrink + dy) * w +
                                        static_cast<size_t>(x * shrink + dx)];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (v >> (8 * c)) & 0xff;
                }
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= (sum[c] / (shrink * shrink)) << (8 * c);
            p.rgba[static_cast<size_t>(y) * p.w + x] = out;
        }
    return p;
}

bool Gallery::Save(const Picture& picture, const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (picture.rgba.empty() ||
        !engine::render::Renderer::SavePng(file.string(), picture.w, picture.h, picture.rgba)) {
        Fault("cannot write " + file.string());
        engine::ResetErrorCount();
        return false;
    }
    return true;
}

int Gallery::Run(const fs::path& dir) {
    // The loading screen passes by once; it is shown in both languages before the game moves on.
    Step(30);
    for (const char* language : {"en", "kr"}) {
        language_ = language;
        Play(fmt::format("language {}", language));
        Step(30);
        Shoot(dir / language, "Loading");
        Dialogs(dir / language, "Loading");
    }
    language_ = "en";
    Play("language en");
    if (!Play("network off\ngiven veteran")) {
        Fault("the game did not reach the lobby with a veteran's slot");
        return 1;
    }
    Sheets(dir);
    for (const char* language : {"en", "kr"}) {
        language_ = language;
        Play(fmt::format("scene Lobby\nlanguage {}", language));
        Screens(dir / language, language);
    }
    if (errors_ > 0) Fault(fmt::format("{} error(s) were logged while the pictures were made", errors_));
    std::printf("gallery: pictures in %s, %zu fault(s)\n", dir.string().c_str(), faults_.size());
    return faults_.empty() ? 0 : 1;
}

// ---- contact sheets -------------------------------------------------------------------------

engine::Object* Gallery::BuildStage() {
    auto& scene = engine::World::Get().ActiveScene();
    hidden_.clear();
    for (auto& root : scene.Roots())
        if (root->ActiveSelf()) {
            hidden_.push_back(root.get());
            root->SetActive(false);
        }
    engine::Object* stage = engine::SceneLoader::BuildFromText(kStage, "gallery.xml");
    Step(2);
    return stage;
}

void Gallery::LeaveStage() {
    if (engine::Object* stage = engine::World::Get().ActiveScene().Find("GalleryStage"))
        engine::World::Get().Destroy(*stage);
    for (auto* root : hidden_)
        root->SetActive(true);
    hidden_.clear();
    Step(2);
}

void Gallery::Sheets(const fs::path& dir) {
    std::vector<Figure> allies, enemies, bosses;
    if (auto& rows = GlobalState::unitAllyMinionsDatas)
        for (auto& row : *rows)
            allies.push_back(
                {row.PrfName, fmt::format("{}  {}  ({})", row.ID, UnitName(row.NameID), row.PrfName)});
    if (auto& rows = GlobalState::unitEnemyMinionDatas)
        for (auto& row : *rows)
            enemies.push_back(
                {row.PrfName, fmt::format("{}  {}  ({})", row.ID, UnitName(row.NameID), row.PrfName)});
    if (auto& rows = GlobalState::unitBossDatas)
        for (auto& row : *rows)
            bosses.push_back(
                {row.PrfName, fmt::format("{}  {}  ({})", row.ID, UnitName(row.NameID), row.PrfName), true});
    if (!BuildStage()) {
        Fault("the gallery's stage could not be built");
        return;
    }
    FigureSheet(allies, dir / "allies.png");
    FigureSheet(enemies, dir / "enemies.png");
    FigureSheet(bosses, dir / "bosses.png");
    std::vector<Figure> everyone = allies;
    everyone.insert(everyone.end(), enemies.begin(), enemies.end());
    everyone.insert(everyone.end(), bosses.begin(), bosses.end());
    CrowdSheet(everyone, dir / "crowd.png");
    AttackStrips(everyone, dir / "attacks.png");
    BackgroundSheet(dir / "backgrounds.png");
    LeaveStage();
    if (engine::ErrorCount() > 0) {
        errors_ += engine::ErrorCount();
        engine::ResetErrorCount();
    }
}

void Gallery::FigureSheet(const std::vector<Figure>& figures, const fs::path& file) {
    if (figures.empty()) {
        Fault("no figures for " + file.filename().string());
        return;
    }
    const int columns = figures.front().boss ? kBossColumns : kUnitColumns;
    std::vector<Picture> cells;
    cells.reserve(figures.size());
    for (auto& f : figures)
        cells.push_back(FigureCell(f));
    int cellW = 0, cellH = 0;
    for (auto& c : cells) {
        cellW = std::max(cellW, c.w);
        cellH = std::max(cellH, c.h);
    }
    if (cellW == 0) return;
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Picture sheet;
    sheet.w = cellW * columns;
    sheet.h = cellH * rows;
    sheet.rgba.assign(static_cast<size_t>(sheet.w) * sheet.h, 0xff2e1b1e);
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].rgba.empty())
            Paste(sheet.rgba, sheet.w, cells[i].rgba, cells[i].w, cells[i].h,
                  static_cast<int>(i % columns) * cellW, static_cast<int>(i / columns) * cellH);
    Save(sheet, file);
}

Gallery::Picture Gallery::FigureCell(const Figure& figure) {
    auto& world = engine::World::Get();
    auto& scene = world.ActiveScene();
    engine::Object* place = scene.Find("GalleryStage/Figures");
    engine::Object* cameraObject = scene.Find("GalleryStage/GalleryCamera");
    engine::Object* label = scene.Find("GalleryStage/GalleryCanvas/label");
    engine::Object* templ = engine::SceneLoader::HasTemplate(figure.templateName)
                                ? engine::SceneLoader::Template(figure.templateName)
                                : nullptr;
    if (!templ || !place || !cameraObject || !label) {
        Fault(fmt::format("{}: no drawing \"{}\" to show", figure.label, figure.templateName));
        return {};
    }
    auto* animator = templ->Get<engine::Animator>();
    if (!animator) {
        Fault(fmt::format("{}: the figure has no animator", figure.label));
        return {};
    }
    std::vector<std::string> poses = Poses(animator->Controller(), figure.boss);
    if (poses.size() < 2) Fault(fmt::format("{}: no rest and attack poses to show", figure.label));

    // One copy a pose, each brought to a telling moment within the same half second: the
    // attack mid-swing, the fall at its end.
    constexpr float kPoseTime = 0.5f;
    std::vector<engine::Object*> copies;
    for (size_t i = 0; i < poses.size(); ++i) {
        engine::Object& copy = world.Instantiate(*templ, place);
        Strip(copy);
        copy.transform.SetLocalPosition({0, 0, 0});
        copies.push_back(&copy);
    }
    Step(1);
    for (size_t i = 0; i < copies.size(); ++i) {
        copies[i]->SetActive(true);
        auto* a = copies[i]->Get<engine::Animator>();
        a->Play(poses[i]);
        std::string clip = a->CurrentClipName();
        float length = clip.empty() ? kPoseTime : a->ClipLength(clip);
        float at = Lower(poses[i]) == "idle"  ? kPoseTime
                   : Lower(poses[i]) == "die" ? length * 0.97f
                                              : FiringMoment(a->Controller(), poses[i], length);
        a->speed = at / kPoseTime;
    }
    Step(static_cast<int>(std::lround(kPoseTime / kFrame)));
    for (auto* c : copies)
        if (auto* a = c->Get<engine::Animator>()) a->speed = 0;

    // Side by side, left to right in the order of the poses.
    float cursor = 0;
    Bounds all;
    for (auto* c : copies) {
        Bounds b;
        Cover(*c, b);
        if (b.Empty()) b = {-0.5f, 0, 0.5f, 1};
        auto p = c->transform.Position();
        float shift = cursor - (b.minX - p.x) - p.x;
        c->transform.SetPosition({p.x + shift, p.y, p.z});
        cursor += (b.maxX - b.minX) + std::max(0.3f, 0.15f * (b.maxX - b.minX));
        all.Add({b.minX + shift, b.minY, b.maxX + shift, b.maxY});
    }
    // Units are shown at the field's own zoom, so that their sizes compare from cell to cell; a
    // boss, or a unit too wide for that, is framed whole. Either way they stand in the middle of
    // the space above the name plate.
    auto* camera = cameraObject->Get<engine::render::Camera>();
    const auto window = engine::render::Renderer::Get().WindowSize();
    camera->orthographicSize = engine::render::Camera::kReferenceHalfHeight;
    const auto view = camera->ViewSize(window);
    const float wantW = (all.maxX - all.minX) * 1.08f;
    const float wantH = (all.maxY - all.minY) * 1.12f / (1 - kLabelShare);
    const float fit = std::max(wantW / view.x, wantH / view.y);
    const float grow = figure.boss ? fit : std::max(1.0f, fit);
    camera->orthographicSize *= grow;
    const float viewH = view.y * grow;
    cameraObject->transform.SetPosition(
        {(all.minX + all.maxX) / 2, (all.minY + all.maxY) / 2 - kLabelShare * viewH / 2, -10});
    label->Get<engine::ui::Text>()->SetText(figure.label);
    Step(1);
    Picture cell = Capture(figure.boss ? 1 : 2);
    for (auto* c : copies)
        world.Destroy(*c);
    Step(1);
    return cell;
}

namespace {

// A copy of a figure's template standing at rest, without its behaviour; null when it has none.
engine::Object* Standing(const std::string& templateName, engine::Object& place) {
    if (!engine::SceneLoader::HasTemplate(templateName)) return nullptr;
    engine::Object& copy =
        engine::World::Get().Instantiate(*engine::SceneLoader::Template(templateName), &place);
    Strip(copy);
    copy.transform.SetLocalPosition({0, 0, 0});
    return &copy;
}

std::string FamilyOf(const engine::Object& figure) {
    const engine::Object* rig = figure.Find("rig");
    if (!rig) return {};
    if (rig->Find("torso")) return "infantry";
    if (rig->Find("frame")) return "flying";
    if (const engine::Object* chassis = rig->Find("chassis"))
        return chassis->Find("tracks") ? "tracked" : "wheeled";
    return {};
}

// The stage's place for figures, its camera and its name plate; null where the stage lacks one.
struct Parts {
    engine::Object *place, *camera, *label;
};
Parts StageParts() {
    auto& scene = engine::World::Get().ActiveScene();
    return {scene.Find("GalleryStage/Figures"), scene.Find("GalleryStage/GalleryCamera"),
            scene.Find("GalleryStage/GalleryCanvas/label")};
}

} // namespace

Gallery::Picture Gallery::BottomBand(const Picture& shot, int band) {
    Picture row;
    row.w = shot.w;
    row.h = band;
    row.rgba.assign(shot.rgba.begin() + static_cast<long>(shot.h - band) * shot.w, shot.rgba.end());
    return row;
}

Gallery::Picture Gallery::Stack(const std::vector<Picture>& rows) {
    Picture sheet;
    sheet.w = rows.front().w;
    for (auto& r : rows)
        sheet.h += r.h;
    sheet.rgba.assign(static_cast<size_t>(sheet.w) * sheet.h, 0xff2e1b1e);
    int at = 0;
    for (auto& r : rows) {
        Paste(sheet.rgba, sheet.w, r.rgba, r.w, r.h, 0, at);
        at += r.h;
    }
    return sheet;
}

void Gallery::CrowdSheet(const std::vector<Figure>& figures, const fs::path& file) {
    auto& world = engine::World::Get();
    auto [place, cameraObject, label] = StageParts();
    if (!place || !cameraObject || !label) return;
    auto* camera = cameraObject->Get<engine::render::Camera>();
    camera->orthographicSize = engine::render::Camera::kReferenceHalfHeight;
    const auto window = engine::render::Renderer::Get().WindowSize();
    const auto view = camera->ViewSize(window);
    const float pixelsPerUnit = window.y / view.y;

    // Every figure at rest, measured once.
    struct Standee {
        engine::Object* copy;
        Bounds bounds;
        std::string name, side;
    };
    std::vector<Standee> crowd;
    for (auto& f : figures) {
        engine::Object* copy = Standing(f.templateName, *place);
        if (!copy) {
            Fault(fmt::format("{}: no drawing \"{}\" for the crowd", f.label, f.templateName));
            continue;
        }
        copy->SetActive(false);
        const char* side = f.boss                                               ? "boss"
                           : f.templateName.find("_ally_") != std::string::npos ? "ally"
                                                                                : "enemy";
        crowd.push_back({copy, {}, f.label.substr(0, f.label.find("  (")), side});
    }
    Step(1);
    for (auto& s : crowd) {
        s.copy->SetActive(true);
        if (auto* a = s.copy->Get<engine::Animator>()) {
            // A figure with no rest (the officer swoops in) is shown where its first clip ends.
            bool rests = false;
            for (auto& state : a->Controller().states)
                if (Lower(state.name) == "idle") {
                    a->Play(state.name);
                    rests = true;
                }
            if (!rests && !a->Controller().states.empty()) a->Play(a->Controller().states.front().name);
            a->Advance(rests ? 0.01f : a->FirstClipLength(0) * 0.99f);
            a->speed = 0;
        }
    }
    Step(1);
    for (auto& s : crowd) {
        Cover(*s.copy, s.bounds);
        auto p = s.copy->transform.Position();
        if (s.bounds.Empty()) s.bounds = {p.x - 0.5f, p.y, p.x + 0.5f, p.y + 1};
    }
    // Hiding a figure would send its clip back to the start: those not in the row stand aside.
    const float aside = 1000;
    for (auto& s : crowd)
        s.copy->transform.SetPosition({aside, 0, 0});

    // Rows as wide as the field's view, shoulder to shoulder; each row is one picture, cut to
    // the band its figures fill.
    const float gap = 0.25f, margin = 0.3f;
    std::vector<Picture> rows;
    size_t next = 0;
    while (next < crowd.size()) {
        float cursor = -view.x / 2 + margin;
        size_t first = next;
        float top = 0, bottom = 0;
        std::string names;
        while (next < crowd.size()) {
            auto& s = crowd[next];
            const float w = s.bounds.maxX - s.bounds.minX;
            if (next > first && cursor + w > view.x / 2 - margin) break;
            s.copy->transform.SetPosition({cursor - s.bounds.minX, 0, 0});
            top = std::max(top, s.bounds.maxY);
            bottom = std::min(bottom, s.bounds.minY);
            cursor += w + gap;
            names += (names.empty() ? s.side + " " : ",  ") + s.name.substr(0, s.name.find("  "));
            ++next;
        }
        // The row stands on the bottom of the view, over its name plate, and is cut from there
        // up to a little above its tallest figure.
        const float labelUnits = 0.85f;
        const float rowBottom = bottom - 0.1f - labelUnits, rowTop = top + 0.15f;
        cameraObject->transform.SetPosition({0, rowBottom + view.y / 2, -10});
        label->Get<engine::ui::Text>()->SetText(names);
        Step(1);
        Picture shot = Capture(1);
        const int band = std::min(shot.h, static_cast<int>(std::ceil((rowTop - rowBottom) * pixelsPerUnit)));
        rows.push_back(BottomBand(shot, band));
        for (size_t i = first; i < next; ++i)
            crowd[i].copy->transform.SetPosition({aside, 0, 0});
    }
    for (auto& s : crowd)
        world.Destroy(*s.copy);
    Step(1);
    if (!rows.empty()) Save(Stack(rows), file);
}

void Gallery::AttackStrips(const std::vector<Figure>& figures, const fs::path& file) {
    auto& world = engine::World::Get();
    auto [place, cameraObject, label] = StageParts();
    if (!place || !cameraObject || !label) return;
    // The first ally and the first enemy of each family; a boss has clips of its own.
    std::vector<std::pair<std::string, const Figure*>> picks;
    std::set<std::string> taken;
    for (auto& f : figures) {
        if (f.boss) continue;
        engine::Object* probe = Standing(f.templateName, *place);
        if (!probe) continue;
        std::string family = FamilyOf(*probe);
        world.Destroy(*probe);
        const bool ally = f.templateName.find("_ally_") != std::string::npos;
        std::string key = family + (ally ? " ally" : " enemy");
        if (!family.empty() && taken.insert(key).second) picks.emplace_back(key, &f);
    }
    Step(1);
    constexpr int kFrames = 7;
    auto* camera = cameraObject->Get<engine::render::Camera>();
    std::vector<Picture> rows;
    for (auto& [family, f] : picks) {
        std::vector<engine::Object*> copies;
        for (int i = 0; i < kFrames; ++i)
            if (engine::Object* c = Standing(f->templateName, *place)) {
                c->SetActive(false);
                copies.push_back(c);
            }
        Step(1);
        Bounds all;
        float cursor = 0, length = 0;
        for (size_t i = 0; i < copies.size(); ++i) {
            copies[i]->SetActive(true);
            auto* a = copies[i]->Get<engine::Animator>();
            if (!a) continue;
            std::string attack;
            for (auto& s : a->Controller().states)
                if (attack.empty() && (Lower(s.name).starts_with("att") || Lower(s.name) == "heal"))
                    attack = s.name;
            if (attack.empty()) continue;
            a->Play(attack);
            length = a->ClipLength(a->CurrentClipName());
            // Frames from the start of the clip to its settle, evenly spaced.
            a->Advance(length * 0.85f * static_cast<float>(i) / (kFrames - 1));
            a->speed = 0;
        }
        Step(1);
        for (auto* c : copies) {
            Bounds b;
            Cover(*c, b);
            if (b.Empty()) b = {-0.5f, 0, 0.5f, 1};
            auto p = c->transform.Position();
            const float shift = cursor - b.minX;
            c->transform.SetPosition({p.x + shift, p.y, p.z});
            cursor += (b.maxX - b.minX) + 0.35f;
            all.Add({b.minX + shift, b.minY, b.maxX + shift, b.maxY});
        }
        camera->orthographicSize = engine::render::Camera::kReferenceHalfHeight;
        const auto window = engine::render::Renderer::Get().WindowSize();
        const auto view = camera->ViewSize(window);
        const float fit = std::max((all.maxX - all.minX) * 1.06f / view.x,
                                   (all.maxY - all.minY) * 1.2f / (1 - kLabelShare) / view.y);
        camera->orthographicSize *= fit;
        // The frames stand on the name plate at the bottom of the view; the picture is cut from
        // there to a little above them.
        const float plate = 110 * view.y * fit / window.y;
        const float bottom = all.minY - 0.05f * fit - plate;
        cameraObject->transform.SetPosition({(all.minX + all.maxX) / 2, bottom + view.y * fit / 2, -10});
        label->Get<engine::ui::Text>()->SetText(
            fmt::format("{}: {}", family, f->label.substr(0, f->label.find("  ("))));
        Step(1);
        Picture shot = Capture(1);
        const float top = all.maxY + 0.1f * fit;
        const int band = std::min(shot.h, static_cast<int>(std::ceil((top - bottom) / (view.y * fit) *
                                                                     static_cast<float>(shot.h))));
        rows.push_back(BottomBand(shot, band));
        for (auto* c : copies)
            world.Destroy(*c);
        Step(1);
    }
    if (rows.empty()) {
        Fault("no family has an attack to show");
        return;
    }
    Save(Stack(rows), file);
}

void Gallery::BackgroundSheet(const fs::path& file) {
    auto& scene = engine::World::Get().ActiveScene();
    engine::Object* backdrop = scene.Find("GalleryStage/Backdrop");
    engine::Object* cameraObject = scene.Find("GalleryStage/GalleryCamera");
    engine::Object* label = scene.Find("GalleryStage/GalleryCanvas/label");
    if (!backdrop || !cameraObject || !label) return;
    auto* field = backdrop->Get<battle::FieldBackground>();
    auto* camera = cameraObject->Get<engine::render::Camera>();
    camera->orthographicSize = engine::render::Camera::kReferenceHalfHeight;
    // Four views across the field, where the commander would stand from the left edge to the right.
    const float stops[] = {-15, -5, 5, 15};
    std::vector<Picture> rows;
    for (int region = 1; region <= 10; ++region) {
        std::string name = fmt::format("bg{}", region);
        if (!field || !field->Show(name)) {
            Fault("no background " + name);
            continue;
        }
        Step(1);
        std::vector<Picture> views;
        for (float x : stops) {
            cameraObject->transform.SetPosition({x, 0, -10});
            label->Get<engine::ui::Text>()->SetText(fmt::format("{}  x {:+.0f}", name, x));
            Step(1);
            views.push_back(Capture(2));
        }
        Picture row;
        row.w = views.front().w * static_cast<int>(views.size());
        row.h = views.front().h;
        row.rgba.assign(static_cast<size_t>(row.w) * row.h, 0);
        for (size_t i = 0; i < views.size(); ++i)
            Paste(row.rgba, row.w, views[i].rgba, views[i].w, views[i].h, static_cast<int>(i) * views[i].w,
                  0);
        rows.push_back(std::move(row));
    }
    if (rows.empty()) return;
    Picture sheet;
    sheet.w = rows.front().w;
    sheet.h = rows.front().h * static_cast<int>(rows.size());
    sheet.rgba.assign(static_cast<size_t>(sheet.w) * sheet.h, 0);
    for (size_t i = 0; i < rows.size(); ++i)
        Paste(sheet.rgba, sheet.w, rows[i].rgba, rows[i].w, rows[i].h, 0, static_cast<int>(i) * rows[i].h);
    Save(sheet, file);
}

// ---- screens and dialogs --------------------------------------------------------------------

void Gallery::Screens(const fs::path& dir, const std::string& language) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(app_.GetOptions().assets / "Scenes"))
        if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (auto& name : names) {
        if (name == "Loading") continue; // shown at the start, before the game moves past it
        if (std::find(skipScenes.begin(), skipScenes.end(), name) != skipScenes.end()) continue;
        Screen(dir, name);
    }
    // The run-long dialogs look alike on every screen; the lobby shows each once.
    Play("scene Lobby");
    Step(60);
    auto* registry = shell::ModalManager::instance.Get();
    if (!registry) {
        Fault(language + ": no dialog registry");
        return;
    }
    std::vector<std::pair<shell::Modal, std::string>> kinds;
    for (auto& [kind, templ] : registry->modalTemplates)
        if (templ) kinds.emplace_back(kind, templ->Name());
    for (auto& [kind, name] : kinds) {
        bool already = false;
        engine::Object* dialog = nullptr;
        // Dialogs about one thing open through their own openers, on the first of their rows.
        const int mixItem = kind == shell::Modal::ItemMix3Slot   ? FirstItem("2", false)
                            : kind == shell::Modal::ItemMix5Slot ? FirstItem("3", true)
                            : kind == shell::Modal::ItemMix7Slot ? FirstItem("5", true)
                                                                 : -1;
        if (kind == shell::Modal::ItemBuy)
            inventory::ModalItemBuyManager::OnOpenModal(0, inventory::CurrentTab::None, -1);
        else if (kind == shell::Modal::ItemInfo)
            inventory::ModalItemInfoManager::OnOpenModal(0, true);
        else if (kind == shell::Modal::ItemSell)
            inventory::ModalItemSellManager::OnOpenModal(0);
        else if (kind == shell::Modal::ItemLv1PlaceInfo)
            inventory::ModalItemLv1PlaceInfoManager::OnOpenModal(0, nullptr, false);
        else if (mixItem >= 0)
            inventory::ModalItemMixManager::OnOpenModal(mixItem, inventory::CurrentTab::None, kind);
        else if (kind == shell::Modal::CommAttackUpgrade || kind == shell::Modal::CommTrainUpgrade)
            upgrades::ModalCommSkillUpgradeManager::OnOpenModal(0, kind == shell::Modal::CommTrainUpgrade);
        else if (kind == shell::Modal::BuyMedal) {
            // The medal pack of the tactics tab.
            const auto& pack = data::RowAt(GlobalState::storeRubyDatas, 1, "StoreRuby");
            economy::ModalBuyMedalManager::OnOpenModal(static_cast<int>(pack.SalePrice), pack.Qty, [] {});
        } else if (kind == shell::Modal::ResetTactics)
            upgrades::ModalResetTacticsManager::OnOpenModal(
                static_cast<int>(data::RowAt(GlobalState::unitDefaultValueDatas,
                                             static_cast<int>(data::UnitDefaultKeyEnumData::TacticsResetRuby),
                                             "UnitDefaultValue")
                                     .Value),
                upgrades::ModalResetTacticsManager::Type::Ruby, [] {});
        else
            dialog = registry->InitModal(kind, already);
        if (!dialog && registry->renderedModals.contains(kind)) dialog = registry->renderedModals[kind].Get();
        if (!dialog) {
            Fault(fmt::format("{}: dialog {} did not open", language, name));
            continue;
        }
        Step(60);
        Shoot(dir, name, dialog);
        engine::World::Get().Destroy(*dialog);
        registry->SetDefault();
        Step(2);
    }
}

void Gallery::Screen(const fs::path& dir, const std::string& name) {
    auto& stages = GlobalState::stageStageDatas;
    auto firstOf = [&](data::StageTypeEnumData type) {
        if (stages)
            for (auto& row : *stages)
                if (row.StageType == type) return row.ID;
        return -1;
    };
    auto& world = engine::World::Get();
    bool arrived = false;
    if (name == "Battle") {
        arrived = Play("battle 1\nwait 1");
    } else if (name == "FoodFight") {
        arrived = Play(fmt::format("battle {} food\nwait 1", firstOf(data::StageTypeEnumData::FoodFight)));
    } else if (name == "FireFight") {
        arrived = Play(fmt::format("duel enter {} 0\nwait 1", firstOf(data::StageTypeEnumData::FireFight)));
    } else if (world.BuildIndexOf(name) >= 0) {
        arrived = Play("scene " + name);
    } else {
        // A scene the game never moves to by itself (the widget kit): loaded as it stands.
        auto list = world.BuildList();
        list.push_back(name);
        world.SetBuildList(list);
        world.LoadScene(static_cast<int>(list.size()) - 1);
        Step(2);
        arrived = world.ActiveScene().Name() == name;
    }
    if (!arrived) {
        Fault(fmt::format("{}: the screen {} could not be reached", language_, name));
        return;
    }
    Step(90);
    Shoot(dir, name);
    if (name == "Battle") {
        // The briefing first, then the field once the fight is on.
        if (Play("tap btnStart\nwait 3")) Shoot(dir, "Battle_fight");
    }
    Dialogs(dir, name);
}

void Gallery::Dialogs(const fs::path& dir, const std::string& scene) {
    // The dialogs a screen keeps hidden under its dialog group, each opened alone.
    std::vector<engine::Object*> dialogs;
    for (auto* group : Driver::FindAll("ModalGrp"))
        if (group->ActiveInHierarchy() && group->GetScene() == &engine::World::Get().ActiveScene())
            for (auto& child : group->Children())
                // An empty holder that nothing fills is no dialog.
                if (!child->ActiveSelf() && !child->Children().empty()) dialogs.push_back(child.get());
    // Dialogs about one stage or one unit open through the screen's own opener, on the first.
    std::map<std::string, std::function<void()>> openers;
    if (auto* chapter = campaign::ChapterManager::instance.Get()) {
        // The first stage of the chapter the map shows.
        int stage = 0;
        if (auto& rows = GlobalState::stageStageDatas)
            for (auto& row : *rows)
                if (row.Chapter == chapter->currChapter && row.Difficulty == chapter->currDifficulty &&
                    row.StageNum == 1)
                    stage = row.ID;
        openers["BattleInfo"] = [chapter, stage] { chapter->OnCallBattleInfoModal(stage); };
        openers["SubmissionInfo"] = [chapter, stage] { chapter->OnCallSubmissionInfoModal(stage); };
        // The raid's hired band (the cheap one) on the chapter's first stage, and its duel.
        openers["BattleSwordFighting"] = [chapter] { chapter->OnCallBattleSwordFightingModal(0, false); };
        openers["BattleSwordResult"] = [chapter] { chapter->OnCallBattleSwordResultModal(0, false, true); };
        int duel = -1;
        if (auto& rows = GlobalState::stageStageDatas)
            for (auto& row : *rows)
                if (row.StageType == data::StageTypeEnumData::FireFight &&
                    row.Chapter == chapter->currChapter && row.Difficulty == chapter->currDifficulty &&
                    duel < 0)
                    duel = row.ID;
        if (duel >= 0) openers["MinigameFire"] = [chapter, duel] { chapter->OnCallMinigameFireModal(duel); };
    }
    if (auto* panel = engine::World::Get().FindComponent<upgrades::AllyMinionStatUpgradeManager>())
        openers["Modal_AllyMinionInfo"] = [panel] { panel->OnOpenDetailModal(); };
    // The holding checks: four items nearly at their cap (two of them sold over it) and the boxes.
    for (auto* dialog : dialogs) {
        std::vector<campaign::ItemQtyNow> held;
        std::vector<campaign::ItemSaleInfo> sold;
        for (int id = 0; id < 4; ++id) {
            held.push_back({campaign::kit::ItemName(id), campaign::kit::ItemSprite(id), id, 97});
            if (id < 2)
                sold.push_back({campaign::kit::ItemName(id), campaign::kit::ItemSprite(id), id, 99, 30});
        }
        if (auto* check = dialog->GetInChildren<campaign::ModalItemCheckManager>(true))
            openers[dialog->Name()] = [check, held] { check->OnOpen(held, 28); };
        if (auto* result = dialog->GetInChildren<campaign::ModalItemCheckResManager>(true))
            openers[dialog->Name()] = [result, sold] { result->OnOpen(sold, true, 0, [] {}); };
    }
    // The star gate asks for the stars of the first chapter.
    for (auto* dialog : dialogs)
        if (auto* gate = dialog->Get<campaign::ChapterCheckStarManager>())
            openers[dialog->Name()] = [gate] {
                gate->OnOpen(data::RowAt(GlobalState::stageChapterDatas, 0, "StageChapter").StarCnt);
            };
    // A commander skill's card shows the first skill, opened from the skill tab when the screen
    // has one, so that the card copies the figures the tab shows.
    for (auto* dialog : dialogs)
        if (auto* info = dialog->GetInChildren<upgrades::ModalSkillInfoManager>(true))
            openers[dialog->Name()] = [this, dialog, info] {
                if (Driver::FindShown("tabBtn2")) {
                    Play("tap tabBtn2");
                    Step(10);
                }
                if (auto* tab = upgrades::CommanderSkillUpgradeManager::instance.Get()) {
                    tab->SetSkillInfo(0);
                    tab->OpenSkillInfoModal();
                    return;
                }
                dialog->SetActive(true);
                info->SetSKillInfo(
                    data::RowAt(GlobalState::unitCommanderSkillDatas, 0, "UnitCommanderSkill").ID);
            };
    // The battle's pause and advert offer follow the fight's state: they open and close with it.
    std::map<std::string, std::function<void()>> closers;
    for (auto* dialog : dialogs)
        if (dialog->GetInChildren<upgrades::ModalSkillInfoManager>(true) && Driver::FindShown("tabBtn1"))
            closers[dialog->Name()] = [this] { Play("tap tabBtn1"); };
    if (scene == "Battle") {
        openers["ModalPause"] = [this] { Play("result pause"); };
        openers["ModalADCoin"] = [this] { Play("result advert"); };
        closers["ModalPause"] = closers["ModalADCoin"] = [this] { Play("result battle"); };
    }
    if (scene == "FireFight") DuelDialogs(openers, closers);
    for (auto* dialog : dialogs) {
        engine::Ref<engine::Object> alive = dialog;
        std::string name = dialog->Name();
        if (auto opener = openers.find(name); opener != openers.end()) opener->second();
        if (alive && !alive->ActiveSelf()) alive->SetActive(true);
        Step(60);
        if (!alive) continue;
        Shoot(dir, std::string(scene).append("_").append(name), alive.Get());
        if (alive) alive->SetActive(false);
        if (auto closer = closers.find(name); closer != closers.end()) closer->second();
        Step(2);
    }
}

void Gallery::DuelDialogs(std::map<std::string, std::function<void()>>& openers,
                          std::map<std::string, std::function<void()>>& closers) {
    auto* boards = campaign::duel::FireFightModalManager::instance.Get();
    auto* rules = campaign::duel::FireFightManager::instance.Get();
    if (!boards || !rules) return;
    // The duel opens on its first guide page (the screen's own picture); the other dialogs are
    // shown over the field in play, as the player meets them.
    auto leaveGuide = [boards] { boards->OnCloseGuide(); };
    leaveGuide();
    for (int page = 2; page <= 4; ++page) {
        openers[fmt::format("Guide{}", page)] = [boards, page] { boards->OnOpenGuide(page - 1); };
        closers[fmt::format("Guide{}", page)] = leaveGuide;
    }
    openers["turnBoardEnemy"] = [boards, rules] { boards->OnOpenEnemyTurn(rules->fightInfoData.Accuracy); };
    openers["ModalADCoin"] = [boards] { boards->OnOpenBattleHelper(); };
    openers["ResultMinigameWin"] = [boards, rules] { boards->OnOpenWinGame(rules->stageData.RewardGold); };
    openers["ResultMinigameDefeat"] = [boards] { boards->OnOpenDefeatGame(); };
    closers["ResultMinigameWin"] = [boards] { boards->OnCloseWinGame(); };
    closers["ResultMinigameDefeat"] = [boards] { boards->OnCloseDefeatGame(); };
    closers["ModalADCoin"] = [boards] { boards->OnCloseBattleHelper(); };
}

void Gallery::Shoot(const fs::path& dir, const std::string& name, engine::Object* front) {
    const std::string picture = language_ + "/" + name;
    if (engine::ErrorCount() > 0) {
        Fault(fmt::format("{}: showing it logged {} error(s)", picture, engine::ErrorCount()));
        errors_ += engine::ErrorCount();
        engine::ResetErrorCount();
    }
    Save(Capture(1), dir / (name + ".png"));
    CheckTexts(picture, front);
    CheckReach(picture, front);
    CheckField(picture);
}

namespace {

// A local rect of an object mapped into its canvas' units (corners only: widgets do not turn).
Rect CanvasRect(const engine::ui::Canvas& canvas, const engine::Object& o, const Rect& local) {
    auto m = canvas.ToCanvas(o);
    Vec2 p = m.Apply({local.x, local.y}), q = m.Apply({local.x + local.w, local.y + local.h});
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
}

// A rect in canvas units as window pixels, top-left first: texts of different canvases meet there.
Rect WindowRect(const engine::ui::Canvas& canvas, const Rect& r) {
    const auto space = canvas.Space();
    Vec2 p = space.ToWindow({r.x, r.y}), q = space.ToWindow({r.x + r.w, r.y + r.h});
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
}

// The box a text must stay in beyond its own rect: the button it labels. Captions beside a box
// (under a ribbon, over a bar, a badge on a corner) are not held to it.
std::optional<Rect> BoxOf(const engine::ui::Canvas& canvas, const engine::Object& o, Vec2 centre) {
    const engine::Object* button = o.Parent();
    if (!button || !button->Get<engine::ui::Button>()) return std::nullopt;
    Rect r = CanvasRect(canvas, *button, button->transform.rect);
    bool holds = centre.x > r.x && centre.x < r.x + r.w && centre.y > r.y && centre.y < r.y + r.h;
    return holds && r.w > 0 ? std::optional<Rect>(r) : std::nullopt;
}

// The look's floor for thumbs, in pixels of a window 720 lines tall.
constexpr float kMinTextSize = 18, kMinButtonHeight = 56;
// How far a picture may be drawn off its own shape before the eye sees it.
constexpr float kStretchSlack = 0.02f;

// Canvas units to pixels of a 720-line window: what the player sees, at any window's size.
float ReferencePixels(const engine::ui::Canvas& canvas) {
    auto window = engine::ui::Canvas::WindowSize();
    return window.y > 0 ? canvas.Space().scale * engine::ui::Canvas::kReferenceHeight / window.y : 1;
}

// How tall one local unit of an object is on its canvas (a scaled board draws its widgets smaller).
float HeightScale(const engine::ui::Canvas& canvas, const engine::Object& o) {
    auto m = canvas.ToCanvas(o);
    Vec2 a = m.Apply({0, 0}), b = m.Apply({0, 1});
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool Masked(const engine::Object& o) {
    for (const engine::Object* p = o.Parent(); p; p = p->Parent())
        if (p->Get<engine::ui::RectMask>()) return true;
    return false;
}

// Whether the letters reach out of the box by more than a hair; the last line's leading, under
// the baseline, may hang below it.
bool Spills(const Rect& ink, const Rect& box, float size) {
    const float hair = 2, leading = 0.25f * size;
    return ink.x < box.x - hair || ink.x + ink.w > box.x + box.w + hair ||
           ink.y + ink.h > box.y + box.h + hair || ink.y < box.y - hair - leading;
}

} // namespace

namespace {

// The part of a rect in window pixels that the masks around an object leave shown (a list's row
// scrolled under its edge is cut off there).
Rect Seen(const engine::Object& o, Rect r) {
    for (const engine::Object* p = o.Parent(); p; p = p->Parent()) {
        auto* canvas = engine::ui::Canvas::Of(*p);
        if (!p->Get<engine::ui::RectMask>() || !canvas) continue;
        Rect m = WindowRect(*canvas, CanvasRect(*canvas, *p, p->transform.rect));
        const float x0 = std::max(r.x, m.x), y0 = std::max(r.y, m.y);
        r = {x0, y0, std::max(0.0f, std::min(r.x + r.w, m.x + m.w) - x0),
             std::max(0.0f, std::min(r.y + r.h, m.y + m.h) - y0)};
    }
    return r;
}

// Whether an opaque face that `over` is drawn on (its own or a panel under it, not one `under`
// sits on too) covers the whole of `rect`, in window pixels.
bool HiddenUnder(const engine::Object* under, const Rect& rect, const engine::Object& over) {
    auto holds = [under](const engine::Object* o) {
        for (const engine::Object* p = under; p; p = p->Parent())
            if (p == o) return true;
        return false;
    };
    for (const engine::Object* o = &over; o && !holds(o); o = o->Parent()) {
        auto* face = o->Get<engine::ui::Image>();
        auto* canvas = engine::ui::Canvas::Of(*o);
        if (!face || !face->enabled() || face->color.a <= 0.9f || !canvas) continue;
        Rect cover = WindowRect(*canvas, CanvasRect(*canvas, *o, face->LocalRect()));
        if (cover.x <= rect.x && cover.y <= rect.y && cover.x + cover.w >= rect.x + rect.w &&
            cover.y + cover.h >= rect.y + rect.h)
            return true;
    }
    return false;
}

} // namespace

void Gallery::CheckTexts(const std::string& picture, const engine::Object* front) {
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        if (!o.ActiveInHierarchy()) return;
        // A dialog with another over it waits off the window, unseen, until that one closes.
        if (auto* stack = o.Get<engine::ui::DialogStack>(); stack && stack->Covered()) return;
        if (auto* text = o.Get<engine::ui::Text>(); text && text->enabled() && text->color.a > 0.01f) {
            std::string shown = text->PlainText();
            if (text->IsKey() && shown.empty())
                TextFault(picture, fmt::format("{}: the text row {} is empty", o.Path(), text->text));
            if (!shown.empty()) {
                auto fit = text->CheckFit();
                auto* canvas = engine::ui::Canvas::Of(o);
                if (canvas) {
                    float tall = text->ShownSize() * HeightScale(*canvas, o) * ReferencePixels(*canvas);
                    if (tall < kMinTextSize - 0.05f)
                        TextFault(picture, fmt::format("{}: \"{}\" is drawn {:.1f} px tall, under {:.0f}",
                                                       o.Path(), shown, tall, kMinTextSize));
                }
                if (canvas && !fit.overflows) {
                    Rect own = CanvasRect(*canvas, o, text->LocalRect());
                    Rect ink = CanvasRect(*canvas, o, text->InkRect());
                    const Vec2 room = canvas->Space().size;
                    if (ink.w > 0 && !Masked(o) &&
                        (ink.x < -2 || ink.y < -2 || ink.x + ink.w > room.x + 2 ||
                         ink.y + ink.h > room.y + 2))
                        TextFault(picture, fmt::format("{}: \"{}\" runs off the window", o.Path(), shown));
                    auto box = BoxOf(*canvas, o, {own.x + own.w / 2, own.y + own.h / 2});
                    if (box && ink.w > 0 && Spills(ink, *box, text->ShownSize()))
                        TextFault(picture, fmt::format("{}: \"{}\" reaches out of the box it sits in",
                                                       o.Path(), shown));
                }
                if (fit.overflows)
                    TextFault(picture, fmt::format("{}: \"{}\" overflows its box", o.Path(), shown));
                if (!fit.missingLetters.empty())
                    TextFault(picture, fmt::format("{}: no face draws \"{}\" in \"{}\"", o.Path(),
                                                   engine::ui::EncodeUtf8(fit.missingLetters), shown));
            }
        }
        if (auto* canvas = engine::ui::Canvas::Of(o)) CheckShapes(picture, *canvas, o);
        for (auto& child : o.Children())
            visit(*child);
    };
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            visit(*root);
    for (auto& fault : RunTogether(front))
        TextFault(picture, fault);
}

std::vector<std::string> Gallery::RunTogether(const engine::Object* front) {
    // Any two texts of what is in front (the dialog, or the whole screen) whose letters run into
    // each other on the window, whatever boxes they sit in: a note's second line over the next
    // label, a count printed over a caption. Texts of a screen under a dialog's shade are not
    // compared: the shade dims them on purpose.
    struct Ink {
        const engine::Object* object;
        Rect rect;  // window pixels
        float size; // window pixels
        std::string shown;
    };
    std::vector<Ink> inks;
    engine::ui::RectLayout::LayoutAll();
    auto inFront = [front](const engine::Object& o) {
        if (!front) return true;
        for (const engine::Object* p = &o; p; p = p->Parent())
            if (p == front) return true;
        return false;
    };
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        if (!o.ActiveInHierarchy()) return;
        if (auto* stack = o.Get<engine::ui::DialogStack>(); stack && stack->Covered()) return;
        auto* text = o.Get<engine::ui::Text>();
        auto* canvas = engine::ui::Canvas::Of(o);
        if (text && canvas && text->enabled() && text->color.a > 0.01f && inFront(o)) {
            std::string shown = text->PlainText();
            Rect seen = Seen(o, WindowRect(*canvas, CanvasRect(*canvas, o, text->InkRect())));
            if (!shown.empty() && seen.w > 0 && seen.h > 0)
                inks.push_back({&o, seen, text->ShownSize() * HeightScale(*canvas, o) * canvas->Space().scale,
                                std::move(shown)});
        }
        for (auto& child : o.Children())
            visit(*child);
    };
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            visit(*root);
    std::vector<std::string> faults;
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const Ink &a = inks[i], &b = inks[j];
            // A label's shadow or outline is its own words laid a few pixels off it.
            const float near = 0.2f * std::max(a.size, b.size);
            if (a.shown == b.shown && std::abs(a.rect.x - b.rect.x) <= near &&
                std::abs(a.rect.y - b.rect.y) <= near && std::abs(a.rect.w - b.rect.w) <= near)
                continue;
            // Line boxes carry leading above and below the letters; only the middle of each counts.
            // Hangul fills its line box nearly to the top and bottom (a tenth of the size is left
            // on each side in our faces), so lines that touch in Korean are caught here.
            auto core = [](const Ink& k) {
                float trim = 0.1f * k.size;
                return Rect{k.rect.x, k.rect.y + trim, k.rect.w, std::max(0.0f, k.rect.h - 2 * trim)};
            };
            Rect p = core(a), q = core(b);
            // A later text on a face that covers the earlier one hides it: a lit button laid over
            // its dim twin, a dialog's panel over the screen it opened on.
            const float x0 = std::max(p.x, q.x), y0 = std::max(p.y, q.y);
            const Rect meet{x0, y0, std::min(p.x + p.w, q.x + q.w) - x0, std::min(p.y + p.h, q.y + q.h) - y0};
            if (meet.w <= 2 || meet.h <= 2 || HiddenUnder(a.object, meet, *b.object)) continue;
            faults.push_back(fmt::format("{}: \"{}\" runs into {}: \"{}\"", a.object->Path(), a.shown,
                                         b.object->Path(), b.shown));
        }
    return faults;
}

void Gallery::CheckShapes(const std::string& picture, const engine::ui::Canvas& canvas, engine::Object& o) {
    const float toReference = HeightScale(canvas, o) * ReferencePixels(canvas);
    if (auto* button = o.Get<engine::ui::Button>(); button && button->enabled()) {
        float height = o.transform.rect.h * toReference;
        if (height < kMinButtonHeight - 0.05f)
            TextFault(picture, fmt::format("{}: the button is {:.1f} px high, under {:.0f}", o.Path(), height,
                                           kMinButtonHeight));
        // A button cut by the window's edge cannot be trusted to take a thumb (a dialog's close
        // button past the side of a narrow window). One in a scrolled list may pass under its edge,
        // and a clear one over the backdrop's art goes where the art goes.
        Rect r = CanvasRect(canvas, o, o.transform.rect);
        const Vec2 room = canvas.Space().size;
        auto* face = o.Get<engine::ui::Image>();
        const bool clear = face && face->color.a < 0.01f;
        if (!Masked(o) && !clear && r.w > 0 &&
            (r.x < -2 || r.y < -2 || r.x + r.w > room.x + 2 || r.y + r.h > room.y + 2))
            TextFault(picture, fmt::format("{}: the button runs off the window", o.Path()));
    }
    // A backdrop (a picture spread over most of the window) keeps its own shape at every window.
    auto* image = o.Get<engine::ui::Image>();
    if (!image || !image->enabled() || image->color.a < 0.01f || !image->Sprite()) return;
    Rect r = CanvasRect(canvas, o, image->LocalRect());
    const Vec2 room = canvas.Space().size;
    if (r.w < room.x / 2 || r.h < room.y / 2) return;
    float stretch = image->Stretch();
    if (std::abs(stretch - 1) > kStretchSlack)
        TextFault(picture, fmt::format("{}: the backdrop {} is drawn {:.0f}% {} than its own shape", o.Path(),
                                       image->sprite, std::abs(stretch - 1) * 100,
                                       stretch > 1 ? "wider" : "narrower"));
}

namespace {

// Whether the control lies wholly under another usable control that covers it.
bool UnderTwin(const engine::Object& o, const engine::Object* cover) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(o);
    while (cover && !cover->Get<engine::ui::Selectable>())
        cover = cover->Parent();
    if (!canvas || !cover || engine::ui::Canvas::Of(*cover) != canvas) return false;
    Rect r = CanvasRect(*canvas, o, o.transform.rect),
         over = CanvasRect(*canvas, *cover, cover->transform.rect);
    const float hair = 1;
    return over.x <= r.x + hair && over.y <= r.y + hair && over.x + over.w >= r.x + r.w - hair &&
           over.y + over.h >= r.y + r.h - hair;
}

// Whether the control rides on a board that fills the window by cutting off its overhang (a
// spot on a painted wall): where the window is narrower, it goes off with what it marks.
bool CroppedAway(const engine::Object& o) {
    for (const engine::Object* p = o.Parent(); p; p = p->Parent())
        if (auto* board = p->Get<engine::ui::AspectFrame>(); board && board->enabled() && board->cover)
            return true;
    return false;
}

} // namespace

std::vector<std::string> Gallery::Unreachable(engine::Object* front) {
    std::vector<std::string> faults;
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        if (!o.ActiveInHierarchy()) return;
        // A dialog with another over it waits aside until that one closes.
        if (auto* stack = o.Get<engine::ui::DialogStack>(); stack && stack->Covered()) return;
        if (auto* control = o.Get<engine::ui::Selectable>();
            control && control->enabled() && control->interactable) {
            using engine::ui::EventSystem;
            EventSystem::Reach reach = EventSystem::ReachOf(o);
            // Under a shade over the whole window (a dialog's, or a blocker while the screen is
            // busy) a control waits on purpose, and what a scroll view scrolled away is not shown.
            // A control itself spread over the whole window (a shade that closes its dialog) is
            // tapped beside the box over its centre, and one with a twin laid wholly over it (a
            // lock over the skill it opens) is meant to wait: the player sees and taps the upper one.
            const bool covered = reach.kind == EventSystem::Reach::Covered && !reach.coverFills &&
                                 !EventSystem::FillsWindow(o) && !UnderTwin(o, reach.cover);
            if (reach.kind == EventSystem::Reach::OffWindow && !CroppedAway(o))
                faults.push_back(o.Path() + " cannot be reached: it lies off the window");
            else if (covered)
                faults.push_back(o.Path() + " cannot be reached: " +
                                 (reach.cover ? "it lies under " + reach.cover->Path()
                                              : std::string("nothing at its centre takes a touch")));
        }
        for (auto& child : o.Children())
            visit(*child);
    };
    if (front) {
        visit(*front);
        return faults;
    }
    for (auto& root : engine::World::Get().ActiveScene().Roots())
        visit(*root);
    return faults;
}

void Gallery::CheckReach(const std::string& picture, engine::Object* front) {
    auto window = engine::ui::Canvas::WindowSize();
    for (auto& fault : Unreachable(front))
        TextFault(picture, fmt::format("{:.0f}x{:.0f}: {}", window.x, window.y, fault));
}

// The battle field's strips keep their own shape too, and its sky fills the whole view.
void Gallery::CheckField(const std::string& picture) {
    auto* camera = engine::render::Camera::Main();
    if (!camera) return;
    const Rect view = camera->ViewRect(engine::render::Renderer::Get().WindowSize());
    for (auto* field : engine::World::Get().FindComponents<battle::FieldBackground>()) {
        for (auto& strip : field->object().Children())
            for (auto& tile : strip->Children()) {
                auto* renderer = tile->Get<engine::render::SpriteRenderer>();
                if (!renderer || !renderer->GetSprite() || !tile->ActiveInHierarchy()) continue;
                const auto scale = tile->transform.LossyScale();
                const float stretch = std::abs(scale.x) / std::max(std::abs(scale.y), 1e-6f);
                if (std::abs(stretch - 1) > kStretchSlack)
                    TextFault(picture, fmt::format("{}: the field's {} is drawn {:.0f}% off its own shape",
                                                   tile->Path(), strip->Name(), std::abs(stretch - 1) * 100));
                if (strip->Name() != "sky") continue;
                Bounds sky;
                Cover(*tile, sky);
                if (sky.minX > view.x + 0.01f || sky.maxX < view.x + view.w - 0.01f ||
                    sky.minY > view.y + 0.01f || sky.maxY < view.y + view.h - 0.01f)
                    TextFault(picture, fmt::format("{}: the sky leaves part of the view bare", tile->Path()));
            }
    }
}

} // namespace drive
