/*
 * Dresses the preview survivor once, at construction, from the pieces of an equipment set. A piece
 * is looked up in the item catalogue and sorted by the type of its settings: an outfit is worn on
 * its slot, a tool skin becomes the current one, and other kinds are passed over. The constructor
 * taking a settings model only finds the two catalogues and hands over to the other one. Showing a
 * different set takes a new object.
 */
#include "passes/ui/BattlePassPreviewCharacterViewModel.h"

#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ModelAssets.h"
#include "items/catalogue/OutfitSettings.h"
#include "items/catalogue/ToolSkinSettings.h"
#include "player/character/CharacterSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::UI {

namespace {

const ItemsSettings* BattlePassPreviewItems(SettingsModel* settings) {
    return settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr;
}

const Gameplay::CharacterSettings* BattlePassPreviewCharacter(SettingsModel* settings) {
    return settings != nullptr ? settings->Local().Character<Gameplay::CharacterSettings>() : nullptr;
}

}  // namespace

BattlePassPreviewCharacterViewModel::BattlePassPreviewCharacterViewModel(SettingsModel* settingsModel,
                                                                         const EquipmentSetSettings* equipmentSet)
    : BattlePassPreviewCharacterViewModel(BattlePassPreviewItems(settingsModel),
                                          BattlePassPreviewCharacter(settingsModel), equipmentSet) {}

BattlePassPreviewCharacterViewModel::BattlePassPreviewCharacterViewModel(
    const ItemsSettings* items, const Gameplay::CharacterSettings* characterSettings,
    const EquipmentSetSettings* equipmentSet)
    : CharacterViewModelBase(characterSettings) {
    // Set before the early return, so the tool counts as visible even without a set.
    _isToolVisible.SetValue(true);
    if (equipmentSet == nullptr) return;
    for (ItemId piece : equipmentSet->Pieces) {
        // Without a catalogue the piece resolves to null; both casts then give null and the piece
        // is skipped.
        const ItemSettings* settings = items != nullptr ? items->Get(piece, true) : nullptr;
        if (const auto* outfit = dynamic_cast<const OutfitSettings*>(settings)) {
            WearOutfit(outfit->EquipmentSlot(),
                       Gameplay::ModelAssets(outfit->Assets().Mesh.RuntimeKey(), outfit->Assets().Material.RuntimeKey()));
        } else if (const auto* toolSkin = dynamic_cast<const ToolSkinSettings*>(settings)) {
            // If the set holds several tool skins, the last one in Pieces stays.
            _currentToolSkin.SetValue(toolSkin);
        }
    }
    // Reached only with a set, even one whose pieces all failed to resolve.
    _running = true;
}

BattlePassPreviewCharacterViewModel::~BattlePassPreviewCharacterViewModel() = default;

void BattlePassPreviewCharacterViewModel::Dispose() { _running = false; }

void BattlePassPreviewCharacterViewModel::HandleInterruptFinished() { _isInterruptActive.SetValue(false); }

}  // namespace Tundralis::UI
