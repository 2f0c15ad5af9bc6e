/*
 * Holds two lists, tool kinds and scene caps, that own the data, and two maps that lead from a
 * kind or scene to pointers into those lists. ReadFields and Set both replace the lists and end
 * with Rebuild, which has to follow each change of a list because the old pointers may no longer
 * be valid. A lookup that misses logs an error and answers with a fallback, so a gap in the
 * settings shows in the log and not as a failure.
 */
#include "player/gathering/GatheringToolsSettings.h"

#include <limits>

#include "framework/TextFormat.h"
#include "items/EnumText.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis::Gameplay {

void GatheringToolsSettings::ReadFields(Engine::FieldReader& fields) {
    // Cleared first, so that a second read replaces the entries and does not add to them.
    _capsByScene.clear();
    const size_t caps = fields.ArraySize("_capsByScene");
    for (size_t i = 0; i < caps; ++i) {
        const Engine::FieldReader entry = fields.Element("_capsByScene", i);
        _capsByScene.push_back({EnumField::Read(entry, "_scene", Scene::None), entry.Int("_maxGatheringToolLevel"),
                                entry.Int("_maxShovelLevel")});
    }
    _settingsByType.clear();
    const size_t types = fields.ArraySize("_settingsByType");
    for (size_t i = 0; i < types; ++i) {
        const Engine::FieldReader entry = fields.Element("_settingsByType", i);
        GatheringToolTypeSettings settings;
        settings.Type = EnumField::Read(entry, "_type", GatheringToolType::Undefined);
        settings.RaycastDistance = entry.Float("_raycastDistance");
        // The field's name differs from the member's: "_raycastAngle" fills CastAngle.
        settings.CastAngle = entry.Float("_raycastAngle");
        settings.DealsAoeDamage = entry.Bool("_dealsAoeDamage", true);
        // Workshops are scene data the crafting names; only the number travels here.
        settings.WorkshopId = static_cast<WorkshopId>(entry.Int("_workshopId"));
        settings.BoosterType = EnumField::Read(entry, "_boosterType", BoosterType::None);
        settings.WindowHeaderBackground = entry.String("_windowHeaderBackground");
        settings.WindowAccentColor = entry.ColorValue("_windowAccentColor", Engine::Color::White());
        _settingsByType.push_back(std::move(settings));
    }
    // The maps are built only when both lists are complete, since push_back may move the elements
    // and leave pointers taken inside the loops dangling.
    Rebuild();
}

void GatheringToolsSettings::Set(std::vector<GatheringToolCapSettings> caps, std::vector<GatheringToolTypeSettings> types) {
    _capsByScene = std::move(caps);
    _settingsByType = std::move(types);
    Rebuild();
}

void GatheringToolsSettings::Rebuild() {
    _toolsByType.clear();
    // With two entries for one kind, the second stays visible in SettingsForTypes but is not found
    // by GetSettingsForType.
    for (const GatheringToolTypeSettings& settings : _settingsByType) _toolsByType.insert(settings.Type, &settings);
    _capsBySceneDict.clear();
    for (const GatheringToolCapSettings& cap : _capsByScene) _capsBySceneDict.insert(cap.Scene, &cap);
}

const GatheringToolTypeSettings* GatheringToolsSettings::GetSettingsForType(GatheringToolType type) const {
    auto it = _toolsByType.find(type);
    if (it != _toolsByType.end()) return it->second;
    Engine::Log::Error(Brask::TextFormat::Format("Gathering tool type {0} is not configurated.", EnumText(type)));
    // The check for empty is needed because std::prev must not step back from the end of an empty
    // map.
    return _toolsByType.empty() ? nullptr : std::prev(_toolsByType.end())->second;
}

std::int32_t GatheringToolsSettings::GetMainToolCap(Scene scene) const {
    auto it = _capsBySceneDict.find(scene);
    if (it != _capsBySceneDict.end()) return it->second->MaxGatheringToolLevel;
    Engine::Log::Error(Brask::TextFormat::Format("Gathering tool level cap is not setup for scene {0}.", EnumText(scene)));
    // This reads the list, not the map: if the last listed entry has a cap of 20, an unlisted
    // scene gets 20.
    return _capsByScene.empty() ? std::numeric_limits<std::int32_t>::max() : _capsByScene.back().MaxGatheringToolLevel;
}

// The same lookup and fallback as GetMainToolCap over the same entries, but for the shovel's
// level.
std::int32_t GatheringToolsSettings::GetShovelCap(Scene scene) const {
    auto it = _capsBySceneDict.find(scene);
    if (it != _capsBySceneDict.end()) return it->second->MaxShovelLevel;
    Engine::Log::Error(Brask::TextFormat::Format("Shovel level cap is not setup for scene {0}.", EnumText(scene)));
    return _capsByScene.empty() ? std::numeric_limits<std::int32_t>::max() : _capsByScene.back().MaxShovelLevel;
}

}  // namespace Tundralis::Gameplay
