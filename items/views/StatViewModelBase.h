#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/views/AliveToken.h"
#include "items/views/IStatViewModel.h"
#include "items/views/StatNameLength.h"
#include "platform/core/Event.h"

namespace Tundralis {

// A labelled stat over a stats manager. With automatic update the shown value
// follows the stat; without it only StatValueUpdated reports the change, for an
// animating owner to count up. A kind says how its manager reads the stat.
class StatViewModelBase : public IStatViewModel {
public:
    ~StatViewModelBase() override { Dispose(); }

    Brask::Reactive::IReactiveProperty<int>* StatValue() override { return &_statValue; }
    const std::string& Label() const override { return _label; }
    const std::string& Icon() const override { return _icon; }
    Engine::Event<int, int>& StatValueUpdated() override { return _statValueUpdated; }
    void SetValue(int newValue) override { _statValue.SetValue(newValue); }
    void Dispose() override {
        _alive.Kill();
        _statsChanged.Reset();
    }

protected:
    explicit StatViewModelBase(bool autoUpdate) : _autoUpdate(autoUpdate) {}

    // The label of that length and the icon; a stat without labels shows none.
    template <typename Labels>
    void SetLabels(const Labels* labels, StatNameLength length) {
        if (labels == nullptr) return;
        _label = length == StatNameLength::Full   ? labels->FullLabel
                 : length == StatNameLength::Long ? labels->LongLabel
                                                  : labels->ShortLabel;
        _icon = labels->Icon;
    }
    // Shows the stat now and follows the manager's changes from here on.
    void Follow(Engine::Event<>& statsChanged) {
        _statValue.SetValue(ReadStatValue());
        _statsChanged = Engine::Subscription(statsChanged, _alive.Guard([this] { UpdateStatValue(); }));
    }
    // Asked only once Follow was called, so the manager is there.
    virtual int ReadStatValue() const = 0;

private:
    void UpdateStatValue() {
        const int oldValue = _statValue.Value();
        const int newValue = ReadStatValue();
        if (_autoUpdate) _statValue.SetValue(newValue);
        _statValueUpdated.Raise(oldValue, newValue);
    }

    Brask::Reactive::ReactiveProperty<int> _statValue;
    bool _autoUpdate;
    std::string _label;
    std::string _icon;
    Engine::Event<int, int> _statValueUpdated;
    AliveToken _alive;
    Engine::Subscription _statsChanged;
};

}  // namespace Tundralis
