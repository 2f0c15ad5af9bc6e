/*
 * Turns the day's missions, the claimed milestones, the scene and the reset time into save entries
 * and back. Saving hands over the two numbers as they are and the two lists as JSON text built by
 * hand; loading parses that text again and checks each value before it is taken. The member names
 * and the enum numbers written must therefore stay the ones the load asks for. The two lists are
 * read apart from each other, so a broken one does not cost the other.
 */
#include "passes/DailyMissionsModelData.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/DataKeysHelper.h"
#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

std::string DailyMissionsModelData::MissionsJson() const {
    std::string out;
    WriteMissionsJson(out);
    return out;
}

std::string DailyMissionsModelData::MilestonesJson() const {
    std::string out;
    WriteMilestonesJson(out);
    return out;
}

// A single unfinished mission at step 1 whose type has the number 2 gives
// {"_missions":[{"_type":2,"_step":1,"_isFinished":false}]}; no missions give an empty list, which
// still reads as a valid record. The type is saved as its number, so renumbering the enum would
// change the meaning of existing saves.
void DailyMissionsModelData::WriteMissionsJson(std::string& out) const {
    out.clear();
    out += "{\"_missions\":[";
    bool first = true;
    for (const DailyMission& mission : _missions) {
        out += first ? "{\"_type\":" : ",{\"_type\":";
        first = false;
        Engine::JsonText::AppendInteger(out, static_cast<int>(mission.Type));
        out += ",\"_step\":";
        Engine::JsonText::AppendInteger(out, mission.Step);
        out += mission.IsFinished ? ",\"_isFinished\":true}" : ",\"_isFinished\":false}";
    }
    out += "]}";
}

void DailyMissionsModelData::WriteMilestonesJson(std::string& out) const {
    out.clear();
    out += "{\"_claimed\":[";
    for (size_t i = 0; i < _claimedMilestones.size(); ++i) {
        if (i > 0) out += ',';
        Engine::JsonText::AppendInteger(out, _claimedMilestones[i]);
    }
    out += "]}";
}

void DailyMissionsModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::NextDailyMissionResetTime, _nextDailyMissionResetTime);
    AddUpdate(Brask::SimpleDataKey::LastGeneratedMissionsScene, static_cast<int>(_lastGeneratedMissionsScene));
    WriteMissionsJson(_missionsText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::CurrentDailyMissions), _missionsText,
                  false);
    WriteMilestonesJson(_milestonesText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::CurrentDailyMissionsMilestones),
                  _milestonesText, false);
}

void DailyMissionsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    using Brask::SimpleDataKey;
    using Reader = Brask::SavedRecordReader;
    _nextDailyMissionResetTime = data.GetLong(SimpleDataKey::NextDailyMissionResetTime, 0, false);
    const auto scene = static_cast<Scene>(
        data.GetInt(SimpleDataKey::LastGeneratedMissionsScene, static_cast<int>(Scene::None), false));
    // A number that is no scene counts as None, so the rest of the model does not meet an
    // undefined enum value.
    _lastGeneratedMissionsScene = Brask::IsDefined(scene) ? scene : Scene::None;

    // The entries are collected in a local list and moved over only after the whole record was
    // read, so a record that breaks at its third entry leaves no missions instead of two.
    _missions.clear();
    std::vector<DailyMission> missions;
    // Broken missions are made again: the reset time 0 makes the next check a new day.
    const bool missionsRead = Reader::Read(
        "CurrentDailyMissions", data.GetString(SimpleDataKey::CurrentDailyMissions, "", false), "a missions record",
        [&missions](const nlohmann::json& document) {
            for (const nlohmann::json& entry : Reader::Array(document, "_missions")) {
                DailyMission mission;
                mission.Type = Reader::Enum<DailyMissionType>(entry, "_type");
                mission.Step = Reader::Int(entry, "_step");
                if (mission.Step < 0) throw Reader::NotRecord("'_step' is negative");
                const nlohmann::json& finished = Reader::Member(entry, "_isFinished");
                if (!finished.is_boolean()) throw Reader::NotRecord("'_isFinished' is no flag");
                mission.IsFinished = finished.get<bool>();
                missions.push_back(mission);
            }
        },
        "the missions are made again");
    // The check for text tells a broken record from an absent one: with no text, the scene and the
    // reset time stay as loaded above.
    if (missionsRead) _missions = std::move(missions);
    else if (!data.GetString(SimpleDataKey::CurrentDailyMissions, "", false).empty()) {
        _lastGeneratedMissionsScene = Scene::None;
        _nextDailyMissionResetTime = 0;
    }

    _claimedMilestones.clear();
    std::vector<int> claimed;
    const bool milestonesRead = Reader::Read(
        "CurrentDailyMissionsMilestones", data.GetString(SimpleDataKey::CurrentDailyMissionsMilestones, "", false),
        "a milestones record",
        [&claimed](const nlohmann::json& document) {
            for (const nlohmann::json& index : Reader::Array(document, "_claimed")) {
                // The range is compared in 64 bits before the cast, so 2147483648 is refused
                // instead of wrapping to a negative index.
                if (!index.is_number_integer() || index.get<std::int64_t>() < 0 || index.get<std::int64_t>() > INT32_MAX)
                    throw Reader::NotRecord("'_claimed' holds a value that is no index");
                const int value = static_cast<int>(index.get<std::int64_t>());
                // Duplicates are dropped and the first position is kept: [2,0,2] is read as [2,0].
                if (std::find(claimed.begin(), claimed.end(), value) == claimed.end()) claimed.push_back(value);
            }
        },
        "no milestone counts as claimed");
    if (milestonesRead) _claimedMilestones = std::move(claimed);
}

}  // namespace Tundralis
