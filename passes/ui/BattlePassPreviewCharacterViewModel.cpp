#include "passes/ui/BattlePassPreviewCharacterViewModel.h"

#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ModelAssets.h"
#include "items/catalogue/OutfitSettings.h"
#include "items/catalogue/ToolSkinSettings.h"
#include "platform/core/Random.h"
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
    : _characterSettings(characterSettings) {
    if (equipmentSet == nullptr) return;
    for (ItemId piece : equipmentSet->Pieces) {
        const ItemSettings* settings = items != nullptr ? items->Get(piece, true) : nullptr;
        if (const auto* outfit = dynamic_cast<const OutfitSettings*>(settings)) {
            const EquipmentSlot slot = outfit->EquipmentSlot();
            _equippedOutfit[slot] =
                Gameplay::ModelAssets(outfit->Assets().Mesh.RuntimeKey(), outfit->Assets().Material.RuntimeKey());
            _changedOutfitSlot.SetValue(slot);
            _changedOutfitSlot.SetValue(EquipmentSlot::Unset);
        } else if (const auto* toolSkin = dynamic_cast<const ToolSkinSettings*>(settings)) {
            _currentToolSkin.SetValue(toolSkin);
        }
    }
    _running = true;
}

BattlePassPreviewCharacterViewModel::~BattlePassPreviewCharacterViewModel() = default;

void BattlePassPreviewCharacterViewModel::Dispose() { _running = false; }

void BattlePassPreviewCharacterViewModel::HandleInterruptFinished() { _isInterruptActive.SetValue(false); }

double BattlePassPreviewCharacterViewModel::NextInterval() const {
    if (_characterSettings == nullptr) return 0.0;
    const Gameplay::AmountRange& range = _characterSettings->InventoryInterruptTimeIntervalRange();
    return Engine::Random::Range(range._min, range._max);
}

void BattlePassPreviewCharacterViewModel::Step(double now) {
    if (!_running) return;
    if (_nextCheck < 0.0) {
        _nextCheck = now + NextInterval();
        return;
    }
    if (now < _nextCheck) return;
    // A running clip moves the check on; otherwise an interrupt starts.
    if (!_isInterruptActive.Value() && !_isIntroActive.Value()) _isInterruptActive.SetValue(true);
    _nextCheck = now + NextInterval();
}

}  // namespace Tundralis::UI
