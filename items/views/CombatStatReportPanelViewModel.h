#pragma once

#include <functional>
#include <memory>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ICombatStatReportPanel.h"
#include "items/inventory/CombatStat.h"
#include "items/views/ICombatStatReportPanelViewModel.h"

namespace Tundralis {

class InventoryModel;
struct ItemViewSettings;

// A reported stat: each new value differing from the last one is raised
// (its subscribers still read the old PreviousValue) and then becomes the
// previous one; an equal value is ignored. The stat's view does not follow
// the stat by itself: the panel counts it.
class CombatStatReportPanelViewModel final : public ICombatStatReportPanelViewModel,
                                             public ICombatStatReportPanel::Report {
public:
    CombatStatReportPanelViewModel(CombatStat stat, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                                   std::function<void(CombatStat)> onComplete, int previousValue);
    ~CombatStatReportPanelViewModel() override;

    Brask::Reactive::IReactiveProperty<int>& NewValue() override { return _newValue; }
    int PreviousValue() const override { return _previousValue; }
    void SetPreviousValue(int value) { _previousValue = value; }
    std::shared_ptr<IStatViewModel> CombatStatViewModel() const override { return _combatStatViewModel; }
    CombatStat Stat() const { return _stat; }

    void UpdateValue(int statValue) override;
    void HandleAnimationCompleted() override;
    // Disposes the stat's view model; a second call does nothing.
    void Dispose() override;

private:
    CombatStat _stat;
    Brask::Reactive::ReactiveProperty<int> _newValue{0};
    std::function<void(CombatStat)> _onCompleteCallback;
    int _previousValue;
    std::shared_ptr<IStatViewModel> _combatStatViewModel;
    bool _disposed = false;
};

}  // namespace Tundralis
