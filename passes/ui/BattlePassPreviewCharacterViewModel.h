#pragma once

#include "hud/inventory/CharacterViewModelBase.h"

namespace Tundralis {
struct EquipmentSetSettings;
class ItemsSettings;
class SettingsModel;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class CharacterSettings;
}

namespace Tundralis::UI {

// The survivor of the battle pass rewards preview: it wears the outfit pieces
// of the pass's equipment set and holds its tool skin, with no gun, and plays
// idle interrupts. Without a set it wears nothing and never interrupts.
class BattlePassPreviewCharacterViewModel final : public CharacterViewModelBase {
public:
    // The items and the character settings come from the settings model's local collection.
    BattlePassPreviewCharacterViewModel(SettingsModel* settingsModel, const EquipmentSetSettings* equipmentSet);
    BattlePassPreviewCharacterViewModel(const ItemsSettings* items, const Gameplay::CharacterSettings* characterSettings,
                                        const EquipmentSetSettings* equipmentSet);
    ~BattlePassPreviewCharacterViewModel() override;

    // Only the interrupt ends: the tool stays shown.
    void HandleInterruptFinished() override;
    void Dispose() override;
};

}  // namespace Tundralis::UI
