/*
 * Reads the daily missions table from JSON and looks up the missions of a scene and a kind.
 * ReadJson goes from the top down through the reward catalogue, the progression and the stages,
 * while the helpers turn names, numbers and step lists into typed values and throw
 * std::runtime_error on a value that does not fit. The settings are filled in place, so a throw
 * leaves the parts read before it already replaced. The lookups return pointers into the settings,
 * which hold only until the settings are read again or destroyed.
 */
#include "passes/DailyMissionsSettings.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tundralis {

namespace {

// The name must match exactly, case included. An unknown name gives no value instead of throwing,
// so each caller decides whether that is an error.
template <Brask::NamedEnum E>
std::optional<E> DailyMissionsSettingsEnum(std::string_view name) {
    for (const auto& member : Brask::EnumTraits<E>::Members)
        if (member.name == name) return member.value;
    return std::nullopt;
}

// The stored JSON type decides, so 3.0 is refused although its value is whole. The range is
// checked before narrowing: 3000000000 throws instead of wrapping.
int DailyMissionsSettingsInt(const nlohmann::json& value, const std::string& name) {
    if (!value.is_number_integer()) throw std::runtime_error(name + " is not a whole number");
    const auto number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) throw std::runtime_error(name + " is out of range");
    return static_cast<int>(number);
}

// An absent member and an explicit null both give a null pointer; a member of the wrong kind
// throws. The result points into `json` and must not outlive it.
const nlohmann::json* DailyMissionsSettingsMember(const nlohmann::json& json, const char* name, bool list) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) return nullptr;
    if (list ? !found->is_array() : !found->is_object())
        throw std::runtime_error(std::string(name) + (list ? " is not a list" : " is no object"));
    return &*found;
}

// The name serves only the error messages. A step without a requirement keeps 0, but a requirement
// of null throws, unlike rewards of null, which read as none. Reward ids keep their order and
// their duplicates.
std::vector<DailyMissionStepSettings> DailyMissionsSettingsSteps(const nlohmann::json& list, const std::string& name) {
    if (!list.is_array()) throw std::runtime_error(name + " is not a list");
    std::vector<DailyMissionStepSettings> steps;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) throw std::runtime_error(name + " holds a step that is no object");
        DailyMissionStepSettings step;
        const auto requirement = entry.find("requirement");
        if (requirement != entry.end()) step.requirement = DailyMissionsSettingsInt(*requirement, "requirement");
        if (step.requirement < 0) throw std::runtime_error(name + " holds a negative requirement");
        if (const nlohmann::json* rewards = DailyMissionsSettingsMember(entry, "rewards", true))
            for (const nlohmann::json& id : *rewards) step.rewards.push_back(DailyMissionsSettingsInt(id, "rewards"));
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace

// After ReadJson a chain found here has at least one step, because empty chains are not stored.
const std::vector<DailyMissionStepSettings>* DailyMissionsStageSettings::Get(DailyMissionType type) const {
    for (const auto& entry : missions)
        if (entry.first == type) return &entry.second;
    return nullptr;
}

// The first stage of a scene wins; ReadJson keeps the stages in the table's order and does not
// merge those that share a scene.
const DailyMissionsStageSettings* DailyMissionsSettings::GetStage(Scene scene) const {
    for (const DailyMissionsStageSettings& stage : stages)
        if (stage.scene == scene) return &stage;
    return nullptr;
}

void ReadJson(const nlohmann::json& json, DailyMissionsSettings& settings) {
    if (!json.is_object()) throw std::runtime_error("the daily missions table is no object");
    const auto rewards = json.find("rewards");
    settings.rewards.Read(rewards == json.end() || rewards->is_null() ? nlohmann::json::object() : *rewards);
    // The optional parts go back to their defaults first, since the target may hold an earlier
    // table: without this, a table lacking "progression" would keep the old milestones.
    settings.progressItemId = ItemId::DailyMissionsToken;
    settings.milestones.clear();
    if (const nlohmann::json* progression = DailyMissionsSettingsMember(json, "progression", false)) {
        const auto item = progression->find("progressItemId");
        if (item != progression->end() && !item->is_null()) {
            // A value that is no string ends in the same error as an unknown name; only an absent
            // or null item keeps the default.
            const std::optional<ItemId> id =
                item->is_string() ? DailyMissionsSettingsEnum<ItemId>(item->get<std::string>()) : std::nullopt;
            if (!id) throw std::runtime_error("progressItemId names no item");
            settings.progressItemId = *id;
        }
        if (const nlohmann::json* milestones = DailyMissionsSettingsMember(*progression, "milestones", true))
            settings.milestones = DailyMissionsSettingsSteps(*milestones, "milestones");
    }
    settings.stages.clear();
    if (const nlohmann::json* stages = DailyMissionsSettingsMember(json, "stages", true)) {
        for (const nlohmann::json& entry : *stages) {
            if (!entry.is_object()) throw std::runtime_error("stages holds a stage that is no object");
            DailyMissionsStageSettings stage;
            const auto scene = entry.find("scene");
            const std::optional<Scene> named = scene != entry.end() && scene->is_string()
                                                   ? DailyMissionsSettingsEnum<Scene>(scene->get<std::string>())
                                                   : std::nullopt;
            if (!named) throw std::runtime_error("a stage names no scene");
            stage.scene = *named;
            if (const nlohmann::json* missions = DailyMissionsSettingsMember(entry, "missions", false)) {
                // Walking the enum's members instead of the JSON's gives the chains their fixed
                // order and passes over unknown kinds without an error.
                for (const auto& member : Brask::EnumTraits<DailyMissionType>::Members) {
                    const auto found = missions->find(std::string(member.name));
                    if (found == missions->end() || found->is_null()) continue;
                    std::vector<DailyMissionStepSettings> steps =
                        DailyMissionsSettingsSteps(*found, std::string(member.name));
                    if (!steps.empty()) stage.missions.emplace_back(member.value, std::move(steps));
                }
            }
            // A stage is kept even when it has no missions, so GetStage then returns a stage with
            // an empty list, not null.
            settings.stages.push_back(std::move(stage));
        }
    }
}

}  // namespace Tundralis
