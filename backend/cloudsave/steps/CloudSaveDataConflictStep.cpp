#include "backend/cloudsave/steps/CloudSaveDataConflictStep.h"

#include "backend/cloud_ui/CloudSaveDataConflictViewModel.h"
#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace Tundralis::CloudSave {

void CloudSaveDataConflictStep::In() {
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr) return;
    ui->ShowWindow<CloudSaveDataConflictWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                [payload = _payload](CloudSaveDataConflictWindow* window) {
                                                    window->Init(
                                                        std::make_shared<CloudSaveDataConflictViewModel>(payload));
                                                });
}

}  // namespace Tundralis::CloudSave
