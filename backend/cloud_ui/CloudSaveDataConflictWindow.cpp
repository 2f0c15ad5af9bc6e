/*
 * Compares a local and a cloud snapshot, shows each on its own section and marks the better one.
 * Init runs the display path, from payload to summaries to recommendation to sections. Taps take a
 * separate path: subscriptions follow enabling and disabling, and their handlers pass the chosen
 * type to the current view model. The two paths meet only in _viewModel, so Init may come before
 * or after OnEnable.
 */
#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/cloudsave/GameDataExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/connection/PlayTimeExtensions.h"

namespace Tundralis::CloudSave {

namespace {

struct SaveSummary {
    std::int32_t completedTasks = 0;
    std::int64_t playTime = 0;
};

// A snapshot without the session or play-time group reads as a fresh save.
SaveSummary SummaryOf(const Brask::DataByGroups& snapshot) {
    SaveSummary summary;
    // Each value has its own try, so a missing session group does not cost the play time.
    // Exceptions other than out_of_range go on to the caller.
    try {
        summary.completedTasks = GameDataExtensions::CompletedTasksOf(snapshot);
    } catch (const std::out_of_range&) {
    }
    try {
        summary.playTime = GameDataExtensions::PlayTimeOf(snapshot);
    } catch (const std::out_of_range&) {
    }
    return summary;
}

// Which side is the better one to keep: more completed tasks, then more play time.
std::optional<DataSaveType> Recommended(const SaveSummary& local, const SaveSummary& cloud) {
    // Tasks outrank time: local with 5 tasks and 100 of play time beats cloud with 4 tasks and
    // 900. At 5 tasks each, the cloud's 900 would win.
    if (local.completedTasks != cloud.completedTasks)
        return local.completedTasks > cloud.completedTasks ? DataSaveType::Local : DataSaveType::Cloud;
    if (local.playTime != cloud.playTime) return local.playTime > cloud.playTime ? DataSaveType::Local : DataSaveType::Cloud;
    // On a full tie neither side is recommended.
    return std::nullopt;
}

void Configure(CloudSaveDataConflictSaveSection* section, DataSaveType type, const SaveSummary& summary,
               bool recommended) {
    if (section == nullptr) return;
    // Completed tasks become the number of the current quest: 0 completed shows "Quest 1".
    section->ConfigureDisplay(type, summary.completedTasks + 1,
                              PlayTimeExtensions::SecondsToFormattedTime(summary.playTime, false, true), recommended);
}

}  // namespace

void CloudSaveDataConflictWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    const std::size_t count = fields.ArraySize("_dataSections");
    _dataSections.clear();
    // Sized once before the loop, because growing the vector entry by entry could move the places
    // those references are to fill.
    _dataSections.resize(count);  // the references below fill these places later
    for (std::size_t i = 0; i < count; ++i) {
        Engine::FieldReader entry = fields.Element("_dataSections", i);
        _dataSections[i].SaveType = entry.Int("SaveType", 0) == 1 ? DataSaveType::Cloud : DataSaveType::Local;
        entry.Reference("SaveSection", _dataSections[i].SaveSection);
    }
}

void CloudSaveDataConflictWindow::AddSection(DataSaveType type, CloudSaveDataConflictSaveSection* section) {
    // Must be read before UnsubscribeSections empties the list. The active check further down
    // covers an enabled window that had no sections, and so no subscriptions, until now.
    const bool wasSubscribed = !_selections.empty();
    UnsubscribeSections();
    _dataSections.push_back({type, Engine::Ref<CloudSaveDataConflictSaveSection>(section)});
    if (wasSubscribed || IsActiveAndEnabled()) SubscribeSections();
}

// The first entry of the type decides: if its reference is empty the result is null, even when a
// later entry has the same type.
CloudSaveDataConflictSaveSection* CloudSaveDataConflictWindow::SectionOf(DataSaveType type) const {
    for (const DataConflictSaveSection& entry : _dataSections)
        if (entry.SaveType == type) return entry.SaveSection.Get();
    return nullptr;
}

void CloudSaveDataConflictWindow::Init(std::shared_ptr<CloudSaveDataConflictViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // Without a payload the sections keep what they showed before.
    if (_viewModel == nullptr || _viewModel->Payload() == nullptr) return;
    const CloudSaveDataConflictPayload& payload = *_viewModel->Payload();
    CloudSaveDataConflictSaveSection* local = SectionOf(DataSaveType::Local);
    CloudSaveDataConflictSaveSection* cloud = SectionOf(DataSaveType::Cloud);
    const SaveSummary localSummary = SummaryOf(payload.LocalData);
    if (!payload.CloudData.has_value()) {
        // Nothing to offer on the cloud side: only the local save can be kept.
        Configure(local, DataSaveType::Local, localSummary, false);
        // Hiding the whole section takes its button away too, so the cloud cannot be picked.
        if (cloud != nullptr) cloud->GetGameObject()->SetActive(false);
        return;
    }
    const SaveSummary cloudSummary = SummaryOf(*payload.CloudData);
    const std::optional<DataSaveType> recommended = Recommended(localSummary, cloudSummary);
    // An earlier Init without cloud data may have hidden this section.
    if (cloud != nullptr) cloud->GetGameObject()->SetActive(true);
    // An empty optional equals neither type, so a tie passes false to both sections.
    Configure(local, DataSaveType::Local, localSummary, recommended == DataSaveType::Local);
    Configure(cloud, DataSaveType::Cloud, cloudSummary, recommended == DataSaveType::Cloud);
}

void CloudSaveDataConflictWindow::SubscribeSections() {
    // Clearing first keeps one subscription per section; a second set would run the chosen
    // callback twice for one tap.
    UnsubscribeSections();
    for (const DataConflictSaveSection& entry : _dataSections)
        if (CloudSaveDataConflictSaveSection* section = entry.SaveSection.Get())
            _selections.emplace_back(section->OnSaveTypeSelected, [this](DataSaveType type) {
                // Looked up at the tap, so a view model set by a later Init is the one that gets
                // the choice.
                if (_viewModel != nullptr) _viewModel->HandleDataSelection(type);
            });
}

void CloudSaveDataConflictWindow::UnsubscribeSections() { _selections.clear(); }

void CloudSaveDataConflictWindow::OnEnable() {
    Window::OnEnable();
    SubscribeSections();
}

void CloudSaveDataConflictWindow::OnDisable() {
    UnsubscribeSections();
    Window::OnDisable();
}

}  // namespace Tundralis::CloudSave
