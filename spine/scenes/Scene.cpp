/*
 * Turns scenes into names and back, and reads authored scene fields given as a name or a number.
 * TryParseScene scans the EnumTraits table, so an enum member left out of that table cannot be
 * read by name.
 */
#include "spine/scenes/Scene.h"

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"

namespace Tundralis {

std::string_view SceneName(Scene scene) { return Brask::EnumName(scene); }

// On a miss `scene` keeps the value the caller gave it.
bool TryParseScene(std::string_view name, Scene& scene) {
    for (const auto& member : Brask::EnumTraits<Scene>::Members) {
        if (member.name != name) continue;
        scene = member.value;
        return true;
    }
    return false;
}

std::string SceneText(Scene scene) {
    const std::string_view name = SceneName(scene);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(scene)) : std::string(name);
}

Scene ReadSceneField(const Engine::FieldReader& fields, std::string_view field, Scene fallback) {
    const nlohmann::json* value = fields.Raw(field);
    if (value == nullptr) return fallback;
    Scene scene = fallback;
    if (value->is_string()) {
        if (TryParseScene(value->get_ref<const std::string&>(), scene)) return scene;
    } else if (value->is_number_integer()) {
        // Read as 64 bits so that narrowing can be checked: 4294967297 would narrow to 1,
        // PrisonScene, but the comparison with the original number rejects it. 3 survives
        // narrowing yet belongs to no member.
        const auto number = value->get<std::int64_t>();
        scene = static_cast<Scene>(static_cast<std::int32_t>(number));
        if (number == static_cast<std::int32_t>(scene) && Brask::IsDefined(scene)) return scene;
    }
    fields.Fail(field, "expected the name or number of a scene");
}

}  // namespace Tundralis
