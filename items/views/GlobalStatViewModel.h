#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/inventory/GlobalStat.h"
#include "items/views/AliveToken.h"
#include "items/views/IStatViewModel.h"
#include "items/views/StatNameLength.h"
#include "platform/core/Event.h"

namespace Tundralis {

class GlobalStatsManager;
class GlobalStatsSettings;
class InventoryModel;

// A global stat (the base level) over the global stats manager. With
// automatic update the shown value follows the stat; without it only
// StatValueUpdated reports the change, for an animating owner to count up.
class GlobalStatViewModel final : public IStatViewModel {
public:
    GlobalStatViewModel(GlobalStat stat, InventoryModel& inventoryModel, const GlobalStatsSettings* settings,
                        StatNameLength statNameLength, bool autoUpdate);
    ~GlobalStatViewModel() override { Dispose(); }

    Brask::Reactive::IReactiveProperty<int>* StatValue() override { return &_statValue; }
    const std::string& Label() const override { return _label; }
    const std::string& Icon() const override { return _icon; }
    Engine::Event<int, int>& StatValueUpdated() override { return _statValueUpdated; }
    void SetValue(int newValue) override { _statValue.SetValue(newValue); }
    void Dispose() override {
        _alive.Kill();
        _statsChanged.Reset();
    }

    GlobalStat Stat() const { return _stat; }

private:
    void UpdateStatValue();

    GlobalStatsManager* _stats;
    GlobalStat _stat;
    Brask::Reactive::ReactiveProperty<int> _statValue;
    bool _autoUpdate;
    std::string _label;
    std::string _icon;
    Engine::Event<int, int> _statValueUpdated;
    AliveToken _alive;
    Engine::Subscription _statsChanged;
};

}  // namespace Tundralis
