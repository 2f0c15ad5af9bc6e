#pragma once

#include <string>

#include "hud/inventory/CharacterViewModelBase.h"
#include "hud/inventory/ICharacterViewModel.h"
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

// The inventory's survivor: the player's outfit (under any look override),
// gun and tool skin, with the intro clip after each change.
class CharacterViewModel final : public CharacterViewModelBase {
public:
    // The settings give the default outfit and the interrupt interval; the
    // visual model the applied look override (the thermal suit). Both may be null.
    CharacterViewModel(const Gameplay::CharacterSettings* characterSettings, InventoryModel& inventoryModel,
                       const Gameplay::CharacterVisualModel* characterVisualModel);
    ~CharacterViewModel() override;

    void HandleInterruptFinished() override;
    void Dispose() override;

private:
    void ReadGun();
    Gameplay::ModelAssets OutfitAssetsOf(EquipmentSlot slot) const;
    void OnEquippedItemsChanged(IEquipment& equipment);
    void RunIntro(bool showGun, bool showTool);
    const Gameplay::CharacterSettings* _settings;
    EquipmentManager* _manager;
    const Gameplay::CharacterVisualModel* _characterVisualModel;
    bool _hasGun = false;
    AliveToken _alive;
    Engine::Subscription _equippedChanged;
};

}  // namespace Tundralis::UI
