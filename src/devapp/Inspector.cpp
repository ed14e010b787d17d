/*
 * Shows a live panel over the game with the scene list, the object tree and the selected object's
 * components, whose fields can be edited and operations called. Install hooks into input events,
 * the renderer's overlay and the quit phase. F12 flips a shared flag, and while it is set the
 * overlay rebuilds the whole panel each frame from the world's current state. Selection, filter
 * and half-typed texts live in one State between frames, and edits go to the components through
 * the engine's guarded callback.
 */
#include "devapp/Inspector.h"

#include "devapp/ImGuiDraw.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <map>
#include <string>

namespace devapp {

namespace {

struct State {
    bool shown = false;
    engine::Ref<engine::Object> selected;
    std::string filter;
    // What is being typed into a field or an operation's argument, by its label.
    std::map<std::string, std::string> drafts;
};

State& S() {
    static State s;
    return s;
}

// An object also matches through its descendants, so the way down to a hit stays visible: "Gold"
// keeps Canvas and Panel above GoldText. The search is case-sensitive, and an empty filter matches
// everything.
bool Matches(const engine::Object& o, const std::string& filter) {
    if (filter.empty()) return true;
    if (o.Name().find(filter) != std::string::npos) return true;
    for (auto& c : o.Children())
        if (Matches(*c, filter)) return true;
    return false;
}

void TreeNode(engine::Object& o) {
    auto& s = S();
    if (!Matches(o, s.filter)) return;
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (o.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (s.selected.Get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
    if (!s.filter.empty()) flags |= ImGuiTreeNodeFlags_DefaultOpen;
    if (!o.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1));
    // The object's address serves as the ImGui id, so siblings with the same name open and close
    // separately.
    bool open = ImGui::TreeNodeEx(static_cast<void*>(&o), flags, "%s", o.Name().c_str());
    if (!o.ActiveInHierarchy()) ImGui::PopStyleColor();
    // A click on the arrow only folds the node and leaves the selection alone.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) s.selected = &o;
    // TreePop belongs only to a node that reported open; an extra one would unbalance ImGui's id
    // stack.
    if (open) {
        for (auto& c : o.Children())
            TreeNode(*c);
        ImGui::TreePop();
    }
}

// Runs a tool's edit the way the engine runs any callback: a fault is logged, not fatal.
void Guarded(engine::Component& c, const char* what, const std::function<void()>& work) {
    engine::World::RunCallback(c, what, work);
}

// What a player types into a password box is shown to nobody, the developer included.
bool IsSecret(const engine::Component& c, const engine::FieldInfo& f) {
    auto* box = dynamic_cast<const engine::ui::InputField*>(&c);
    return box && box->password && f.name == "text";
}

void ComponentPanel(engine::Component& c, int index) {
    auto& s = S();
    const engine::TypeInfo& type = c.type();
    // ImGui does not display what follows "##" but counts it in the id, so two components of one
    // type get separate headers.
    std::string head = type.name + "##" + std::to_string(index);
    if (!ImGui::CollapsingHeader(head.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
    // Keeps equal field names in different components apart. The early return above comes before
    // the push, so the pop at the end always matches.
    ImGui::PushID(index);
    for (const engine::FieldInfo* f : type.AllFields()) {
        // Tested before the value is formatted, so the password text gets neither a label nor a
        // draft here.
        if (IsSecret(c, *f)) {
            ImGui::Text("%s: (hidden)", f->name.c_str());
            continue;
        }
        std::string current = f->format ? f->format(c) : std::string();
        // References, and fields without a parser, are shown read-only.
        if (f->isReference || !f->parse) {
            ImGui::Text("%s: %s", f->name.c_str(), current.c_str());
            continue;
        }
        std::string key = std::to_string(reinterpret_cast<uintptr_t>(&c)) + f->name;
        // Inserts the current value only when no draft exists, so text being typed survives from
        // frame to frame.
        auto draft = s.drafts.try_emplace(key, current).first;
        // Only Enter applies the text. If the field holds 5 and someone types 8 and clicks
        // elsewhere, the draft falls back to 5.
        if (ImGui::InputText(f->name.c_str(), &draft->second, ImGuiInputTextFlags_EnterReturnsTrue)) {
            std::string text = draft->second;
            Guarded(c, "a field edit", [&] { f->parse(c, text); });
            // The next frame starts a new draft from the component's actual value, so a refused
            // edit does not linger on screen.
            s.drafts.erase(key);
        } else if (!ImGui::IsItemActive()) {
            draft->second = current; // follow the game while nobody types here
        }
    }
    if (!type.AllOperations().empty()) ImGui::Separator();
    for (const engine::OperationInfo* op : type.AllOperations()) {
        // The "()" keeps an operation's argument apart from the draft of a field with the same
        // name. The argument stays after the call, ready for another press.
        std::string key = std::to_string(reinterpret_cast<uintptr_t>(&c)) + "()" + op->name;
        if (op->takesArgument) {
            std::string& arg = s.drafts[key];
            ImGui::SetNextItemWidth(120);
            ImGui::InputText(("##arg" + op->name).c_str(), &arg);
            ImGui::SameLine();
            if (ImGui::Button(op->name.c_str())) {
                std::string text = arg;
                Guarded(c, op->name.c_str(), [&] { op->call(c, engine::Value(text)); });
            }
        } else if (ImGui::Button(op->name.c_str())) {
            Guarded(c, op->name.c_str(), [&] { op->call(c, engine::Value{}); });
        }
    }
    ImGui::PopID();
}

void Draw() {
    auto& s = S();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    auto& world = engine::World::Get();
    ImGui::SetNextWindowSize(ImVec2(520, 660), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector (F12)", &s.shown)) {
        if (ImGui::BeginCombo("scene", world.ActiveScene().Name().c_str())) {
            const auto& list = world.BuildList();
            for (size_t i = 0; i < list.size(); ++i)
                if (ImGui::Selectable(list[i].c_str(), list[i] == world.ActiveScene().Name())) {
                    // Dropped before the load, so the panel does not go on to show an object of
                    // the scene being left.
                    s.selected = nullptr;
                    world.LoadScene(static_cast<int>(i));
                }
            ImGui::EndCombo();
        }
        ImGui::InputText("filter", &s.filter);
        ImGui::BeginChild("tree", ImVec2(0, 200), true);
        for (engine::Scene* scene : world.Scenes())
            for (auto& root : scene->Roots())
                TreeNode(*root);
        ImGui::EndChild();
        if (engine::Object* o = s.selected.Get()) {
            bool active = o->ActiveSelf();
            // The box shows the object's own switch, while the tree greys by ActiveInHierarchy, so
            // a ticked object under an inactive parent is still grey.
            if (ImGui::Checkbox(o->Path().c_str(), &active)) o->SetActive(active);
            int index = 0;
            for (auto& c : o->Components())
                ComponentPanel(*c, index++);
        }
    }
    // ImGui requires End after every Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGuiDrawFrame(ImGui::GetDrawData());
}

} // namespace

void Inspector::Install() {
    auto& renderer = engine::render::Renderer::Get();
    // Without a window and an SDL renderer nothing is installed, the quit step included.
    if (!renderer.Window() || !renderer.Sdl()) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(renderer.Window());
    ImGuiDrawInit(renderer.Sdl());
    // Returns true for events the panel claims. Key repeats are ignored for F12, or holding it
    // would make the panel flicker on and off.
    engine::Input::SetEventHook([](const SDL_Event& e) {
        auto& s = S();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
            s.shown = !s.shown;
            return true;
        }
        if (!s.shown) return false;
        // ImGui sees every event while the panel is shown, but it is claimed only if ImGui wants
        // that device: a click beside the window returns false.
        ImGui_ImplSDL2_ProcessEvent(&e);
        const ImGuiIO& io = ImGui::GetIO();
        bool pointer = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                       e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEWHEEL;
        bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
        return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
    });
    renderer.SetOverlay([] {
        if (S().shown) Draw();
    });
    // The overlay and event hook go first because both use ImGui. The font texture and the SDL
    // backend follow, and the context they depend on goes last.
    engine::Engine::Get().AddSystem(engine::Phase::Quit, [] {
        engine::render::Renderer::Get().SetOverlay({});
        engine::Input::SetEventHook({});
        ImGuiDrawShutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    });
}

} // namespace devapp
