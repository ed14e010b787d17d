/*
 * Turns XML scene and template files into trees of Objects. Each loaded element is marked with its
 * file and line; BuildObject then makes the object, adds its components, applies styles and
 * attributes and goes on to the children, expanding templates in place. References are only noted
 * on the way, and Resolve sets them once the tree exists. A Build carries errors, references and
 * bindings through one run, while State() keeps registrations, styles and templates between runs.
 * Elements and attributes must be registered before a file that uses them is built. Mistakes in a
 * file become messages, and the build goes on with the rest.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <pugixml.hpp>
#include <set>

namespace engine {

/// The loader builds trees before they join the world, so it sets what objects keep private.
struct SceneLoaderAccess {
    // Gives a new object its parent and scene before the parent owns it, so that Path() and
    // lookups up the tree already work while its components and attributes are set. Adopt joins
    // the two for good later.
    static void Prepare(Object& o, Object* parent, Scene* scene) {
        o.activeSelf_ = true;
        o.parent_ = parent;
        o.scene_ = parent ? parent->scene_ : scene;
        o.isTemplate_ = parent ? parent->isTemplate_ : false;
    }
    static void SetActiveSelf(Object& o, bool active) { o.activeSelf_ = active; }
    static void Adopt(Object& parent, std::unique_ptr<Object> child) {
        parent.Adopt(std::move(child), parent.ChildCount());
    }
    static void SetScene(Object& o, Scene* scene, bool isTemplate) { o.SetSceneRecursive(scene, isTemplate); }
    static std::vector<std::unique_ptr<Object>>& Roots(Scene& s) { return s.roots_; }
};

namespace {

// What a registered element name stands for. Both parts are optional: an empty mainComponent adds
// no component, and an empty setup is not called.
struct Element {
    std::string mainComponent;
    std::function<void(Object&)> setup;
};

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The attributes keep the order of the file, without those of the base, which AddStyle looks up by
// name at each use.
struct Style {
    std::string base;
    Attributes attributes;
};

// The document stays null until the template is first asked for, so listing the files costs no
// parsing.
struct TemplateFile {
    std::string path;
    std::shared_ptr<pugi::xml_document> doc;
};

// The maps compare with std::less<> so that a string_view can be looked up without making a
// string. Templates are held as Refs: once a template object is gone its entry reads as absent and
// the template is built again.
struct LoaderState {
    std::map<std::string, Element, std::less<>> elements;
    std::map<std::string, std::function<void(Object&, std::string_view)>, std::less<>> objectAttributes;
    bool stylesLoaded = false;
    std::map<std::string, Style, std::less<>> styles;
    bool templatesListed = false;
    std::map<std::string, TemplateFile, std::less<>> templateFiles;
    std::map<std::string, Ref<Object>, std::less<>> templates;
    std::vector<std::function<void(const Object&, std::vector<std::string>&)>> treeChecks;
    std::vector<SceneLoader::BindingCheck> bindingChecks;
};

LoaderState& State() {
    // Made at the first call, so registrations can come from code that runs before main.
    static LoaderState state;
    return state;
}

// A reference field that waits for Resolve. The component is a Ref because it may be gone by then,
// and src is kept for the error message.
struct Deferred {
    Ref<Component> component;
    const FieldInfo* field;
    std::string path;
    std::string src;
};

// The notes of one run. A pair in assigned means that the file itself gave the field a value,
// which keeps Resolve from applying the default path of that field.
struct Build {
    std::vector<Deferred> deferred;
    std::vector<SceneLoader::BindingUse> bindings;
    std::set<std::pair<const Component*, std::string>> assigned;
    std::vector<std::string> errors;
    int depth = 0;
    void Error(const std::string& src, const std::string& message) { errors.push_back(src + ": " + message); }
};

std::string Src(const pugi::xml_node& node) {
    return node.attribute("_src").as_string("?");
}

// A template's parameter filled by the element that uses it says where that element was written.
constexpr std::string_view kParamSrc = "_src.";

// Looks for the mark of a filled parameter first: for "text" that is the attribute "_src.text".
// Without one, the place of the element itself is used.
std::string AttributeSrc(const pugi::xml_node& node, const std::string& attribute) {
    std::string key = std::string(kParamSrc) + attribute;
    if (auto a = node.attribute(key.c_str())) return a.as_string();
    return Src(node);
}

// Marks every element with its file and line, so that copies made from it still say where they came from.
void Annotate(pugi::xml_node node, const std::string& file, const std::string& text) {
    for (pugi::xml_node n = node; n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        // The offset counts characters in the parsed text, so text must be the very string the
        // document was loaded from. An unknown offset of -1 becomes a huge number, which the min
        // below cuts to the end of the text.
        auto offset = static_cast<size_t>(n.offset_debug());
        int line = 1 + static_cast<int>(std::count(
                           text.begin(),
                           text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())), '\n'));
        // A mark that is already there is kept.
        if (!n.attribute("_src")) n.append_attribute("_src") = fmt::format("{}:{}", file, line).c_str();
        Annotate(n.first_child(), file, text);
    }
}

std::shared_ptr<pugi::xml_document> LoadDocument(const std::string& relative,
                                                 std::vector<std::string>& errors) {
    auto text = Assets::ReadText(relative);
    if (!text) {
        errors.push_back(relative + ": file not found");
        return nullptr;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = doc->load_string(text->c_str(), pugi::parse_default);
    if (!result) {
        int line = 1 + static_cast<int>(std::count(text->begin(), text->begin() + result.offset, '\n'));
        errors.push_back(fmt::format("{}:{}: {}", relative, line, result.description()));
        return nullptr;
    }
    Annotate(doc->first_child(), relative, *text);
    return doc;
}

void LoadStyles() {
    auto& st = State();
    if (st.stylesLoaded) return;
    // Set before the work starts, so a file that fails is reported once and not read again until
    // Reload.
    st.stylesLoaded = true;
    std::vector<std::string> errors;
    for (auto& file : Assets::List("Styles", ".xml")) {
        auto doc = LoadDocument(file, errors);
        if (!doc) continue;
        for (auto node : doc->child("Styles").children("Style")) {
            Style style;
            style.base = node.attribute("base").as_string();
            for (auto a : node.attributes()) {
                std::string n = a.name();
                // The loader's own names stay out, so what remains can be applied to an element as
                // if it were written there.
                if (n != "name" && n != "base" && n != "_src") style.attributes.emplace_back(n, a.value());
            }
            // A later style of the same name replaces the earlier one.
            st.styles[node.attribute("name").as_string()] = std::move(style);
        }
    }
    for (auto& e : errors)
        LogError("{}", e);
}

void ListTemplates() {
    auto& st = State();
    if (st.templatesListed) return;
    st.templatesListed = true;
    for (auto& file : Assets::List("Templates", ".xml")) {
        // The file name is the template's name: "Templates/Button.xml" is used as Button. When two
        // files share a name, the one listed later is kept.
        std::string stem = std::filesystem::path(file).stem().string();
        if (st.templateFiles.contains(stem)) LogError("{}: a second template named {}", file, stem);
        st.templateFiles[stem] = {file, nullptr};
    }
}

// Parses the file at the first request and keeps the document. Null means either an unknown name
// or a file that did not load; only the second adds to errors. The pointer refers to an entry of
// the map and holds until Reload clears it.
TemplateFile* FindTemplateFile(std::string_view name, std::vector<std::string>& errors) {
    ListTemplates();
    auto it = State().templateFiles.find(name);
    if (it == State().templateFiles.end()) return nullptr;
    if (!it->second.doc) it->second.doc = LoadDocument(it->second.path, errors);
    return it->second.doc ? &it->second : nullptr;
}

void AddStyle(const std::string& name, Attributes& out, Build& b, const std::string& src, int depth = 0) {
    auto it = State().styles.find(name);
    if (it == State().styles.end()) {
        b.Error(src, fmt::format("unknown style \"{}\"", name));
        return;
    }
    // The base goes in first, so the style's own values are applied after it and have the last
    // word: a base with width 10 under a style with width 12 yields both, 10 then 12. The depth
    // limit ends a chain of bases that leads back to itself.
    if (!it->second.base.empty() && depth < 8) AddStyle(it->second.base, out, b, src, depth + 1);
    for (auto& a : it->second.attributes)
        out.push_back(a);
}

std::string Substitute(std::string value, const std::map<std::string, std::string>& params) {
    for (auto& [k, v] : params) {
        std::string key = "{" + k + "}";
        // The search goes on behind the inserted text, so a value that contains its own
        // placeholder cannot loop forever. With w set to 560, "{w} 40" becomes "560 40"; a name
        // that is not in params stays as written.
        for (size_t pos = value.find(key); pos != std::string::npos; pos = value.find(key, pos + v.size()))
            value.replace(pos, key.size(), v);
    }
    return value;
}

void SubstituteTree(pugi::xml_node node, const std::map<std::string, std::string>& params,
                    const std::map<std::string, std::string>& sources) {
    // Collected first and written after the loop, because adding attributes during the walk would
    // make the loop visit them too. The check must come before set_value, which removes the
    // placeholders it looks for.
    std::vector<std::pair<std::string, std::string>> marks;
    for (auto a : node.attributes()) {
        std::string value = a.value();
        for (auto& [k, src] : sources)
            if (value.find("{" + k + "}") != std::string::npos)
                marks.emplace_back(std::string(kParamSrc) + a.name(), src);
        a.set_value(Substitute(value, params).c_str());
    }
    for (auto& [name, src] : marks) {
        auto attr = node.attribute(name.c_str());
        if (!attr) attr = node.append_attribute(name.c_str());
        attr.set_value(src.c_str());
    }
    for (auto c : node.children())
        if (c.type() == pugi::node_element) SubstituteTree(c, params, sources);
}

// Searches depth first, starting with the node itself, and gives an empty node when nothing is
// marked as the slot.
pugi::xml_node FindSlot(pugi::xml_node node) {
    if (std::string_view(node.attribute("slot").as_string()) == "content") return node;
    for (auto c : node.children())
        if (c.type() == pugi::node_element)
            if (auto s = FindSlot(c)) return s;
    return {};
}

// A template used as an element: copy its object, fill its parameters, hang the children in its slot.
pugi::xml_node ExpandTemplate(const TemplateFile& file, pugi::xml_node use, pugi::xml_document& into) {
    pugi::xml_node tmpl = file.doc->child("Template");
    pugi::xml_node body;
    // The first element inside the template is its object; later ones are not used.
    for (auto c : tmpl.children())
        if (c.type() == pugi::node_element) {
            body = c;
            break;
        }
    if (!body) return {};
    std::map<std::string, std::string> params;
    // Points at the latest parameter's default so that further numbers can join it. Entries of a
    // std::map do not move, so the pointer survives later insertions.
    std::string* last = nullptr;
    // The list is cut at spaces, which also cuts defaults of several numbers. "size=560 360
    // title=Hi" gives three pieces: size starts as "560", the bare 360 makes it "560 360", and
    // title becomes "Hi". A name without "=" gets an empty default.
    for (auto& p : SplitList(tmpl.attribute("params").as_string(), ' ')) {
        if (p.empty()) continue;
        size_t eq = p.find('=');
        // A name starts with a letter; a number after a default goes on it ("size=560 360").
        const bool number = std::isdigit(static_cast<unsigned char>(p[0])) || p[0] == '-' || p[0] == '.';
        if (eq == std::string::npos && number && last && !last->empty()) {
            *last += " " + p;
            continue;
        }
        last = &(params[p.substr(0, eq)] = eq == std::string::npos ? "" : p.substr(eq + 1));
    }
    // Works on a copy, so the kept document stays as it was for the next use. The returned node
    // belongs to the document passed as into and lives only as long as that does.
    pugi::xml_node root = into.append_copy(body);
    std::vector<std::pair<std::string, std::string>> overrides;
    std::map<std::string, std::string> sources;
    if (use)
        for (auto a : use.attributes()) {
            std::string n = a.name();
            if (n == "template" || n.starts_with(kParamSrc)) continue;
            // An attribute that names a parameter fills it and remembers where it was written; any
            // other is set on the template's root object.
            if (params.contains(n)) {
                params[n] = a.value();
                sources[n] = AttributeSrc(use, n);
            } else {
                overrides.emplace_back(n, a.value());
            }
        }
    // Runs before the overrides and the children are added, so only the template's own text is
    // filled. What the using element brings had its placeholders filled when the template around
    // it was expanded.
    SubstituteTree(root, params, sources);
    for (auto& [n, v] : overrides) {
        // The root keeps its own mark, which points into the template file.
        if (n == "_src") continue;
        auto attr = root.attribute(n.c_str());
        if (!attr) attr = root.append_attribute(n.c_str());
        attr.set_value(v.c_str());
    }
    // Without a using element, as in BuildTemplate, the defaults stand and the slot stays as the
    // template has it.
    if (use) {
        pugi::xml_node slot = FindSlot(root);
        if (!slot) slot = root;
        // Objects fill the slot; a component given to the use belongs to the template's own root
        // (a dialog's manager shows and hides the whole dialog, not its body).
        for (auto c : use.children()) {
            std::string name = c.name();
            bool objectKind = name == "Object" || name == "Use" || State().elements.contains(name);
            std::vector<std::string> ignore;
            // A name that is both a component type and a template counts as the template, the same
            // choice BuildChildren makes.
            bool component = c.type() == pugi::node_element && !objectKind && FindType(name) &&
                             !FindTemplateFile(name, ignore);
            (component ? root : slot).append_copy(c);
        }
    }
    return root;
}

void SetField(Component& c, const std::string& field, const std::string& value, Build& b,
              const std::string& src) {
    const FieldInfo* f = c.type().FindField(field);
    if (!f) {
        b.Error(src, fmt::format("{} has no field \"{}\"", c.type().name, field));
        return;
    }
    // Noted before the value is parsed, so a field with a bad or empty value still counts as given
    // and its default path is not tried.
    b.assigned.insert({&c, field});
    if (f->isBinding && !Trim(value).empty()) b.bindings.push_back({Ref<Component>(&c), field, value, src});
    // The target may stand further down in the file and not exist yet, so the path waits for
    // Resolve.
    if (f->isReference) {
        b.deferred.push_back({Ref<Component>(&c), f, value, src});
        return;
    }
    // A value that does not parse becomes an error with its source, and the rest of the tree is
    // still built.
    try {
        f->parse(c, value);
    } catch (const std::exception& e) {
        b.Error(src, fmt::format("{}.{}: {}", c.type().name, field, e.what()));
    }
}

// Declared ahead because BuildChildren and BuildObject call each other.
std::unique_ptr<Object> BuildObject(pugi::xml_node node, Object* parent, Scene* scene, Build& b);

void BuildChildren(pugi::xml_node node, Object& o, Scene* scene, Build& b) {
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string name = child.name();
        bool objectKind = name == "Object" || name == "Use" || State().elements.contains(name);
        std::vector<std::string> ignore;
        // A child is a plain object, a registered element, a template or a component. Anything
        // else is reported and passed over, and its siblings are still built.
        if (!objectKind && !FindType(name) && !FindTemplateFile(name, ignore)) {
            b.Error(Src(child), fmt::format("unknown element <{}>", name));
            continue;
        }
        if (!objectKind && FindType(name) && !FindTemplateFile(name, ignore)) {
            // The object is not active during the build, so Add only attaches the component and
            // runs no callback.
            Component& c = o.Add(*FindType(name));
            for (auto a : child.attributes()) {
                std::string an = a.name();
                // The prefix covers both the element's own mark and the marks of single
                // attributes.
                if (an.starts_with("_src")) continue;
                // This is a flag of every component and not a declared field, so SetField would
                // not find it.
                if (an == "enabled") {
                    try {
                        c.SetEnabled(ParseBool(a.value()));
                    } catch (const std::exception& e) {
                        b.Error(Src(child), e.what());
                    }
                    continue;
                }
                SetField(c, an, a.value(), b, AttributeSrc(child, an));
            }
            if (child.first_child()) b.Error(Src(child), "a component element takes no children");
            continue;
        }
        auto built = BuildObject(child, &o, scene, b);
        // A null result has already left its error in b, so the child is simply left out.
        if (built) SceneLoaderAccess::Adopt(o, std::move(built));
    }
}

std::unique_ptr<Object> BuildObject(pugi::xml_node node, Object* parent, Scene* scene, Build& b) {
    std::string kind = node.name();
    std::string src = Src(node);
    // Each call counts, so nested objects use up levels too, and a template takes one for its use
    // and one for its expanded root. The limit is what ends a template that uses itself. The early
    // return lowers the count by hand because the guard does not exist yet.
    if (++b.depth > 64) {
        b.Error(src, "templates nest too deep");
        --b.depth;
        return nullptr;
    }
    struct Depth {
        Build& b;
        ~Depth() { --b.depth; }
    } depthGuard{b};

    // Templates used as elements expand in place.
    std::string templateName = kind == "Use" ? node.attribute("template").as_string() : "";
    // A registered element is preferred to a template of the same name.
    if (kind != "Object" && !State().elements.contains(kind)) {
        std::string name = kind == "Use" ? templateName : kind;
        std::vector<std::string> errors;
        TemplateFile* file = FindTemplateFile(name, errors);
        for (auto& e : errors)
            b.errors.push_back(e);
        if (!file) {
            b.Error(src, fmt::format("unknown element <{}>", name));
            return nullptr;
        }
        // Has to outlive the inner BuildObject call, since root is a node of this document. The
        // root may itself be a use of another template, which that call expands in turn.
        pugi::xml_document expanded;
        pugi::xml_node root = ExpandTemplate(*file, node, expanded);
        if (!root) {
            b.Error(src, fmt::format("template {} holds no object", name));
            return nullptr;
        }
        return BuildObject(root, parent, scene, b);
    }

    // Without a name attribute the object is called after its element, so an unnamed Object
    // element gives "Object".
    auto object = std::make_unique<Object>(node.attribute("name").as_string(kind.c_str()));
    Object& o = *object;
    SceneLoaderAccess::Prepare(o, parent, scene);

    Component* main = nullptr;
    auto element = State().elements.find(kind);
    if (element != State().elements.end()) {
        // The main component is added before setup runs, so setup can look it up on the object.
        // Both come before the attributes, which may address fields of what they add.
        if (!element->second.mainComponent.empty()) {
            const TypeInfo* t = FindType(element->second.mainComponent);
            if (!t) {
                b.Error(src, fmt::format("element <{}> names an unknown component", kind));
            } else {
                main = &o.Add(*t);
            }
        }
        if (element->second.setup) element->second.setup(o);
    }

    LoadStyles();
    Attributes attributes;
    // The order decides who wins, since later entries are applied over earlier ones: first the
    // style named like the element, then the one in its style attribute, then the element's own
    // attributes. A color given by all three ends as the element's own.
    if (State().styles.contains(kind)) AddStyle(kind, attributes, b, src);
    if (auto style = node.attribute("style")) AddStyle(style.value(), attributes, b, src);
    for (auto a : node.attributes())
        attributes.emplace_back(a.name(), a.value());

    for (auto& [name, value] : attributes) {
        // One try for each attribute, so a bad value costs only that attribute.
        try {
            if (name == "name" || name.starts_with("_src") || name == "style" || name == "slot" ||
                name == "template")
                continue;
            if (name == "tag") {
                o.SetTag(value);
            } else if (name == "active") {
                // Sets the flag directly. Object::SetActive would work out the activity at once,
                // and for a root that already has its scene, a change from false to true would
                // wake it half built.
                SceneLoaderAccess::SetActiveSelf(o, ParseBool(value));
            } else if (name == "pos") {
                Vec3 p;
                Codec<Vec3>::Parse(value, p);
                o.transform.SetLocalPosition(p);
            } else if (name == "rot") {
                o.transform.SetLocalRotation(ParseFloat(value));
            } else if (name == "scale") {
                // One number serves both axes: "2" gives 2 and 2, while "2 3" gives 2 and 3.
                auto f = ParseFloats(value);
                Require(f.size() == 1 || f.size() == 2, "scale takes one or two numbers");
                o.transform.SetLocalScale({f[0], f.size() == 2 ? f[1] : f[0]});
            } else if (auto oa = State().objectAttributes.find(name); oa != State().objectAttributes.end()) {
                // Registered object attributes are looked up before component fields, so one of
                // them hides a field of the same name on the main component.
                oa->second(o, value);
            } else if (size_t dot = name.find('.'); dot != std::string::npos) {
                // A name such as "Label.text" is cut at the first dot into a type and a field. The
                // component must be on the object by now, from the main component, setup or an
                // earlier attribute; those written as child elements are added later, in
                // BuildChildren.
                const TypeInfo* t = FindType(name.substr(0, dot));
                Component* c = t ? o.Get(*t) : nullptr;
                if (!c)
                    b.Error(src, fmt::format("no component {} for \"{}\"", name.substr(0, dot), name));
                else
                    SetField(*c, name.substr(dot + 1), value, b, AttributeSrc(node, name));
            } else if (main) {
                // An element made of several components: the main one first, then the others.
                Component* target = main;
                // The first component with such a field takes the value. If none has it the target
                // stays the main one, and SetField reports the unknown field under its type.
                if (!main->type().FindField(name))
                    for (auto& c : o.Components())
                        if (c->type().FindField(name)) {
                            target = c.get();
                            break;
                        }
                SetField(*target, name, value, b, AttributeSrc(node, name));
            } else {
                b.Error(src, fmt::format("<{}> has no attribute \"{}\"", kind, name));
            }
        } catch (const std::exception& e) {
            b.Error(src, fmt::format("{}: {}", name, e.what()));
        }
    }
    BuildChildren(node, o, scene, b);
    return object;
}

// Lists an object's own components before those of its children, so errors come out in tree order.
void CollectComponents(Object& o, std::vector<Component*>& out) {
    for (auto& c : o.Components())
        out.push_back(c.get());
    for (auto& child : o.Children())
        CollectComponents(*child, out);
}

// References are resolved once the whole tree exists, then required children are checked.
void Resolve(Object& root, Build& b) {
    for (auto& d : b.deferred) {
        Component* c = d.component.Get();
        // An empty path leaves the reference unset (a template parameter nobody filled).
        if (Trim(d.path).empty()) continue;
        if (c && !d.field->resolve(*c, d.path))
            b.Error(d.src, fmt::format("{}.{}: nothing of the right kind at \"{}\"", c->type().name,
                                       d.field->name, d.path));
    }
    // When a scene has several roots, the first call settles the references of them all, and later
    // calls only have the default paths of their own tree left to do.
    b.deferred.clear();
    std::vector<Component*> all;
    CollectComponents(root, all);
    // A field with a default path that the file left out is looked up there, and a failure is an
    // error. A field given in the file is skipped here, even when its value was empty.
    for (Component* c : all)
        for (const FieldInfo* f : c->type().AllFields())
            if (!f->defaultPath.empty() && !b.assigned.contains({c, f->name}) &&
                !f->resolve(*c, f->defaultPath))
                b.errors.push_back(fmt::format("{}: {}.{}: no child at \"{}\"", c->object().Path(),
                                               c->type().name, f->name, f->defaultPath));
}

void Report(Build& b) {
    for (auto& e : b.errors)
        LogError("{}", e);
}

} // namespace

// Registering a name again replaces the earlier entry. Trees built before that are not touched.
void SceneLoader::RegisterElement(std::string element, std::string mainComponent,
                                  std::function<void(Object&)> setup) {
    State().elements[std::move(element)] = {std::move(mainComponent), std::move(setup)};
}

// The function gets the object and the raw text of the attribute. An exception derived from
// std::exception that it throws is reported as an error of that attribute.
void SceneLoader::RegisterObjectAttribute(std::string name,
                                          std::function<void(Object&, std::string_view)> apply) {
    State().objectAttributes[std::move(name)] = std::move(apply);
}

// Builds the roots of one scene file into `scene`. A top-level <Include scene="Other"/> builds that
// scene's roots in its place first, so a tool scene can hold a whole game screen without a copy.
static void BuildRootsInto(Scene& scene, const std::string& name, Build& b, std::vector<Object*>& built,
                           std::vector<std::string>& including) {
    std::string file = "Scenes/" + name + ".xml";
    // The list holds the scenes now being read, from the outermost inwards. A includes B includes
    // A is caught, while including B twice side by side is allowed, because each name is taken off
    // again at the end.
    if (std::find(including.begin(), including.end(), name) != including.end()) {
        b.errors.push_back(file + ": includes itself");
        return;
    }
    auto doc = LoadDocument(file, b.errors);
    if (!doc) return;
    pugi::xml_node root = doc->child("Scene");
    if (!root) {
        b.errors.push_back(file + ": the root element must be <Scene>");
        return;
    }
    // Pushed only after the early returns above, so that each push meets the pop at the end.
    including.push_back(name);
    for (auto node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string_view(node.name()) == "Include") {
            std::string other = node.attribute("scene").as_string();
            if (other.empty())
                b.errors.push_back(file + ": <Include> names no scene");
            else
                BuildRootsInto(scene, other, b, built, including);
            continue;
        }
        auto object = BuildObject(node, nullptr, &scene, b);
        if (!object) continue;
        // The address stays the same when ownership moves to the scene's roots, so it can be kept
        // for Resolve.
        built.push_back(object.get());
        SceneLoaderAccess::Roots(scene).push_back(std::move(object));
    }
    including.pop_back();
}

static std::vector<std::string> BuildSceneInto(Scene& scene, const std::string& name,
                                               std::vector<SceneLoader::BindingUse>* bindings = nullptr) {
    Build b;
    std::vector<Object*> built;
    std::vector<std::string> including;
    // All roots are built before the first is resolved, so a reference in one root can reach an
    // object in a later one.
    BuildRootsInto(scene, name, b, built, including);
    for (Object* o : built)
        Resolve(*o, b);
    if (bindings) *bindings = std::move(b.bindings);
    return b.errors;
}

// Builds and logs, but wakes nothing: unlike BuildFromText, it makes no call to Awaken.
void SceneLoader::BuildScene(Scene& scene, const std::string& name) {
    for (auto& e : BuildSceneInto(scene, name))
        LogError("{}", e);
}

static Object* BuildTemplate(std::string_view name, std::vector<std::string>& errors,
                             std::vector<SceneLoader::BindingUse>* bindings = nullptr) {
    auto& st = State();
    // A template that is still alive is handed out as it is, without another build, so its callers
    // share one object.
    if (auto it = st.templates.find(name); it != st.templates.end() && it->second) return it->second.Get();
    TemplateFile* file = FindTemplateFile(name, errors);
    if (!file) {
        errors.push_back(fmt::format("no template named {}", name));
        return nullptr;
    }
    Build b;
    pugi::xml_document expanded;
    // No element uses the template here, so its parameters take their defaults.
    pugi::xml_node root = ExpandTemplate(*file, {}, expanded);
    if (!root) {
        errors.push_back(file->path + ": the template holds no object");
        return nullptr;
    }
    Scene& templates = World::Get().TemplateScene();
    auto object = BuildObject(root, nullptr, &templates, b);
    if (!object) {
        errors.insert(errors.end(), b.errors.begin(), b.errors.end());
        return nullptr;
    }
    // BuildObject leaves a root unmarked, so the whole tree becomes a template here. From then on
    // UpdateActivity cannot make its objects active.
    SceneLoaderAccess::SetScene(*object, &templates, true);
    Object* raw = object.get();
    SceneLoaderAccess::Roots(templates).push_back(std::move(object));
    Resolve(*raw, b);
    errors.insert(errors.end(), b.errors.begin(), b.errors.end());
    if (bindings) *bindings = std::move(b.bindings);
    // Kept even when the build had errors, so they are reported once and not at each request.
    st.templates[std::string(name)] = Ref<Object>(raw);
    return raw;
}

// Null when there is no such template or it holds no object. Smaller errors are logged and the
// object is returned all the same.
Object* SceneLoader::Template(std::string_view name) {
    std::vector<std::string> errors;
    Object* t = BuildTemplate(name, errors);
    for (auto& e : errors)
        LogError("{}", e);
    return t;
}

// Goes by file names alone, so true does not promise that the file can be parsed.
bool SceneLoader::HasTemplate(std::string_view name) {
    ListTemplates();
    return State().templateFiles.contains(name);
}

// The names come out sorted, since they are the keys of a std::map.
std::vector<std::string> SceneLoader::TemplateNames() {
    ListTemplates();
    std::vector<std::string> out;
    for (auto& [name, file] : State().templateFiles)
        out.push_back(name);
    return out;
}

Object* SceneLoader::BuildFromText(std::string_view xml, std::string_view fileName) {
    Build b;
    // The parser needs text that ends in a zero, which a string_view does not promise, and
    // Annotate needs the same text again to count lines.
    std::string text(xml);
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) {
        LogError("{}: not well-formed XML", fileName);
        return nullptr;
    }
    Annotate(doc.first_child(), std::string(fileName), text);
    Scene& scene = World::Get().ActiveScene();
    // Only the first node is built. fileName serves for messages and is not opened.
    auto object = BuildObject(doc.first_child(), nullptr, &scene, b);
    if (!object) {
        Report(b);
        return nullptr;
    }
    Object* raw = object.get();
    SceneLoaderAccess::Roots(scene).push_back(std::move(object));
    Resolve(*raw, b);
    Report(b);
    // Comes after Resolve, so that callbacks find their references already set.
    World::Get().Awaken(*raw);
    return raw;
}

// Applies the values one by one and keeps those that worked, so false means that something went
// wrong and not that nothing changed. References are not resolved here.
bool SceneLoader::ApplyStyle(Component& component, std::string_view style) {
    LoadStyles();
    Build b;
    const std::string src = fmt::format("style \"{}\" on {}", style, component.object().Path());
    Attributes attributes;
    AddStyle(std::string(style), attributes, b, src);
    for (auto& [name, value] : attributes)
        if (component.type().FindField(name)) SetField(component, name, value, b, src);
    // A style carries looks, never references to other objects.
    if (!b.deferred.empty()) b.Error(src, "a style applied at run time cannot name objects");
    Report(b);
    return b.errors.empty();
}

// Returns the errors to the caller where BuildScene logs them.
std::vector<std::string> SceneLoader::BuildForCheck(Scene& scene, const std::string& name) {
    LoadStyles();
    return BuildSceneInto(scene, name);
}

// Leaves no object of the trees pointing at the scene, which the caller may now destroy. The
// template mark keeps the objects from becoming active.
void SceneLoader::ForgetCheckScene(Scene& scene) {
    for (auto& root : scene.Roots())
        SceneLoaderAccess::SetScene(*root, nullptr, true);
}

std::vector<std::string> SceneLoader::CheckAll(const std::string& servicesScene) {
    std::vector<std::string> errors;
    LoadStyles();
    auto unhook = [](Scene& scene) { ForgetCheckScene(scene); };
    // Lives through the whole check, because the binding checks receive a pointer to it. With an
    // empty servicesScene they receive null.
    Scene services(servicesScene, -1);
    if (!servicesScene.empty()) BuildSceneInto(services, servicesScene);
    auto checkBindings = [&](const std::vector<BindingUse>& uses, bool inTemplate) {
        for (auto& use : uses)
            if (use.component)
                for (auto& check : State().bindingChecks)
                    check(use, servicesScene.empty() ? nullptr : &services, inTemplate, errors);
    };
    for (auto& file : Assets::List("Scenes", ".xml")) {
        std::string name = std::filesystem::path(file).stem().string();
        // Each scene gets a scratch scene of its own, which ends with this turn of the loop. The
        // checks must run before that, while its trees and the components in uses still exist.
        Scene scratch(name, -1);
        std::vector<BindingUse> uses;
        auto e = BuildSceneInto(scratch, name, &uses);
        errors.insert(errors.end(), e.begin(), e.end());
        for (auto& root : scratch.Roots())
            for (auto& check : State().treeChecks)
                check(*root, errors);
        checkBindings(uses, false);
        unhook(scratch);
    }
    for (auto& name : TemplateNames()) {
        std::vector<BindingUse> uses;
        // Built templates stay in the template scene and are reused later, so there is nothing to
        // unhook here.
        if (Object* t = BuildTemplate(name, errors, &uses)) {
            for (auto& check : State().treeChecks)
                check(*t, errors);
            checkBindings(uses, true);
        }
    }
    unhook(services);
    return errors;
}

// The check runs during CheckAll, once for each binding found, and adds its findings to the errors
// it is given.
void SceneLoader::AddBindingCheck(BindingCheck check) {
    State().bindingChecks.push_back(std::move(check));
}

// The check is called with the root of each scene tree and of each template, and has to walk down
// by itself.
void SceneLoader::AddTreeCheck(
    std::function<void(const Object& root, std::vector<std::string>& errors)> check) {
    State().treeChecks.push_back(std::move(check));
}

// Forgets what came from files, so the next use reads it again; registered elements, attributes
// and checks remain. Template objects already built are not destroyed, only no longer found.
// Pointers from FindTemplateFile end here.
void SceneLoader::Reload() {
    auto& st = State();
    st.stylesLoaded = false;
    st.styles.clear();
    st.templatesListed = false;
    st.templateFiles.clear();
    st.templates.clear();
}

} // namespace engine
