#pragma once

#include <map>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/inventory/EquipmentSlot.h"
#include "player/character/CharacterSettings.h"

namespace Engine {
class Template;
}
namespace Tundralis {
class ToolSkinSettings;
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

}  // namespace Tundralis::UI
