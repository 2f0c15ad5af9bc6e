#pragma once

#include <map>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/inventory/CharacterInterruptClock.h"
#include "hud/inventory/CharacterViewModel.h"
#include "items/inventory/EquipmentSlot.h"

namespace Tundralis {
struct EquipmentSetSettings;
class ItemsSettings;
class SettingsModel;
class ToolSkinSettings;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class CharacterSettings;
}

namespace Tundralis::UI {

// The survivor of the battle pass rewards preview: it wears the outfit pieces
// of the pass's equipment set and holds its tool skin, with no gun, and plays
// idle interrupts. Without a set it wears nothing and never interrupts.
class BattlePassPreviewCharacterViewModel final : public ICharacterViewModel {
public:
    // The items and the character settings come from the settings model's local collection.
    BattlePassPreviewCharacterViewModel(SettingsModel* settingsModel, const EquipmentSetSettings* equipmentSet);
    BattlePassPreviewCharacterViewModel(const ItemsSettings* items, const Gameplay::CharacterSettings* characterSettings,
                                        const EquipmentSetSettings* equipmentSet);
    ~BattlePassPreviewCharacterViewModel() override;

    const std::map<EquipmentSlot, Gameplay::ModelAssets>& EquippedOutfit() const override { return _equippedOutfit; }
    Brask::Reactive::IReactiveProperty<bool>* IsGunVisible() override { return &_isGunVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsToolVisible() override { return &_isToolVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsIntroActive() override { return &_isIntroActive; }
    Brask::Reactive::IReactiveProperty<bool>* IsInterruptActive() override { return &_isInterruptActive; }
    Brask::Reactive::IReactiveProperty<const Engine::Template*>* EquippedGun() override { return &_equippedGun; }
    Brask::Reactive::IReactiveProperty<EquipmentSlot>* ChangedOutfitSlot() override { return &_changedOutfitSlot; }
    Brask::Reactive::IReactiveProperty<const ToolSkinSettings*>* CurrentToolSkin() override { return &_currentToolSkin; }
    // Only the interrupt ends: the tool stays shown.
    void HandleInterruptFinished() override;
    void Step(double now) override;
    void Dispose() override;

private:
    const Gameplay::CharacterSettings* _characterSettings;
    std::map<EquipmentSlot, Gameplay::ModelAssets> _equippedOutfit;
    Brask::Reactive::ReactiveProperty<bool> _isGunVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isToolVisible{true};
    Brask::Reactive::ReactiveProperty<bool> _isIntroActive{false};
    Brask::Reactive::ReactiveProperty<bool> _isInterruptActive{false};
    Brask::Reactive::ReactiveProperty<const Engine::Template*> _equippedGun;
    Brask::Reactive::ReactiveProperty<EquipmentSlot> _changedOutfitSlot{EquipmentSlot::Unset};
    Brask::Reactive::ReactiveProperty<const ToolSkinSettings*> _currentToolSkin;
    CharacterInterruptClock _interruptClock{_characterSettings};
    bool _running = false;
};

}  // namespace Tundralis::UI
