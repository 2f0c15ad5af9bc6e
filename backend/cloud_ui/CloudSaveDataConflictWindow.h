#pragma once

#include <memory>
#include <vector>

#include "backend/cloud_ui/CloudSaveDataConflictSaveSection.h"
#include "backend/cloud_ui/CloudSaveDataConflictViewModel.h"
#include "backend/cloud_ui/DataSaveType.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"

namespace Tundralis::CloudSave {

// One authored side of the data-conflict window.
struct DataConflictSaveSection {
    DataSaveType SaveType = DataSaveType::Local;
    Engine::Ref<CloudSaveDataConflictSaveSection> SaveSection;
};

// The local and the cloud save side by side: quest and play time of each, the
// recommended one marked, and a button on each side that picks it. The
// window never closes itself; the step that gets the choice hides it.
class CloudSaveDataConflictWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(CloudSaveDataConflictWindow, Window)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveDataConflictWindow";

    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<CloudSaveDataConflictViewModel> viewModel);
    const CloudSaveDataConflictViewModel* ViewModel() const { return _viewModel.get(); }
    void AddSection(DataSaveType type, CloudSaveDataConflictSaveSection* section);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CloudSaveDataConflictSaveSection* SectionOf(DataSaveType type) const;
    void SubscribeSections();
    void UnsubscribeSections();

    std::vector<DataConflictSaveSection> _dataSections;
    std::shared_ptr<CloudSaveDataConflictViewModel> _viewModel;
    std::vector<Engine::Subscription> _selections;
};

}  // namespace Tundralis::CloudSave
