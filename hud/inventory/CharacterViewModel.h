#pragma once

#include <map>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/inventory/CharacterInterruptClock.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/ResourceMovementType.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "platform/core/Template.h"
#include "player/character/CharacterSettings.h"
#include "items/catalogue/ToolSkinSettings.h"

namespace Engine {
class Template;
}
namespace Tundralis {
class EquipmentManager;
class IEquipment;
class InventoryModel;
class ToolSkinSettings;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class CharacterVisualModel;
}

namespace Tundralis::UI {

// The survivor of the inventory's 3D preview: what it wears per outfit slot,
// the gun it holds, the short introduce clip after each change and idle
// interrupts at random intervals while neither runs.
class ICharacterViewModel : public Brask::IDisposable {
public:
    virtual const std::map<EquipmentSlot, Gameplay::ModelAssets>& EquippedOutfit() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsGunVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsToolVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsIntroActive() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsInterruptActive() = 0;
    virtual Brask::Reactive::IReactiveProperty<const Engine::Template*>* EquippedGun() = 0;
    // Pulses a changed slot, then Unset.
    virtual Brask::Reactive::IReactiveProperty<EquipmentSlot>* ChangedOutfitSlot() = 0;
    virtual Brask::Reactive::IReactiveProperty<const ToolSkinSettings*>* CurrentToolSkin() = 0;
    virtual void HandleInterruptFinished() = 0;
    // One step of the interrupt routine at scaled time `now`.
    virtual void Step(double now) = 0;
};

class CharacterViewModel final : public ICharacterViewModel {
public:
    // The settings give the default outfit and the interrupt interval; the
    // visual model the applied look override (the thermal suit). Both may be null.
    CharacterViewModel(const Gameplay::CharacterSettings* characterSettings, InventoryModel& inventoryModel,
                       const Gameplay::CharacterVisualModel* characterVisualModel);
    ~CharacterViewModel() override;

    const std::map<EquipmentSlot, Gameplay::ModelAssets>& EquippedOutfit() const override { return _equippedOutfit; }
    Brask::Reactive::IReactiveProperty<bool>* IsGunVisible() override { return &_isGunVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsToolVisible() override { return &_isToolVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsIntroActive() override { return &_isIntroActive; }
    Brask::Reactive::IReactiveProperty<bool>* IsInterruptActive() override { return &_isInterruptActive; }
    Brask::Reactive::IReactiveProperty<const Engine::Template*>* EquippedGun() override { return &_equippedGun; }
    Brask::Reactive::IReactiveProperty<EquipmentSlot>* ChangedOutfitSlot() override { return &_changedOutfitSlot; }
    Brask::Reactive::IReactiveProperty<const ToolSkinSettings*>* CurrentToolSkin() override { return &_currentToolSkin; }
    void HandleInterruptFinished() override;
    void Step(double now) override;
    void Dispose() override;

private:
    void ReadGun();
    Gameplay::ModelAssets OutfitAssetsOf(EquipmentSlot slot) const;
    void OnEquippedItemsChanged(IEquipment& equipment);
    void RunIntro(bool showGun, bool showTool);
    const Gameplay::CharacterSettings* _settings;
    EquipmentManager* _manager;
    const Gameplay::CharacterVisualModel* _characterVisualModel;
    std::map<EquipmentSlot, Gameplay::ModelAssets> _equippedOutfit;
    Brask::Reactive::ReactiveProperty<bool> _isGunVisible;
    Brask::Reactive::ReactiveProperty<bool> _isToolVisible;
    Brask::Reactive::ReactiveProperty<bool> _isIntroActive;
    Brask::Reactive::ReactiveProperty<bool> _isInterruptActive;
    Brask::Reactive::ReactiveProperty<const Engine::Template*> _equippedGun;
    Brask::Reactive::ReactiveProperty<EquipmentSlot> _changedOutfitSlot{EquipmentSlot::Unset};
    Brask::Reactive::ReactiveProperty<const ToolSkinSettings*> _currentToolSkin;
    CharacterInterruptClock _interruptClock{_settings};
    bool _hasGun = false;
    bool _running = true;
    AliveToken _alive;
    Engine::Subscription _equippedChanged;
};

}  // namespace Tundralis::UI
