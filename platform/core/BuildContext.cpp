/*
 * Turns JSON descriptions into a tree of game objects by recursion: each object is created or
 * instantiated from a template, then given its own settings, components and children. Path
 * references passed to Defer wait in a queue until ResolveReferences, since their targets may not
 * be built yet. A template instance gets a nested context with its own queue, while the template
 * chain and the depth carry over. Broken content leaves through Fail as a ContentError.
 */
#include "platform/core/BuildContext.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"

namespace Engine {

namespace {
using nlohmann::json;

// Null means the key is absent; a key holding JSON null still gives a pointer, so callers check
// the type themselves.
const json* Member(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace

BuildContext::BuildContext(Runtime& runtime, std::string file, Mode mode, std::string templateName)
    : _runtime(runtime), _file(std::move(file)), _mode(mode) {
    if (!templateName.empty()) _templates.push_back(std::move(templateName));
}

void BuildContext::Fail(const std::string& objectPath, const std::string& field, const std::string& message) const {
    throw ContentError(_file, objectPath, field, message);
}

std::vector<std::unique_ptr<GameObject>> BuildContext::BuildRoots(const json& document) {
    if (!document.is_object()) Fail("", "", "a scene document must be an object");
    std::vector<std::unique_ptr<GameObject>> roots;
    const json* objects = Member(document, "objects");
    if (objects == nullptr) return roots;
    if (!objects->is_array()) Fail("", "objects", "expected an array of objects");
    for (const auto& description : *objects) roots.push_back(BuildObject(description, ""));
    return roots;
}

std::unique_ptr<GameObject> BuildContext::BuildObject(const json& description, const std::string& parentPath) {
    // Counts this call for as long as it runs; the destructor takes it back on a return and on a
    // throw alike.
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(_depth);
    // The outermost object is at depth 1, so 100 levels pass and the 101st fails.
    if (_depth > MaxObjectDepth)
        Fail(parentPath, "children", "objects nested deeper than " + std::to_string(MaxObjectDepth) + " levels");
    if (!description.is_object()) Fail(parentPath, "", "an object description must be a JSON object");

    std::string name = "GameObject";
    if (const json* value = Member(description, "name")) {
        if (!value->is_string()) Fail(parentPath, "name", "expected a string");
        name = value->get<std::string>();
    } else if (const json* templateName = Member(description, "template"); templateName && templateName->is_string()) {
        name = templateName->get<std::string>();  // an unnamed instance is known by its template in messages
    }
    // Names joined by slashes, such as Fleet/Ship/Gun: it locates errors and is the parent path of
    // the children.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    std::unique_ptr<GameObject> object;
    if (const json* templateName = Member(description, "template")) {
        // A template instance: built from its own file, then named and placed here.
        if (!templateName->is_string()) Fail(path, "template", "expected a template name");
        const std::string& included = templateName->get_ref<const std::string&>();
        if (std::find(_templates.begin(), _templates.end(), included) != _templates.end()) {
            // The chain starts at the repeated name, leaving out templates outside the loop: with
            // [A, B, C] being built, including B again reads B → C → B.
            std::string chain;
            for (auto it = std::find(_templates.begin(), _templates.end(), included); it != _templates.end(); ++it)
                chain += *it + " → ";
            Fail(path, "template", "the template '" + included + "' includes itself: " + chain + included);
        }
        const Template& source = _runtime.LoadTemplate(included);
        BuildContext nested(_runtime, source.File(), Mode::Template);
        nested._templates = _templates;
        nested._templates.push_back(included);
        // At depth 3 the nested context starts at 2, and its own BuildObject counts back up to 3.
        nested._depth = _depth - 1;  // the instance's root stands in this object's place
        object = nested.BuildObject(source.Description(), parentPath);
        // The nested queue dies with this block, so its references are resolved now, against the
        // instance's own root and before the outer description adds components or children.
        nested.ResolveReferences({object.get()});
        // Without a name of its own the instance keeps the one its template file gave it, though
        // error paths here show the template's name.
        if (Member(description, "name")) object->SetName(name);
    } else {
        object.reset(new GameObject(_runtime, name));
    }

    // Only keys present in the description are applied, so an instance keeps its template's values
    // for the rest.
    FieldReader own(&description, this, path);
    if (own.Has("active")) object->_activeSelf = own.Bool("active", true);
    if (own.Has("layer")) {
        const json* named = Member(description, "layer");
        int layer = -1;
        if (named != nullptr && named->is_string()) {
            layer = LayerMask::NameToLayer(named->get_ref<const std::string&>());
            if (layer < 0) Fail(path, "layer", "unknown layer name '" + named->get<std::string>() + "'");
        } else {
            layer = own.Int("layer");
            if (layer < 0 || layer > 31) Fail(path, "layer", "expected a layer from 0 to 31 or a layer name");
        }
        object->SetLayer(layer);
    }
    if (own.Has("tag")) object->SetTag(own.String("tag"));
    Transform& transform = object->GetTransform();
    if (own.Has("position")) transform.SetLocalPosition(own.Vec3("position"));
    if (own.Has("rotation")) transform.SetLocalRotation(own.Rotation("rotation"));
    if (own.Has("scale")) transform.SetLocalScale(own.Vec3("scale", glm::vec3(1.0f)));

    if (const json* components = Member(description, "components")) {
        if (!components->is_array()) Fail(path, "components", "expected an array");
        // The index goes into the label, so an error in the third entry names components[2]. On an
        // instance these are attached after the template's own components.
        for (size_t i = 0; i < components->size(); ++i) {
            const json& entry = (*components)[i];
            const std::string label = "components[" + std::to_string(i) + "]";
            if (!entry.is_object()) Fail(path, label, "expected an object");
            const json* type = Member(entry, "$type");
            if (type == nullptr || !type->is_string()) Fail(path, label + ".$type", "expected a type name");
            const std::string typeName = type->get<std::string>();
            const TypeRegistry::TypeInfo* info = _runtime.Types().Find(typeName);
            if (info == nullptr) Fail(path, label + ".$type", "unknown type '" + typeName + "'");
            if (!_runtime.Types().Is(info->type, typeid(Component)))
                Fail(path, label + ".$type", "type '" + typeName + "' is not a component");
            std::unique_ptr<Component> component;
            try {
                component = _runtime.Types().CreateAs<Component>(*info);
            } catch (const TypeError& error) {
                Fail(path, label + ".$type", error.what());
            }
            FieldReader meta(&entry, this, path, label);
            component->_enabled = meta.Bool("enabled", true);
            // Lets ReadFields run on an empty object when the entry has no fields; static, so the
            // reader's pointer stays valid.
            static const json kNoFields = json::object();
            const json* fields = Member(entry, "fields");
            if (fields != nullptr && !fields->is_object()) Fail(path, label + ".fields", "expected an object");
            FieldReader reader(fields ? fields : &kNoFields, this, path, label);
            // Fields are read before the component is attached, so GetGameObject is still null
            // inside ReadFields.
            component->ReadFields(reader);
            object->AttachComponent(std::move(component));
        }
    }

    if (const json* children = Member(description, "children")) {
        if (!children->is_array()) Fail(path, "children", "expected an array");
        for (const auto& childDescription : *children) {
            std::unique_ptr<GameObject> child = BuildObject(childDescription, path);
            // The parent owns the child through _children; _parent is a plain pointer back, which
            // stays valid when the parent's unique_ptr is moved.
            child->_parent = object.get();
            object->_children.push_back(std::move(child));
        }
    }
    return object;
}

void BuildContext::Defer(std::function<void(GameObject*)> resolve, std::string path, std::string objectPath,
                         std::string label) {
    _pending.push_back(Pending{std::move(resolve), std::move(path), std::move(objectPath), std::move(label)});
}

// Paths in a scene begin with a root's name: for Ship/Hull/Gun each root named Ship is asked for
// Hull/Gun, and the first that has it wins. In a template the whole path is relative to the first
// root, and an empty path or a dot is that root itself. The callbacks must not call Defer on this
// context, as that would grow the list being walked.
void BuildContext::ResolveReferences(const std::vector<GameObject*>& roots) {
    for (auto& pending : _pending) {
        GameObject* found = nullptr;
        const std::string_view path = pending.path;
        if (_mode == Mode::Template) {
            if (!roots.empty()) {
                if (path.empty() || path == ".") {
                    found = roots.front();
                } else if (Transform* transform = roots.front()->GetTransform().Find(path)) {
                    found = transform->GetGameObject();
                }
            }
        } else {
            const auto slash = path.find('/');
            for (GameObject* root : roots) {
                if (root->GetName() != path.substr(0, slash)) continue;
                if (slash == std::string_view::npos) {
                    found = root;
                } else if (Transform* transform = root->GetTransform().Find(path.substr(slash + 1))) {
                    found = transform->GetGameObject();
                }
                if (found) break;
            }
        }
        // Callbacks run only with an object that was found; the first path that leads nowhere ends
        // the whole pass.
        if (found == nullptr) Fail(pending.objectPath, pending.label, "no object at path '" + pending.path + "'");
        pending.resolve(found);
    }
    _pending.clear();
}

}  // namespace Engine
