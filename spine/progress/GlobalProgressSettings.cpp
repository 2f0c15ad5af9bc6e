/*
 * Reads both scene lists from the settings' JSON fields through one helper, which turns names and
 * numbers into Scene values and reports an unreadable entry by its position.
 */
#include "spine/progress/GlobalProgressSettings.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/EnumTraits.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {
std::vector<Scene> ReadScenes(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<Scene> scenes;
    const nlohmann::json* value = fields.Raw(field);
    // No value gives an empty list; for the sequence, story index 0 then equals the scene count
    // and reads as a finished story.
    if (value == nullptr) return scenes;
    if (!value->is_array()) fields.Fail(field, "expected a list of scenes");
    scenes.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& entry = (*value)[i];
        Scene scene = Scene::None;
        bool valid = false;
        if (entry.is_string()) {
            valid = TryParseScene(entry.get_ref<const std::string&>(), scene);
        } else if (entry.is_number_integer()) {
            const auto number = entry.get<std::int64_t>();
            scene = static_cast<Scene>(static_cast<std::int32_t>(number));
            // Comparing with the 64-bit number catches values changed by the narrowing: 4294967297
            // becomes 1, differs and is refused even if 1 is a defined scene.
            valid = number == static_cast<std::int32_t>(scene) && Brask::IsDefined(scene);
        }
        if (!valid) fields.Fail(std::string(field) + "[" + std::to_string(i) + "]", "expected the name or number of a scene");
        scenes.push_back(scene);
    }
    return scenes;
}
}  // namespace

void GlobalProgressSettings::ReadFields(Engine::FieldReader& fields) {
    _scenesSequence = ReadScenes(fields, "_scenesSequence");
    _scenesOutOfSequence = ReadScenes(fields, "_scenesOutOfSequence");
}

}  // namespace Tundralis
