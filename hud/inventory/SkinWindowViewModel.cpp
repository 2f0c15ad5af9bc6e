/*
 * Fills the texts and button states for one skin and carries out the equip, purchase and close
 * clicks. The constructor copies the fixed catalogue texts once, while UpdateState derives the
 * changing ones from the equipment manager. A purchase runs through the store and ends in a
 * callback that makes the item, then refreshes this object if it is still alive. Equipping ends by
 * closing the window, whereas a purchase leaves it open on the new item.
 */
#include "hud/inventory/SkinWindowViewModel.h"

#include <memory>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "hud/inventory/SkinWindow.h"
#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/InventoryModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// Settings are read here and their strings copied, so they need not outlive the constructor; skin,
// uiModel and storeModel are kept as pointers and must. A missing settings table or entry leaves
// its text empty.
SkinWindowViewModel::SkinWindowViewModel(IEquipment& skin, Brask::UICore::UIModel* uiModel,
                                         InventoryModel& inventoryModel, const ItemViewSettings& settings,
                                         IStoreBuyer* storeModel, bool shouldAllowPurchase)
    : _uiModel(uiModel), _manager(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())),
      _storeModel(storeModel), _skin(&skin), _shouldAllowPurchase(shouldAllowPurchase) {
    if (settings.equipmentTypes != nullptr)
        if (const EquipmentTypeSettings* type = settings.equipmentTypes->GetEquipmentTypeSettings(skin.EquipmentType()))
            _nameText = type->NameSingular;
    const auto* item = settings.items != nullptr
                           ? dynamic_cast<const EquipmentComponentSettings*>(settings.items->Get(skin.Id(), true))
                           : nullptr;
    if (item != nullptr) {
        _icon = item->Icon();
        if (settings.backgrounds != nullptr)
            _background = settings.backgrounds->GetBackground(skin.Id(), item->Category(), item->EquipmentBackgroundType());
    }
    if (settings.equipmentSets != nullptr)
        if (const EquipmentSetSettings* set = settings.equipmentSets->Get(skin.Id())) _setNameText = set->Name;
    const std::string price = _storeModel != nullptr ? _storeModel->GetPrice(ProductOf(skin)) : std::string();
    // With a price of "4.99" the text is "BUY 4.99"; without a store it is "BUY " and nothing
    // more.
    _priceText = "BUY " + price;
    _isDiscountLabelVisible = skin.Slot() != EquipmentSlot::Backpack;
    UpdateState();
    _isNewLabelVisible.SetValue(false);
}

SkinWindowViewModel::~SkinWindowViewModel() { *_alive = false; }

// Sets the same flag as the destructor, because a disposed view model can still be held by a
// shared pointer, and a late purchase must not touch its properties then.
void SkinWindowViewModel::Dispose() { *_alive = false; }

StoreProductName SkinWindowViewModel::ProductOf(const IEquipment& skin) {
    switch (skin.Slot()) {
    case EquipmentSlot::Outfit: return StoreProductName::Outfit;
    case EquipmentSlot::Backpack: return StoreProductName::Backpack;
    // Both tool slots share one product, so an axe skin and a shovel skin get the same price.
    // Slots outside these four give None.
    case EquipmentSlot::AxeSkin:
    case EquipmentSlot::ShovelSkin: return StoreProductName::ToolSkin;
    default: return StoreProductName::None;
    }
}

// Recomputes the state that depends on ownership. Not owned with purchase allowed gives "BUY ITEM"
// and the purchase button; owned gives "ITEM DETAILS" and the equip button; not owned and not
// allowed hides both buttons. The new label is left alone.
void SkinWindowViewModel::UpdateState() {
    // Ownership goes by the guid of the instance, not by the item id, so a display instance the
    // manager does not hold counts as not owned. Without a manager nothing is owned or equipped.
    const bool owned = _manager != nullptr && _manager->GetItem(_skin->Guid(), true) != nullptr;
    const bool equipped = _manager != nullptr && _manager->IsEquipped(*_skin);
    _headerText.SetValue(owned ? "ITEM DETAILS" : "BUY ITEM");
    _isPurchaseButtonVisible.SetValue(!owned && _shouldAllowPurchase);
    _isEquipButtonVisible.SetValue(owned);
    _equipButtonText.SetValue(equipped ? "UNEQUIP" : "EQUIP");
    _isEquipStateActive.SetValue(!equipped);
    _isPurchaseStateActive.SetValue(!owned);
}

void SkinWindowViewModel::HandleEquipButtonClick() {
    if (_manager == nullptr) return;
    // Read before the change, because the same value picks the sound after the manager has already
    // switched the state.
    const bool equipped = _manager->IsEquipped(*_skin);
    if (equipped) _manager->UnEquipItem(*_skin);
    else _manager->EquipItem(*_skin);
    KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
    if (KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr)
        KorvaneAudio::Sounds::Play2D(equipped ? sounds->EquipmentUnEquip : sounds->EquipmentEquip);
    // Closing comes last: hiding the window may drop the last owner of this object, so no member
    // is used after it.
    HandleCloseButtonClick();
}

void SkinWindowViewModel::HandlePurchaseButtonClick() {
    // Never bought where it is not offered, or twice.
    if (_storeModel == nullptr || !_isPurchaseButtonVisible.Value()) return;
    // The callback holds a weak pointer, so a pending purchase does not prolong the life of the
    // flag. Manager and id are captured by value, so making the item needs nothing from this
    // object.
    std::weak_ptr<bool> alive = _alive;
    // A purchase that completes after the window closed still grants the skin.
    _storeModel->BuyProduct(ProductOf(*_skin), [this, alive, manager = _manager, id = _skin->Id()](bool success) {
        if (!success || manager == nullptr) return;
        Equipment* made = manager->CreateNewEquipment(PurchaseSource, id, true);
        // Both checks count: lock fails once the object is gone, and the flag is false when it was
        // disposed but still exists.
        if (const auto live = alive.lock(); live != nullptr && *live) OnPurchased(made);
    });
}

void SkinWindowViewModel::OnPurchased(Equipment* made) {
    // The made instance must replace the shown one before UpdateState, which looks up ownership by
    // guid. If nothing was made, the old skin stays and is checked again.
    if (made != nullptr) _skin = made;
    UpdateState();
    _isNewLabelVisible.SetValue(true);
}

void SkinWindowViewModel::HandleCloseButtonClick() {
    if (_uiModel != nullptr) _uiModel->HideWindow<SkinWindow>();
}

}  // namespace Tundralis::UI
