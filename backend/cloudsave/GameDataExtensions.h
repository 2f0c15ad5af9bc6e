#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/cloudsave/CloudSaveControlData.h"
#include "framework/save/DataByGroups.h"

namespace Tundralis::CloudSave {

// Conversions between the cloud's texts and the save's snapshots.
class GameDataExtensions {
public:
    // The snapshot in the save's JSON form.
    static std::string AsSerialized(Brask::DataByGroups& snapshot) { return snapshot.ToJson(); }
    static std::string AsSerialized(const CloudSaveControlData& record) { return record.ToJson(); }
    // A snapshot from a cloud text. The JSON null gives nothing; anything else
    // that is not a snapshot throws std::runtime_error (or std::invalid_argument
    // for a group written twice).
    static std::optional<Brask::DataByGroups> ToDataByGroups(std::string_view json);
    // The control record from a cloud text; throws as CloudSaveControlData::FromJson.
    static CloudSaveControlData ToData(std::string_view json) { return CloudSaveControlData::FromJson(json); }
    // The number of entries of a comma-separated list: every piece counts,
    // empty ones included, except that the empty text counts 0.
    static std::int32_t ToTasksCount(std::string_view completedTasks);

    // The play time in seconds (group PlayTimeModel) and the number of
    // completed tasks (group GameplaySessionModel) of a snapshot; an absent
    // value reads 0. Throws std::out_of_range when the group is absent.
    static std::int64_t PlayTimeOf(const Brask::DataByGroups& snapshot);
    static std::int32_t CompletedTasksOf(const Brask::DataByGroups& snapshot);
};

}  // namespace Tundralis::CloudSave
