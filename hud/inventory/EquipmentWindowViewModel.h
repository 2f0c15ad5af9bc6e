#pragma once

#include <memory>
#include <string>

#include "hud/inventory/IEquipmentWindowViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class EquipmentManager;
class IEquipment;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// Guns and other equipment ("Item Details"): one button that equips or
// unequips the piece, hidden for an NPC weapon or a piece no longer owned.
class EquipmentWindowViewModel : public IEquipmentWindowViewModel {
public:
    EquipmentWindowViewModel(IEquipment& equipment, Brask::UICore::UIModel* uiModel, InventoryModel& inventoryModel,
                             const ItemViewSettings& settings);
    ~EquipmentWindowViewModel() override;

    const IEquipmentItemShowcaseViewModel* EquipmentItemShowcaseViewModel() const override { return _showcase.get(); }
    std::string HeaderText() const override { return "Item Details"; }
    const std::string& EquipmentTypeText() const override { return _equipmentTypeText; }
    const std::string& EquipButtonText() const override { return _equipButtonText; }
    bool IsEquipButtonVisible() const override { return _isEquipButtonVisible; }
    bool IsEquipStateActive() const override { return _isEquipStateActive; }
    void HandleCloseButtonClick() override;
    void HandleEquipButtonClick() override;

protected:
    struct Deferred {};
    // For subclasses: they call Build once their own part is ready.
    EquipmentWindowViewModel(Deferred, IEquipment& equipment, Brask::UICore::UIModel* uiModel,
                             InventoryModel& inventoryModel, const ItemViewSettings& settings);
    void Build();
    virtual std::string ProvideHeaderText() const;
    virtual std::unique_ptr<IEquipmentItemShowcaseViewModel> ProvideShowcaseItemInstance() const;
    virtual void ValidateEquipmentButtonState();

    EquipmentManager* Manager() const { return _manager; }
    IEquipment& Equipment() const { return *_equipment; }
    const ItemViewSettings& Settings() const { return _settings; }

    std::string _equipButtonText;
    bool _isEquipButtonVisible = false;
    bool _isEquipStateActive = false;

private:
    Brask::UICore::UIModel* _uiModel;
    EquipmentManager* _manager;
    ItemViewSettings _settings;
    IEquipment* _equipment;
    std::unique_ptr<IEquipmentItemShowcaseViewModel> _showcase;
    std::string _equipmentTypeText;
};

// A dog skin ("Dog details"): the button shows only while another dog skin
// is owned and not worn.
class DogEquipmentWindowViewModel final : public EquipmentWindowViewModel {
public:
    DogEquipmentWindowViewModel(IEquipment& equipment, Brask::UICore::UIModel* uiModel, InventoryModel& inventoryModel,
                                const ItemViewSettings& settings);
    std::string HeaderText() const override { return "Dog details"; }

protected:
    std::unique_ptr<IEquipmentItemShowcaseViewModel> ProvideShowcaseItemInstance() const override;
};

// Special equipment: shown without a button.
class SpecialEquipmentPreviewViewModel final : public EquipmentWindowViewModel {
public:
    SpecialEquipmentPreviewViewModel(IEquipment& equipment, Brask::UICore::UIModel* uiModel,
                                     InventoryModel& inventoryModel, const ItemViewSettings& settings);

protected:
    void ValidateEquipmentButtonState() override;
};

}  // namespace Tundralis::UI
