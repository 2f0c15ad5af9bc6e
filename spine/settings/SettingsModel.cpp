/*
 * Prepares the settings in a fixed order: the SDK flag, the remote provider, its loading, then the
 * task numbers. These are computed once per preparation from the local settings and the saved
 * progress, and later lookups only read the finished map.
 */
#include "spine/settings/SettingsModel.h"

#include <stdexcept>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "framework/save/SimpleDataKey.h"
#include "platform/core/Log.h"
#include "spine/settings/SdkStartup.h"
#include "spine/saving/SavingModel.h"
#include "spine/settings/IScenesSequenceSource.h"
#include "spine/settings/ITaskNumberingSource.h"
#include "spine/settings/RemoteSettingsProvider.h"

namespace Tundralis {

// Only a reference is kept, so the collection must outlive the model.
SettingsModel::SettingsModel(LocalSettingsCollection& collection) : _local(collection) {}

SettingsModel::~SettingsModel() { Dispose(); }

ISettingsProvider& SettingsModel::Remote() const {
    if (_remoteSettings == nullptr) throw std::logic_error("SettingsModel.Remote was read before the model loaded");
    return *_remoteSettings;
}

int SettingsModel::GetAbsoluteTaskNumber(std::string_view guid) const {
    // The map is keyed by std::string, so the view is copied into one for the lookup.
    auto it = _absoluteTaskNumber.find(std::string(guid));
    return it == _absoluteTaskNumber.end() ? -1 : it->second;
}

// The provider is stopped but not released, so Remote still returns it afterwards. The destructor
// calls this again after an explicit Dispose, so the provider has to accept a second call.
void SettingsModel::Dispose() {
    if (_remoteSettings) _remoteSettings->Dispose();
}

Engine::Routine SettingsModel::PrepareModelAsync() {
    while (!SdkStartup::initialized) co_yield nullptr;
    _remoteSettings = std::make_unique<RemoteSettingsProvider>();
    while (!_remoteSettings->IsLoaded()) co_yield nullptr;
    Postprocess();
}

SavedStoryProgress SettingsModel::LoadSavedStoryProgress() {
    // The gameplay session's own group, read afresh: the numbering depends on
    // the progress saved at the time of loading.
    SavedStoryProgress progress;
    // The callback fills a local variable by reference, so it must have run by the time Load
    // returns.
    SavingModel::Instance().Load(Brask::DataGroupKey::GameplaySessionModel, [&progress](Brask::ModelDataUpdates& data) {
        progress.currentTaskGuid = data.GetString(Brask::SimpleDataKey::CurrentTaskGuid, "", false);
        const std::string completed = data.GetString(Brask::SimpleDataKey::CompletedTasksGuids, "", false);
        size_t start = 0;
        // For "a,b" the first pass inserts "a" and moves start to 2; the second finds no comma,
        // inserts "b" and stops. The empty check keeps an empty list from inserting an empty guid.
        while (!completed.empty() && start <= completed.size()) {
            const size_t comma = completed.find(',', start);
            const size_t end = comma == std::string::npos ? completed.size() : comma;
            progress.completedTaskGuids.insert(completed.substr(start, end - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    });
    return progress;
}

void SettingsModel::Postprocess() {
    // Cleared first, so the early return below leaves no numbers from a previous run.
    _absoluteTaskNumber.clear();
    _absoluteLastTaskNumber = -1;

    // A dynamic_cast of a null pointer gives null, so a missing asset and one without the
    // interface end in the same branch.
    const auto* tasks = dynamic_cast<const ITaskNumberingSource*>(_local.Tasks());
    const auto* sequence = dynamic_cast<const IScenesSequenceSource*>(_local.GlobalProgress());
    if (tasks == nullptr || sequence == nullptr) {
        // Without them no task has a number, and every caller reads -1.
        Engine::Log::Error("SettingsModel: the local settings hold no task settings or no story scene order; "
                           "no task is numbered.");
        return;
    }
    AbsoluteTaskNumbering::Result result =
        AbsoluteTaskNumbering::Build(*tasks, sequence->ScenesSequence(), LoadSavedStoryProgress());
    _absoluteTaskNumber = std::move(result.numbers);
    _absoluteLastTaskNumber = result.lastNumber;
}

}  // namespace Tundralis
