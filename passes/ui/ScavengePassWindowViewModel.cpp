/*
 * Gives the shared pass window model the scavenge pass and its title name, and adds the closing of
 * that window through the UI model.
 */
#include "passes/ui/ScavengePassWindowViewModel.h"

#include "passes/ScavengePassModel.h"
#include "passes/ui/ScavengePassWindow.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

ScavengePassWindowViewModel::ScavengePassWindowViewModel(ScavengePassModel& scavengePass,
                                                         Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                                                         InventoryModel* inventoryModel, IStoreBuyer* store)
    : PassWindowViewModelBase(scavengePass, timeModel, inventoryModel, Name, store), _uiModel(uiModel) {}

ScavengePassWindowViewModel::~ScavengePassWindowViewModel() = default;

void ScavengePassWindowViewModel::Close() {
    // The UI model may be null, in which case closing does nothing; the window is picked by its
    // type.
    if (_uiModel != nullptr) _uiModel->HideWindow<ScavengePassWindow>();
}

}  // namespace Tundralis::UI
