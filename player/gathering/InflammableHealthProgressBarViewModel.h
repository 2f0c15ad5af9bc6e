/*
 * Turns a health source and the inventory's fuel count into reactive values that a bar can bind
 * to: a health fraction, a text and a text colour. A health change refreshes the fraction and the
 * text, while a change of the fuel item refreshes the colour. Both subscriptions are made in the
 * constructor and last until Dispose resets them.
 */
#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "player/gathering/IInflammableHealthProgressBarViewModel.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Gameplay {

class IHealth;

// The burnt object's health as a bar, with "fuel held/health left" in white,
// or in red once no fuel is left.
class InflammableHealthProgressBarViewModel final : public IInflammableHealthProgressBarViewModel {
public:
    static Engine::Color NotEnoughColor() { return Engine::Color(1.0f, 0.302f, 0.172f, 1.0f); }
    static Engine::Color EnoughColor() { return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f); }

    // `fuelIcon`: the fuel item's icon, empty for none.
    InflammableHealthProgressBarViewModel(InventoryModel& inventory, IHealth& health, ItemId fuelItemId,
                                          std::string fuelIcon);
    ~InflammableHealthProgressBarViewModel() override;

    const std::string& ItemSprite() const override { return _itemSprite; }
    Brask::Reactive::IReactiveProperty<std::string>* CountText() override { return &_countText; }
    Brask::Reactive::IReactiveProperty<float>* HealthProgress() override { return &_healthProgress; }
    Brask::Reactive::IReactiveProperty<Engine::Color>* CountTextColor() override { return &_countTextColor; }

    void Dispose() override;

private:
    void UpdateProgress();
    void UpdateColor();

    // Both are held by reference and not owned, so they must outlive the subscriptions and
    // handlers that use them.
    InventoryModel& _inventoryModel;
    IHealth& _health;
    ItemId _fuelItemId;
    std::string _itemSprite;
    // The getters hand out pointers to these members, so a binding is valid only while this object
    // lives.
    Brask::Reactive::ReactiveProperty<float> _healthProgress{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _countText;
    Brask::Reactive::ReactiveProperty<Engine::Color> _countTextColor{EnoughColor()};
    Engine::Subscription _healthChanged;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::Gameplay
