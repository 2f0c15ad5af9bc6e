#include "composition/session/GameplaySessionModelData.h"

namespace Tundralis {

std::string GameplaySessionModelData::JoinCompleted(const std::vector<std::string>& guids) {
    std::string joined;
    for (size_t i = 0; i < guids.size(); ++i) {
        if (i > 0) joined += CompletedTasksGuidsDelimiter;
        joined += guids[i];
    }
    return joined;
}

std::vector<std::string> GameplaySessionModelData::SplitCompleted(std::string_view text) {
    std::vector<std::string> guids;
    if (text.empty()) return guids;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(CompletedTasksGuidsDelimiter, start);
        if (end == std::string_view::npos) {
            guids.emplace_back(text.substr(start));
            return guids;
        }
        guids.emplace_back(text.substr(start, end - start));
        start = end + CompletedTasksGuidsDelimiter.size();
    }
}

void GameplaySessionModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::CurrentTaskGuid, Brask::DataValue(_currentTaskGuid));
    AddUpdate(Brask::SimpleDataKey::LatestReachedTaskGuid, Brask::DataValue(_latestReachedTaskGuid));
    AddUpdate(Brask::SimpleDataKey::CompletedTasksGuids, Brask::DataValue(JoinCompleted(_completedTasksGuids)));
}

void GameplaySessionModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _currentTaskGuid = data.GetString(Brask::SimpleDataKey::CurrentTaskGuid, "", false);
    _latestReachedTaskGuid = data.GetString(Brask::SimpleDataKey::LatestReachedTaskGuid, "", false);
    _completedTasksGuids = SplitCompleted(data.GetString(Brask::SimpleDataKey::CompletedTasksGuids, "", false));
}

}  // namespace Tundralis
