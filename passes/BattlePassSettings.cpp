/*
 * Reads a pass table from JSON and does the sums over its duration and stage requirements.
 * ReadJson goes through the helpers, which take a missing or null member as zero or empty and
 * throw on a wrong kind or range. It refuses negative requirements, and the stage sums rely on
 * that: their running total never falls.
 */
#include "passes/BattlePassSettings.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Tundralis {

namespace {

int BattlePassSettingsInt(const nlohmann::json& entry, const char* name) {
    const auto found = entry.find(name);
    if (found == entry.end() || found->is_null()) return 0;
    if (!found->is_number_integer()) throw std::runtime_error(std::string(name) + " is not a whole number");
    const auto value = found->get<std::int64_t>();
    // Read in 64 bits first, so 3000000000 is refused here and not cut to fit an int.
    if (value < 0 || value > INT32_MAX) throw std::runtime_error(std::string(name) + " is out of range");
    return static_cast<int>(value);
}

// Points into the given JSON, so the list is valid only while that document lives.
const nlohmann::json* BattlePassSettingsList(const nlohmann::json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) return nullptr;
    if (!found->is_array()) throw std::runtime_error(std::string(name) + " is not a list");
    return &*found;
}

std::vector<int> BattlePassSettingsIds(const nlohmann::json& json, const char* name) {
    std::vector<int> ids;
    const nlohmann::json* list = BattlePassSettingsList(json, name);
    if (list == nullptr) return ids;
    for (const nlohmann::json& id : *list) {
        if (!id.is_number_integer()) throw std::runtime_error(std::string(name) + " holds a value that is no number");
        const auto value = id.get<std::int64_t>();
        // Negative numbers pass here; a caller that needs amounts checks the sign itself, as
        // ReadJson does.
        if (value < INT32_MIN || value > INT32_MAX) throw std::runtime_error(std::string(name) + " is out of range");
        ids.push_back(static_cast<int>(value));
    }
    return ids;
}

}  // namespace

std::int64_t BattlePassSettings::DurationSeconds() const {
    // Widened before multiplying, as 30000 days alone are 2592000000 seconds, past an int. 1 day,
    // 2 hours and 30 minutes give 95400.
    return static_cast<std::int64_t>(durationDays) * 86400 + static_cast<std::int64_t>(durationHours) * 3600 +
           static_cast<std::int64_t>(durationMinutes) * 60;
}

// With requirements 10, 20, 30, stage 1 needs 10 + 20 = 30 tokens. Stages count from 0, and a sum
// past an int is held at its maximum.
int BattlePassSettings::TokensToReachStage(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(requirements.size())) return -1;
    std::int64_t sum = 0;
    for (int i = 0; i <= stage; ++i) sum += requirements[static_cast<size_t>(i)];
    return sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
}

int BattlePassSettings::ReachedStages(int tokens) const {
    int reached = 0;
    std::int64_t sum = 0;
    for (int requirement : requirements) {
        sum += requirement;
        // With requirements 10, 20, 30, holding 29 tokens reaches one stage and 30 reaches two, as
        // an exact sum counts.
        if (tokens < sum) break;
        ++reached;
    }
    return reached;
}

// Members are written as they are read, so after a throw the settings may be partly new and must
// not be used.
void ReadJson(const nlohmann::json& json, BattlePassSettings& settings) {
    if (!json.is_object()) throw std::runtime_error("the pass table is no object");
    settings.durationDays = BattlePassSettingsInt(json, "durationDays");
    settings.durationHours = BattlePassSettingsInt(json, "durationHours");
    settings.durationMinutes = BattlePassSettingsInt(json, "durationMinutes");
    if (settings.DurationSeconds() <= 0) throw std::runtime_error("the pass lasts no time");
    const auto rewards = json.find("rewards");
    settings.rewards.Read(rewards == json.end() || rewards->is_null() ? nlohmann::json::object() : *rewards);
    settings.requirements = BattlePassSettingsIds(json, "requirements");
    for (int requirement : settings.requirements)
        if (requirement < 0) throw std::runtime_error("requirements holds a negative amount");
    // Tiers are appended below, so a second read would otherwise add to those of the first.
    settings.tiers.clear();
    if (const nlohmann::json* tiers = BattlePassSettingsList(json, "tiers")) {
        for (const nlohmann::json& entry : *tiers) {
            if (!entry.is_object()) throw std::runtime_error("tiers holds a tier that is no object");
            BattlePassTierSettings tier;
            const auto name = entry.find("tier");
            if (name != entry.end() && name->is_string()) tier.tier = name->get<std::string>();
            if (const nlohmann::json* stages = BattlePassSettingsList(entry, "stages")) {
                for (const nlohmann::json& stage : *stages) {
                    if (!stage.is_object()) throw std::runtime_error("stages holds a stage that is no object");
                    // A stage without rewards still gets its entry, so positions match the table.
                    tier.stages.push_back({BattlePassSettingsIds(stage, "rewards")});
                }
            }
            settings.tiers.push_back(std::move(tier));
        }
    }
}

}  // namespace Tundralis
