/*
 * Works out what the details window of one equipment piece displays and carries out its equip and
 * close clicks. The constructors all end in the shared Build step, which creates the showcase,
 * reads the type name and settles the button state; the dog and special variants differ by
 * overriding those virtual steps or by adjusting a field afterwards. The values are computed once,
 * during construction, so an equip click closes the window instead of refreshing them. Equipment,
 * manager and UI model are held as raw pointers and must outlive the view model.
 */
#include "hud/inventory/EquipmentWindowViewModel.h"

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "hud/inventory/EquipmentWindow.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/EquipmentItemShowcaseViewModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

EquipmentWindowViewModel::EquipmentWindowViewModel(IEquipment& equipment, Brask::UICore::UIModel* uiModel,
                                                   InventoryModel& inventoryModel, const ItemViewSettings& settings)
    : EquipmentWindowViewModel(Deferred{}, equipment, uiModel, inventoryModel, settings) {
    Build();
}

// Leaves the showcase and texts unset. While a base constructor runs, virtual calls resolve to the
// base versions, so a subclass comes through here and calls Build from its own body, where its
// overrides take effect.
EquipmentWindowViewModel::EquipmentWindowViewModel(Deferred, IEquipment& equipment, Brask::UICore::UIModel* uiModel,
                                                   InventoryModel& inventoryModel, const ItemViewSettings& settings)
    : _uiModel(uiModel),
      _manager(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())), _settings(settings),
      _equipment(&equipment) {}

EquipmentWindowViewModel::~EquipmentWindowViewModel() = default;

void EquipmentWindowViewModel::Build() {
    _showcase = ProvideShowcaseItemInstance();
    _equipmentTypeText = ProvideHeaderText();
    ValidateEquipmentButtonState();
}

std::string EquipmentWindowViewModel::ProvideHeaderText() const {
    // Without a type catalogue, or without an entry for this type, the text is empty. The result
    // is served by EquipmentTypeText, not by HeaderText.
    const EquipmentTypeSettings* type =
        _settings.equipmentTypes != nullptr ? _settings.equipmentTypes->GetEquipmentTypeSettings(_equipment->EquipmentType())
                                            : nullptr;
    return type != nullptr ? type->NameSingular : std::string();
}

std::unique_ptr<IEquipmentItemShowcaseViewModel> EquipmentWindowViewModel::ProvideShowcaseItemInstance() const {
    return std::make_unique<Tundralis::EquipmentItemShowcaseViewModel>(_settings, _equipment->Id(), _equipment->Level());
}

void EquipmentWindowViewModel::ValidateEquipmentButtonState() {
    // Without a manager the piece counts as neither owned nor equipped: the button is hidden,
    // though its text still becomes EQUIP.
    const bool owned = _manager != nullptr && _manager->GetItem(_equipment->Guid(), true) != nullptr;
    const bool equipped = _manager != nullptr && _manager->IsEquipped(*_equipment);
    // An owned, worn piece that is not NPC equipment gives a visible button reading UNEQUIP with
    // the equip state inactive; once taken off, a newly built window reads EQUIP with the state
    // active.
    _isEquipButtonVisible = owned && !_equipment->IsNpcEquipment();
    _equipButtonText = equipped ? "UNEQUIP" : "EQUIP";
    _isEquipStateActive = !equipped;
}

void EquipmentWindowViewModel::HandleCloseButtonClick() {
    if (_uiModel != nullptr) _uiModel->HideWindow<EquipmentWindow>();
}

void EquipmentWindowViewModel::HandleEquipButtonClick() {
    if (_manager == nullptr) return;
    // Read before the change, because the sound below must match the action taken and IsEquipped
    // may answer differently afterwards.
    const bool equipped = _manager->IsEquipped(*_equipment);
    if (equipped) _manager->UnEquipItem(*_equipment);
    else _manager->EquipItem(*_equipment);
    KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
    if (KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr)
        KorvaneAudio::Sounds::Play2D(equipped ? sounds->EquipmentUnEquip : sounds->EquipmentEquip);
    HandleCloseButtonClick();
}

DogEquipmentWindowViewModel::DogEquipmentWindowViewModel(IEquipment& equipment, Brask::UICore::UIModel* uiModel,
                                                         InventoryModel& inventoryModel, const ItemViewSettings& settings)
    : EquipmentWindowViewModel(Deferred{}, equipment, uiModel, inventoryModel, settings) {
    Build();
    // Must follow Build, whose button step writes the same flag by the general ownership rule and
    // would overwrite this one.
    _isEquipButtonVisible = Manager() != nullptr && !Manager()->GetAllUnEquipedForSlot(EquipmentSlot::DogSkin).empty();
}

std::unique_ptr<IEquipmentItemShowcaseViewModel> DogEquipmentWindowViewModel::ProvideShowcaseItemInstance() const {
    return std::make_unique<Tundralis::DogEquipmentItemShowcaseViewModel>(Settings(), Equipment().Id(), 0);
}

SpecialEquipmentPreviewViewModel::SpecialEquipmentPreviewViewModel(IEquipment& equipment,
                                                                   Brask::UICore::UIModel* uiModel,
                                                                   InventoryModel& inventoryModel,
                                                                   const ItemViewSettings& settings)
    : EquipmentWindowViewModel(Deferred{}, equipment, uiModel, inventoryModel, settings) {
    Build();
}

void SpecialEquipmentPreviewViewModel::ValidateEquipmentButtonState() {
    _isEquipButtonVisible = false;
    _equipButtonText.clear();
    _isEquipStateActive = false;
}

}  // namespace Tundralis::UI
