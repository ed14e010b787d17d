#pragma once
/// SceneLoader: builds objects from the XML of scenes and templates.
///
///     <Scene>
///       <Object name="Main Camera" tag="MainCamera" pos="0 0 -10"><Camera/></Object>
///       <Canvas name="Canvas" tag="Canvas">
///         <Text name="title" style="title" anchor="top" at="0 -40" text="GUI:12"/>
///         <Dialog name="Modal_Quit" title="GUI:101"> ... </Dialog>    (a template used as an element)
///       </Canvas>
///     </Scene>
///
/// An element is an object kind (Object, or a registered element such as Text whose attributes
/// fill its main component), a template (Templates/**/NAME.xml, whose {param}s are filled from
/// the element's attributes and whose slot="content" node takes the element's children), or a
/// component type (added to the enclosing object, attributes fill its fields). Styles
/// (Styles/*.xml) give default attributes: the style named after the element, then style="...".
/// At the top of a scene, <Include scene="Battle"/> builds that scene's roots in its place.
/// Every unknown element, attribute, path or bad value is an error with file and line.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneLoader {
public:
    /// `<element>` makes an object with the component `mainComponent` (empty: none) and runs `setup`.
    /// An attribute goes to the main component, or else to the first component `setup` added
    /// that declares it (a button's image and label).
    static void RegisterElement(std::string element, std::string mainComponent,
                                std::function<void(Object&)> setup = {});
    /// An attribute any object element accepts (layout, for instance).
    static void RegisterObjectAttribute(std::string name,
                                        std::function<void(Object&, std::string_view)> apply);

    /// Fills `scene` from Scenes/NAME.xml. Errors are logged; what could be built stays.
    static void BuildScene(Scene& scene, const std::string& name);
    /// The template object by name (loaded on first use and kept), or nullptr with an error logged.
    static Object* Template(std::string_view name);
    static bool HasTemplate(std::string_view name);
    static std::vector<std::string> TemplateNames();
    /// Builds a tree from XML text (tests, tools); the root becomes a root of the active scene.
    static Object* BuildFromText(std::string_view xml, std::string_view fileName);

    /// Loads every scene and template and returns the error messages, without playing. Root
    /// paths that a screen's layout names outside its own scene are looked for among the roots of
    /// `servicesScene` (the first scene, whose services live for the whole run).
    static std::vector<std::string> CheckAll(const std::string& servicesScene = {});
    /// Builds one scene file into `scene` for a check, returning its errors; ForgetCheckScene
    /// detaches the objects before the scene goes.
    static std::vector<std::string> BuildForCheck(Scene& scene, const std::string& name);
    static void ForgetCheckScene(Scene& scene);

    /// A binding text (a widget's onClick) that a layout wrote, and where.
    struct BindingUse {
        Ref<Component> component;
        std::string field, text, src;
    };
    /// Checks one binding of a scene (`inTemplate` false) or of a template built on its own,
    /// whose callee may be the object it is placed under. `services`: see CheckAll.
    using BindingCheck = std::function<void(const BindingUse& use, const Scene* services, bool inTemplate,
                                            std::vector<std::string>& errors)>;
    static void AddBindingCheck(BindingCheck check);
    /// A further check that CheckAll runs on every scene root and template it built.
    static void AddTreeCheck(std::function<void(const Object& root, std::vector<std::string>& errors)> check);
    /// Gives a built component the attributes of a style (and its base) that name its own fields,
    /// as when a screen's look changes with its state. An unknown style or a bad value is logged;
    /// false then.
    static bool ApplyStyle(Component& component, std::string_view style);

    /// Forgets loaded styles and template files, so that edited files are read again.
    static void Reload();
};

} // namespace engine
