/*
 * Holds one reported stat for a panel: UpdateValue publishes a new number, and
 * HandleAnimationCompleted tells the owner through the callback which stat has finished. The
 * stat's own view model is created here with automatic updates off, and is disposed once, by an
 * explicit Dispose or by the destructor.
 */
#include "items/views/CombatStatReportPanelViewModel.h"

#include <utility>

#include "items/views/CombatStatViewModel.h"

namespace Tundralis {

CombatStatReportPanelViewModel::CombatStatReportPanelViewModel(CombatStat stat, InventoryModel& inventoryModel,
                                                               const ItemViewSettings& settings,
                                                               std::function<void(CombatStat)> onComplete,
                                                               int previousValue)
    : _stat(stat),
      _onCompleteCallback(std::move(onComplete)),
      _previousValue(previousValue),
      _combatStatViewModel(std::make_shared<::Tundralis::CombatStatViewModel>(stat, inventoryModel, settings,
                                                                              StatNameLength::Short, false)) {}

CombatStatReportPanelViewModel::~CombatStatReportPanelViewModel() { Dispose(); }

// With a previous value of 10, UpdateValue(15) raises 15 while PreviousValue still returns 10,
// then stores 15; a second UpdateValue(15) returns at once.
void CombatStatReportPanelViewModel::UpdateValue(int statValue) {
    if (statValue == _previousValue) return;
    // Forced: a first report of 0 differs from the previous value though not from the start value.
    _newValue.SetForced(statValue);
    _previousValue = statValue;
}

void CombatStatReportPanelViewModel::HandleAnimationCompleted() {
    if (_onCompleteCallback) _onCompleteCallback(_stat);
}

void CombatStatReportPanelViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_combatStatViewModel != nullptr) _combatStatViewModel->Dispose();
}

}  // namespace Tundralis
