#include "engine/ui/Register.h"

#include "engine/animation/VisualBinding.h"

#include "engine/Engine.h"
#include "engine/animation/VisualBinding.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/AspectFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/DialogStack.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NarrowShape.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Binding.h"

#include <fmt/format.h>

namespace engine {

namespace {

void AsRect(Object& o) {
    o.transform.isRect = true;
}

template <class T> void AddTo(Object& o) {
    o.transform.isRect = true;
    o.Add<T>();
}

// Images name their sprites as text; the checker makes sure every name is a baked sprite.
void CheckImageSprites(const Object& o, std::vector<std::string>& errors) {
    if (auto* image = o.Get<ui::Image>();
        image && !image->sprite.empty() && !render::FindSprite(image->sprite))
        errors.push_back(o.Path() + ": no sprite \"" + image->sprite + "\"");
    for (auto& child : o.Children())
        CheckImageSprites(*child, errors);
}

// Every operation a layout names must be declared by a component where the call would land. A
// template checked on its own may call the object it is placed under, so there the name must at
// least be declared by some component (of the named type, when the binding names one).
void CheckCall(const SceneLoader::BindingUse& use, const std::string& call, const Scene* services,
               bool inTemplate, std::vector<std::string>& errors) {
    Object& from = use.component->object();
    auto fault = [&](const std::string& why) {
        errors.push_back(
            fmt::format("{}: {}=\"{}\" on {}: {}", use.src, use.field, use.text, from.Path(), why));
    };
    ui::Binding binding;
    try {
        binding = ui::Binding::Parse(call);
    } catch (const std::exception& e) {
        fault(e.what());
        return;
    }
    if (binding.Empty()) return;
    if (Component* target = binding.Target(from, services)) {
        Reach().Note(target->type(), binding.operation);
        return;
    }
    if (inTemplate &&
        (binding.path.empty() || binding.path.starts_with("..") || binding.path.starts_with("/"))) {
        bool declared = false;
        for (const TypeInfo* t : AllTypes())
            if ((binding.type.empty() || t->name == binding.type) && t->FindOperation(binding.operation)) {
                Reach().Note(*t, binding.operation);
                declared = true;
            }
        if (declared) return;
    }
    fault(fmt::format("no component {}declares {}", binding.path.empty() ? "from here up " : "there ",
                      binding.operation));
}

void CheckBinding(const SceneLoader::BindingUse& use, const Scene* services, bool inTemplate,
                  std::vector<std::string>& errors) {
    for (auto& call : ui::SplitCalls(use.text))
        CheckCall(use, call, services, inTemplate, errors);
}

void RegisterElements() {
    SceneLoader::RegisterElement("Canvas", "Canvas", [](Object& o) { AddTo<ui::GraphicRaycaster>(o); });
    SceneLoader::RegisterElement("Panel", "Image", AsRect);
    SceneLoader::RegisterElement("Image", "Image", AsRect);
    SceneLoader::RegisterElement("Text", "Text", AsRect);
    // A button is its face and its label in one rect; the label sinks with the press.
    SceneLoader::RegisterElement("Button", "Button", [](Object& o) {
        AddTo<ui::Image>(o);
        o.Add<ui::Text>();
    });
    SceneLoader::RegisterElement("Toggle", "Toggle", [](Object& o) {
        AddTo<ui::Image>(o);
        o.Add<ui::Text>();
    });
    SceneLoader::RegisterElement("Slider", "Slider", [](Object& o) { AddTo<ui::Image>(o); });
    SceneLoader::RegisterElement("Scrollbar", "Scrollbar", [](Object& o) { AddTo<ui::Image>(o); });
    // A scroll view is its own viewport: it clips, and its image takes the drags between items.
    SceneLoader::RegisterElement("ScrollView", "ScrollView", [](Object& o) {
        AddTo<ui::Image>(o);
        o.Add<ui::RectMask>();
    });
    SceneLoader::RegisterElement("InputField", "InputField", [](Object& o) { AddTo<ui::Image>(o); });
    auto group = [](ui::LayoutGroup::Direction d) {
        return [d](Object& o) {
            AsRect(o);
            o.Get<ui::LayoutGroup>()->direction = d;
        };
    };
    SceneLoader::RegisterElement("Row", "LayoutGroup", group(ui::LayoutGroup::Direction::Row));
    SceneLoader::RegisterElement("Column", "LayoutGroup", group(ui::LayoutGroup::Direction::Column));
    SceneLoader::RegisterElement("Grid", "LayoutGroup", group(ui::LayoutGroup::Direction::Grid));
}

// Clips tint widgets (images and texts) and swap the sprites of images through this binder.
void AddClipBinder() {
    static bool added = false;
    if (added) return;
    added = true;
    AddVisualBinder({
        [](Object& o) {
            auto* g = o.Get<ui::Graphic>();
            return g ? Tint{g, &g->color} : Tint{};
        },
        [](Object& o, std::string_view sprite) {
            auto* image = o.Get<ui::Image>();
            if (image) image->SetSprite(std::string(sprite));
            return image != nullptr;
        },
    });
}

void AddSystems() {
    static bool added = false;
    if (added) return;
    added = true;
    Input::AddSystem(); // pointer events are read after the window's input is pumped
    Engine::Get().AddSystem(Phase::Input, [] { ui::EventSystem::Process(); });
    Engine::Get().AddSystem(Phase::BeforeDraw, [] { ui::RectLayout::LayoutAll(); });
    render::AddAfterCamera([](render::Camera& camera) { ui::CanvasDrawer::DrawForCamera(camera); });
    render::AddOverlay([] { ui::CanvasDrawer::DrawAll(); });
}

} // namespace

void RegisterUiComponents() {
    SceneLoader::AddTreeCheck(CheckImageSprites);
    SceneLoader::AddBindingCheck(CheckBinding);
    Register<ui::Canvas>("Canvas");
    Register<ui::GraphicRaycaster>("GraphicRaycaster");
    Register<ui::RectMask>("RectMask");
    Register<ui::Graphic>("Graphic");
    Register<ui::Image>("Image");
    Register<ui::Text>("Text");
    Register<ui::Selectable>("Selectable");
    Register<ui::Button>("Button");
    Register<ui::LayoutGroup>("LayoutGroup");
    Register<ui::AspectFrame>("AspectFrame");
    Register<ui::NarrowShape>("NarrowShape");
    Register<ui::Toggle>("Toggle");
    Register<ui::ToggleGroup>("ToggleGroup");
    Register<ui::Slider>("Slider");
    Register<ui::Scrollbar>("Scrollbar");
    Register<ui::ScrollView>("ScrollView");
    Register<ui::InputField>("InputField");
    Register<ui::PopIn>("PopIn");
    Register<ui::DialogStack>("DialogStack");
    RegisterElements();
    AddClipBinder();
    ui::RectLayout::RegisterAttributes();
    AddSystems();
}

} // namespace engine
