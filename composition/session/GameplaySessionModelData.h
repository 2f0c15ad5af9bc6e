#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spine/models/ModelDataBase.h"
#include "tasks/core/ITaskGuidProvider.h"

namespace Tundralis {

// The story progress of the gameplay session as task GUIDs. The task sequence
// reads and writes it directly, so it always mirrors the sequence.
class GameplaySessionModelData : public ModelDataBase, public Gameplay::ITaskGuidProvider {
public:
    static constexpr std::string_view CompletedTasksGuidsDelimiter = ",";

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::GameplaySessionModel; }

    const std::string& CurrentTaskGuid() const override { return _currentTaskGuid; }
    void SetCurrentTaskGuid(std::string guid) override { _currentTaskGuid = std::move(guid); }
    const std::string& LatestReachedTaskGuid() const override { return _latestReachedTaskGuid; }
    void SetLatestReachedTaskGuid(std::string guid) override { _latestReachedTaskGuid = std::move(guid); }
    std::vector<std::string>& CompletedTasksGuids() override { return _completedTasksGuids; }
    const std::vector<std::string>& CompletedTasksGuids() const { return _completedTasksGuids; }

    // The list joined with the delimiter, no trailing one; empty for an empty list.
    static std::string JoinCompleted(const std::vector<std::string>& guids);
    // The same text appended to `out`.
    static void AppendCompleted(std::string& out, const std::vector<std::string>& guids);
    // Split at every delimiter keeping empty pieces; the empty text gives an empty list.
    static std::vector<std::string> SplitCompleted(std::string_view text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    std::string _currentTaskGuid;
    std::string _latestReachedTaskGuid;
    std::vector<std::string> _completedTasksGuids;
    // The joined list a save writes, kept so an unchanged one costs no allocation.
    std::string _completedText;
};

}  // namespace Tundralis
