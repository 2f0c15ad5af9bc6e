/*
 * Converts the session's progress between memory and its saved form: two GUIDs as plain text and
 * the completed list as one delimited string. ProvideUpdates writes what OnDataLoaded reads back,
 * so keys and delimiter must stay in step.
 */
#include "composition/session/GameplaySessionModelData.h"

#include "framework/save/DataKeysHelper.h"

namespace Tundralis {

std::string GameplaySessionModelData::JoinCompleted(const std::vector<std::string>& guids) {
    std::string joined;
    AppendCompleted(joined, guids);
    return joined;
}

// Adds to `out` without clearing it. GUIDs are not escaped, so one containing the delimiter would
// come back as two.
void GameplaySessionModelData::AppendCompleted(std::string& out, const std::vector<std::string>& guids) {
    for (size_t i = 0; i < guids.size(); ++i) {
        if (i > 0) out += CompletedTasksGuidsDelimiter;
        out += guids[i];
    }
}

std::vector<std::string> GameplaySessionModelData::SplitCompleted(std::string_view text) {
    std::vector<std::string> guids;
    if (text.empty()) return guids;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(CompletedTasksGuidsDelimiter, start);
        // The rest after the last delimiter is kept even when empty: "a,,b" gives "a", "", "b",
        // and "a," gives "a", "".
        if (end == std::string_view::npos) {
            guids.emplace_back(text.substr(start));
            return guids;
        }
        guids.emplace_back(text.substr(start, end - start));
        start = end + CompletedTasksGuidsDelimiter.size();
    }
}

void GameplaySessionModelData::ProvideUpdates() {
    using Brask::DataKeysHelper;
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::CurrentTaskGuid), _currentTaskGuid, false);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::LatestReachedTaskGuid), _latestReachedTaskGuid,
                  false);
    // AppendCompleted only appends, so without this the previous save's list would be written
    // again in front.
    _completedText.clear();
    AppendCompleted(_completedText, _completedTasksGuids);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::CompletedTasksGuids), _completedText, false);
}

// Replaces all three fields, so no progress from before the load remains.
void GameplaySessionModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _currentTaskGuid = data.GetString(Brask::SimpleDataKey::CurrentTaskGuid, "", false);
    _latestReachedTaskGuid = data.GetString(Brask::SimpleDataKey::LatestReachedTaskGuid, "", false);
    _completedTasksGuids = SplitCompleted(data.GetString(Brask::SimpleDataKey::CompletedTasksGuids, "", false));
}

}  // namespace Tundralis
