#pragma once

#include "combat/sniper/windows/ISniperModeGoWindowViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class EquipmentManager;
}

namespace Tundralis::Gameplay {
class SniperModeModel;
class SniperPosition;
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

// The go window's state: whether a sniper rifle is worn (kept up to date with
// the sniper slot), and the start button that enters the position.
class SniperModeGoWindowViewModel final : public ISniperModeGoWindowViewModel {
public:
    SniperModeGoWindowViewModel(Gameplay::SniperModeModel& sniperModeModel, Gameplay::SniperPosition& position,
                                EquipmentManager* equipment);
    ~SniperModeGoWindowViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsSniperEquipped() override { return _isSniperEquipped; }
    void HandleSniperModeStartButtonClick() override;
    void Dispose() override;

private:
    bool SniperEquipped() const;

    Gameplay::SniperModeModel& _sniperModeModel;
    Engine::Ref<Gameplay::SniperPosition> _position;
    EquipmentManager* _equipment;
    Brask::Reactive::ReactiveProperty<bool> _isSniperEquipped;
    Engine::Subscription _equippedItemsChanged;
};

}  // namespace Tundralis::UI
