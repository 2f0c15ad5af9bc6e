#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/IDisposable.h"
#include "platform/async/Routine.h"
#include "spine/models/ModelBase.h"
#include "spine/settings/AbsoluteTaskNumbering.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/LocalSettingsCollection.h"

namespace Tundralis {

// Where features find their configuration: `Local`, the collection of every
// designer settings asset, and `Remote`, the typed sections over the remote
// configuration. Its preparation waits (without a time limit) for the
// publishing SDK and the remote sections, then numbers every story task over
// all scenes from the saved progress. No saved data, no assets.
class SettingsModel : public ModelBase, public Brask::IDisposable {
public:
    explicit SettingsModel(LocalSettingsCollection& collection);
    ~SettingsModel() override;

    LocalSettingsCollection& Local() const { return _local; }
    // The remote sections; read only after the model has loaded (throws
    // std::logic_error before its preparation made them).
    ISettingsProvider& Remote() const;
    bool HasRemote() const { return _remoteSettings != nullptr; }

    // The task's number over all scenes; -1 when it has none.
    int GetAbsoluteTaskNumber(std::string_view guid) const;
    // The same for a task settings asset (its `Guid()`); -1 for none.
    template <typename TTaskSettings>
        requires requires(const TTaskSettings& task) { task.Guid(); }
    int GetAbsoluteTaskNumber(const TTaskSettings* task) const {
        return task == nullptr ? -1 : GetAbsoluteTaskNumber(std::string_view(task->Guid()));
    }
    int GetAbsoluteLastTaskNumber() const { return _absoluteLastTaskNumber; }

    // Disposes the remote sections, which stops their loading.
    void Dispose() override;

protected:
    bool HasAsyncPreparation() const override { return true; }
    Engine::Routine PrepareModelAsync() override;

private:
    // Numbers the tasks of `Local.Tasks` in the order of `Local.GlobalProgress`.
    void Postprocess();
    static SavedStoryProgress LoadSavedStoryProgress();

    std::unique_ptr<ISettingsProvider> _remoteSettings;
    std::unordered_map<std::string, int> _absoluteTaskNumber;
    LocalSettingsCollection& _local;
    int _absoluteLastTaskNumber = -1;
};

}  // namespace Tundralis
