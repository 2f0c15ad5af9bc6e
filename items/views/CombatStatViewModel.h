#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/inventory/CombatStat.h"
#include "items/views/AliveToken.h"
#include "items/views/IStatViewModel.h"
#include "items/views/ItemViewSettings.h"
#include "items/views/StatNameLength.h"
#include "platform/core/Event.h"

namespace Tundralis {

class EquipmentManager;
class InventoryModel;

// A combat stat (weapon power, sniper level) over the equipment manager.
// With automatic update the shown value follows the stat; without it only
// StatValueUpdated reports the change.
class CombatStatViewModel final : public IStatViewModel {
public:
    CombatStatViewModel(CombatStat stat, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                        StatNameLength combatStatName, bool autoUpdate);
    ~CombatStatViewModel() override;

    Brask::Reactive::IReactiveProperty<int>* StatValue() override { return &_statValue; }
    const std::string& Label() const override { return _label; }
    const std::string& Icon() const override { return _icon; }
    Engine::Event<int, int>& StatValueUpdated() override { return _statValueUpdated; }
    void SetValue(int newValue) override { _statValue.SetValue(newValue); }
    void Dispose() override {
        _alive.Kill();
        _statsChanged.Reset();
    }

    CombatStat Stat() const { return _stat; }

private:
    void UpdateStatValue();

    EquipmentManager* _equipment;
    CombatStat _stat;
    Brask::Reactive::ReactiveProperty<int> _statValue;
    bool _autoUpdate;
    std::string _label;
    std::string _icon;
    Engine::Event<int, int> _statValueUpdated;
    AliveToken _alive;
    Engine::Subscription _statsChanged;
};

}  // namespace Tundralis
