#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "hud/inventory/CharacterInterruptClock.h"
#include "hud/inventory/ICharacterViewModel.h"

namespace Tundralis::UI {

// What every previewed survivor keeps: the state the character view binds,
// and the idle interrupt, due at the clock's intervals while the preview runs
// and neither clip plays. The preview fills the state as it sees fit.
class CharacterViewModelBase : public ICharacterViewModel {
public:
    const std::map<EquipmentSlot, Gameplay::ModelAssets>& EquippedOutfit() const override { return _equippedOutfit; }
    Brask::Reactive::IReactiveProperty<bool>* IsGunVisible() override { return &_isGunVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsToolVisible() override { return &_isToolVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsIntroActive() override { return &_isIntroActive; }
    Brask::Reactive::IReactiveProperty<bool>* IsInterruptActive() override { return &_isInterruptActive; }
    Brask::Reactive::IReactiveProperty<const Engine::Template*>* EquippedGun() override { return &_equippedGun; }
    Brask::Reactive::IReactiveProperty<EquipmentSlot>* ChangedOutfitSlot() override { return &_changedOutfitSlot; }
    Brask::Reactive::IReactiveProperty<const ToolSkinSettings*>* CurrentToolSkin() override { return &_currentToolSkin; }
    void Step(double now) override;

protected:
    // The settings give the interrupt interval; they may be null.
    explicit CharacterViewModelBase(const Gameplay::CharacterSettings* characterSettings)
        : _interruptClock(characterSettings) {}

    // Shows `slot`'s new look, pulsing it as changed.
    void WearOutfit(EquipmentSlot slot, Gameplay::ModelAssets assets);

    std::map<EquipmentSlot, Gameplay::ModelAssets> _equippedOutfit;
    Brask::Reactive::ReactiveProperty<bool> _isGunVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isToolVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isIntroActive{false};
    Brask::Reactive::ReactiveProperty<bool> _isInterruptActive{false};
    Brask::Reactive::ReactiveProperty<const Engine::Template*> _equippedGun;
    Brask::Reactive::ReactiveProperty<EquipmentSlot> _changedOutfitSlot{EquipmentSlot::Unset};
    Brask::Reactive::ReactiveProperty<const ToolSkinSettings*> _currentToolSkin;
    // Off steps nothing: the preview starts it once it has something to show.
    bool _running = false;

private:
    CharacterInterruptClock _interruptClock;
};

}  // namespace Tundralis::UI
