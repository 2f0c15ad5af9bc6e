#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace Engine {

class GameObject;
class Template;
class BuildContext;

// Reads a component's authored fields. A missing field gives the default; a
// field of the wrong type throws ContentError naming the file, the object
// path and the field. References to other objects are by path and are filled
// after the whole document has been read.
class FieldReader {
public:
    FieldReader(const nlohmann::json* fields, BuildContext* context, std::string objectPath, std::string prefix = {});

    bool Has(std::string_view field) const;
    bool Bool(std::string_view field, bool fallback = false) const;
    int Int(std::string_view field, int fallback = 0) const;
    std::int64_t Long(std::string_view field, std::int64_t fallback = 0) const;
    float Float(std::string_view field, float fallback = 0.0f) const;
    double Double(std::string_view field, double fallback = 0.0) const;
    std::string String(std::string_view field, std::string_view fallback = {}) const;
    glm::vec2 Vec2(std::string_view field, glm::vec2 fallback = glm::vec2(0.0f)) const;
    glm::vec3 Vec3(std::string_view field, glm::vec3 fallback = glm::vec3(0.0f)) const;
    glm::vec4 Vec4(std::string_view field, glm::vec4 fallback = glm::vec4(0.0f)) const;
    // Three numbers are Euler degrees, four a quaternion (x, y, z, w).
    glm::quat Rotation(std::string_view field, glm::quat fallback = glm::quat(1, 0, 0, 0)) const;
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    Color ColorValue(std::string_view field, Color fallback = Color::White()) const;
    std::vector<std::string> Strings(std::string_view field) const;
    std::vector<int> Ints(std::string_view field) const;
    std::vector<float> Floats(std::string_view field) const;

    // Nested object (empty reader when missing) and arrays of objects.
    FieldReader Child(std::string_view field) const;
    size_t ArraySize(std::string_view field) const;
    FieldReader Element(std::string_view field, size_t index) const;

    // The raw value for code that parses it itself (include the JSON library in
    // the .cpp); null when missing.
    const nlohmann::json* Raw(std::string_view field) const;

    // A template by name from content/templates; null when the field is missing.
    const Template* TemplateRef(std::string_view field) const;

    // Object paths: in a scene "Root/Child", in a template relative to its root
    // ("" or "." is the root itself).
    template <typename T>
    void Reference(std::string_view field, Ref<T>& target) const {
        std::string path;
        if (!ReadPath(field, path)) return;
        std::string label = Label(field);
        Defer([this_path = path, label, &target, context = _context, objectPath = _objectPath](GameObject* found) {
            target = Resolve<T>(found, context, objectPath, label, this_path);
        }, path, label);
    }

    template <typename T>
    void References(std::string_view field, std::vector<Ref<T>>& targets) const {
        size_t count = ArraySize(field);
        targets.assign(count, Ref<T>());
        for (size_t i = 0; i < count; ++i) {
            std::string path;
            std::string label = Label(field) + "[" + std::to_string(i) + "]";
            if (!ReadPathAt(field, i, path)) continue;
            Defer([path, label, &targets, i, context = _context, objectPath = _objectPath](GameObject* found) {
                targets[i] = Resolve<T>(found, context, objectPath, label, path);
            }, path, label);
        }
    }

    [[noreturn]] void Fail(std::string_view field, const std::string& message) const;
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& File() const;

private:
    template <typename T>
    static T* Resolve(GameObject* found, BuildContext* context, const std::string& objectPath, const std::string& label,
                      const std::string& path);

    const nlohmann::json* Field(std::string_view field) const;
    std::string Label(std::string_view field) const;
    bool ReadPath(std::string_view field, std::string& path) const;
    bool ReadPathAt(std::string_view field, size_t index, std::string& path) const;
    void Defer(std::function<void(GameObject*)> resolve, const std::string& path, const std::string& label) const;
    [[noreturn]] static void FailResolve(BuildContext* context, const std::string& objectPath, const std::string& label,
                                         const std::string& message);

    const nlohmann::json* _fields;
    BuildContext* _context;
    std::string _objectPath;
    std::string _prefix;
};

}  // namespace Engine

#include "platform/core/GameObject.h"

template <typename T>
T* Engine::FieldReader::Resolve(GameObject* found, BuildContext* context, const std::string& objectPath,
                                const std::string& label, const std::string& path) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return found;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &found->GetTransform();
    } else {
        T* component = found->GetComponent<T>();
        if (component == nullptr)
            FailResolve(context, objectPath, label, "object '" + path + "' has no component of the referenced type");
        return component;
    }
}
