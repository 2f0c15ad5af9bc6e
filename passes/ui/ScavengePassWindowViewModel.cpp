#include "passes/ui/ScavengePassWindowViewModel.h"

#include "passes/ScavengePassModel.h"
#include "passes/ui/ScavengePassWindow.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

ScavengePassWindowViewModel::ScavengePassWindowViewModel(ScavengePassModel& scavengePass,
                                                         Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                                                         InventoryModel* inventoryModel)
    : PassWindowViewModelBase(scavengePass, timeModel, inventoryModel, Name), _uiModel(uiModel) {}

ScavengePassWindowViewModel::~ScavengePassWindowViewModel() = default;

void ScavengePassWindowViewModel::Close() {
    if (_uiModel != nullptr) _uiModel->HideWindow<ScavengePassWindow>();
}

}  // namespace Tundralis::UI
