/*
 * Defines what the skin window reads and calls, and the view model behind it. Values that stay
 * fixed for the window's life are plain getters, while those that a purchase can change are
 * reactive properties the window can observe. Clicks come back through the Handle methods, which
 * act on the equipment manager, the store or the UI model. The collaborators are raw pointers that
 * this class does not own, so they must outlive it.
 */
#pragma once

#include <string>

#include "crafting/StoreProductName.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/views/ItemViewSettings.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class Equipment;
class EquipmentManager;
class IEquipment;
class IStoreBuyer;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// One outfit, backpack or tool skin with its set and price: bought (when
// allowed) it is made and worn at once; owned it is equipped or taken off.
class ISkinWindowViewModel : public Brask::IDisposable {
public:
    virtual const std::string& NameText() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Background() const = 0;
    virtual const std::string& SetNameText() const = 0;
    virtual const std::string& PriceText() const = 0;
    // Fixed by the slot: false for a backpack and true for the other slots, whether or not the
    // skin is owned.
    virtual bool IsDiscountLabelVisible() const = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* HeaderText() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* EquipButtonText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsEquipButtonVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsPurchaseButtonVisible() = 0;
    // True while the skin is not worn, so it goes together with the text "EQUIP"; it is not a sign
    // that the button is visible.
    virtual Brask::Reactive::IReactiveProperty<bool>* IsEquipStateActive() = 0;
    // True while the skin is not owned, even when buying is not allowed; the visibility of the
    // purchase button also needs that permission.
    virtual Brask::Reactive::IReactiveProperty<bool>* IsPurchaseStateActive() = 0;
    // Starts false and turns true after a successful purchase; equipping does not change it.
    virtual Brask::Reactive::IReactiveProperty<bool>* IsNewLabelVisible() = 0;
    virtual void HandleEquipButtonClick() = 0;
    virtual void HandlePurchaseButtonClick() = 0;
    virtual void HandleCloseButtonClick() = 0;
};

class SkinWindowViewModel final : public ISkinWindowViewModel {
public:
    // Passed to the manager as the source when a bought skin is made.
    static constexpr const char* PurchaseSource = "InventorySets";

    // store may be null: then nothing is priced or bought.
    SkinWindowViewModel(IEquipment& skin, Brask::UICore::UIModel* uiModel, InventoryModel& inventoryModel,
                        const ItemViewSettings& settings, IStoreBuyer* storeModel, bool shouldAllowPurchase);
    ~SkinWindowViewModel() override;

    // Needs no view model, so the price query and the purchase map a slot to its product in the
    // same way.
    static StoreProductName ProductOf(const IEquipment& skin);

    const std::string& NameText() const override { return _nameText; }
    const std::string& Icon() const override { return _icon; }
    const std::string& Background() const override { return _background; }
    const std::string& SetNameText() const override { return _setNameText; }
    const std::string& PriceText() const override { return _priceText; }
    bool IsDiscountLabelVisible() const override { return _isDiscountLabelVisible; }
    Brask::Reactive::IReactiveProperty<std::string>* HeaderText() override { return &_headerText; }
    // The pointer leads to a member, so it is valid only as long as this object lives.
    Brask::Reactive::IReactiveProperty<std::string>* EquipButtonText() override { return &_equipButtonText; }
    Brask::Reactive::IReactiveProperty<bool>* IsEquipButtonVisible() override { return &_isEquipButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsPurchaseButtonVisible() override { return &_isPurchaseButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsEquipStateActive() override { return &_isEquipStateActive; }
    Brask::Reactive::IReactiveProperty<bool>* IsPurchaseStateActive() override { return &_isPurchaseStateActive; }
    Brask::Reactive::IReactiveProperty<bool>* IsNewLabelVisible() override { return &_isNewLabelVisible; }
    void HandleEquipButtonClick() override;
    void HandlePurchaseButtonClick() override;
    void HandleCloseButtonClick() override;
    void Dispose() override;

    // After a purchase this is the made item, not the one given to the constructor, so callers
    // should not keep the reference across a purchase.
    IEquipment& Skin() const { return *_skin; }

private:
    void UpdateState();
    void OnPurchased(Equipment* made);

    Brask::UICore::UIModel* _uiModel;
    // Null when the inventory's manager is not an EquipmentManager; equip clicks then do nothing
    // and the skin counts as not owned.
    EquipmentManager* _manager;
    IStoreBuyer* _storeModel;
    // Not owned and never null: it starts from a reference and is replaced only by a made item
    // that is not null.
    IEquipment* _skin;
    // Fixed at construction, so a permission that changes while the window is open has no effect
    // on it.
    bool _shouldAllowPurchase;
    std::string _nameText;
    std::string _icon;
    std::string _background;
    std::string _setNameText;
    std::string _priceText;
    bool _isDiscountLabelVisible = false;
    Brask::Reactive::ReactiveProperty<std::string> _headerText;
    Brask::Reactive::ReactiveProperty<std::string> _equipButtonText;
    Brask::Reactive::ReactiveProperty<bool> _isEquipButtonVisible;
    // Also the guard of the purchase click, so hiding the button blocks the handler as well.
    Brask::Reactive::ReactiveProperty<bool> _isPurchaseButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isEquipStateActive;
    Brask::Reactive::ReactiveProperty<bool> _isPurchaseStateActive;
    Brask::Reactive::ReactiveProperty<bool> _isNewLabelVisible;
    // Shared so that purchase callbacks can watch it weakly; it turns false on disposal or
    // destruction.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis::UI
