/*
 * Keeps the state that the character view binds in step with what the player has equipped.
 * Construction reads the gun and each outfit slot once, then subscribes to the manager's change
 * event. From then on each event is sorted by slot kind: gun, outfit or tool skin. A handled
 * change refreshes its own part of the state first and starts the intro afterwards, so whoever
 * reacts to the intro finds the new item in place. Dispose ends both the idle stepping and the
 * event handling.
 */
#include "hud/inventory/CharacterViewModel.h"

#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "items/catalogue/ModelAssets.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlotHelper.h"
#include "items/inventory/Gun.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/Outfit.h"
#include "items/inventory/ToolSkin.h"
#include "player/character/CharacterVisualModel.h"

namespace Tundralis::UI {

namespace {

Gameplay::ModelAssets ToVisualAssets(const Tundralis::ModelAssets& assets) {
    return Gameplay::ModelAssets(assets.Mesh.RuntimeKey(), assets.Material.RuntimeKey());
}

}  // namespace

// The cast gives null when the inventory's manager is of another type. The preview then has no gun
// and no subscription, and its outfit comes from the override or the defaults alone.
CharacterViewModel::CharacterViewModel(const Gameplay::CharacterSettings* characterSettings,
                                       InventoryModel& inventoryModel,
                                       const Gameplay::CharacterVisualModel* characterVisualModel)
    : CharacterViewModelBase(characterSettings),
      _settings(characterSettings),
      _manager(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())),
      _characterVisualModel(characterVisualModel) {
    _running = true;
    ReadGun();
    _isGunVisible.SetValue(_hasGun);
    // Filled directly and not through WearOutfit, so the starting outfit raises no changed-slot
    // pulse and no intro.
    for (EquipmentSlot slot : EquipmentSlotHelper::GetOutfitSlots()) _equippedOutfit[slot] = OutfitAssetsOf(slot);
    if (_manager != nullptr)
        _equippedChanged = Engine::Subscription(
            _manager->EquippedItemsChanged,
            _alive.Guard([this](IEquipment& equipment, ResourceMovementType, const std::string&) {
                OnEquippedItemsChanged(equipment);
            }));
}

CharacterViewModel::~CharacterViewModel() = default;

// With _running off, Step returns at once. The token that guards the handler is killed before the
// subscription is dropped.
void CharacterViewModel::Dispose() {
    _running = false;
    _alive.Kill();
    _equippedChanged.Reset();
}

void CharacterViewModel::ReadGun() {
    const Gun* gun = _manager != nullptr ? _manager->GetEquipped<Gun>(EquipmentSlot::Gun) : nullptr;
    _hasGun = gun != nullptr;
    _equippedGun.SetValue(gun != nullptr ? gun->View() : nullptr);
}

// The first source that knows the slot wins: the look override, the worn outfit, the default from
// the settings, then empty assets. An override group without an entry for this slot falls through,
// so one slot can show the suit while another shows the worn outfit.
Gameplay::ModelAssets CharacterViewModel::OutfitAssetsOf(EquipmentSlot slot) const {
    if (_characterVisualModel != nullptr)
        if (const EquipmentVisualOverridesGroupSettings* group = _characterVisualModel->EquipmentVisualOverridesGroup())
            if (const EquipmentVisualOverrideSettings* entry = group->Get(slot)) return ToVisualAssets(entry->ModelAssets);
    if (_manager != nullptr)
        if (const Outfit* outfit = _manager->GetEquipped<Outfit>(slot)) return ToVisualAssets(outfit->Assets());
    if (_settings != nullptr)
        if (const Gameplay::ModelAssets* fallback = _settings->GetDefaultOutfit(slot)) return *fallback;
    return {};
}

void CharacterViewModel::OnEquippedItemsChanged(IEquipment& equipment) {
    const EquipmentSlot slot = equipment.Slot();
    if (slot == EquipmentSlot::Gun) {
        ReadGun();
        RunIntro(true, false);
        return;
    }
    if (EquipmentSlotHelper::CheckIsOutfitSlot(slot)) {
        // The thermal suit's look stays whatever is worn below it.
        if (_characterVisualModel != nullptr && _characterVisualModel->CheckSlotVisualOverriden(slot)) return;
        WearOutfit(slot, OutfitAssetsOf(slot));
        RunIntro(false, false);
        return;
    }
    if (EquipmentSlotHelper::CheckIsToolSkinSlot(slot)) {
        // No null check is needed here: the handler is subscribed only when there is a manager.
        const ToolSkin* worn = _manager->GetEquipped<ToolSkin>(slot);
        _currentToolSkin.SetValue(worn != nullptr ? &worn->Settings() : nullptr);
        // Taking a skin off clears the current one but plays no intro, and the gun and tool
        // visibility stay as they were.
        if (worn != nullptr) RunIntro(false, true);
    }
}

// Visibility is settled before the intro flag rises, so an observer of the flag reads the right
// props. After the gun is taken off, RunIntro(true, false) still plays the intro, but with the gun
// hidden, because _hasGun is false.
void CharacterViewModel::RunIntro(bool showGun, bool showTool) {
    _isGunVisible.SetValue(showGun && _hasGun);
    _isToolVisible.SetValue(showTool);
    // A running intro starts again.
    if (_isIntroActive.Value()) _isIntroActive.SetValue(false);
    _isIntroActive.SetValue(true);
}

// Returns to the resting pose: gun shown if there is one, tool hidden. Clearing both clip flags is
// what lets Step start the next interrupt when the clock is due.
void CharacterViewModel::HandleInterruptFinished() {
    _isGunVisible.SetValue(_equippedGun.Value() != nullptr);
    _isToolVisible.SetValue(false);
    _isIntroActive.SetValue(false);
    _isInterruptActive.SetValue(false);
}

}  // namespace Tundralis::UI
