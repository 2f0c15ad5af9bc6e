#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "upgrades/windows/IItemViewModel.h"
#include "upgrades/UpgradableObjectId.h"
#include "upgrades/windows/UpgradeObjectWindowContext.h"

namespace Tundralis {

// One hand-over cell of an upgradable object: "applied/required" and its state
// follow the object's hand-overs and the inventory. A tap hands over as many as
// are owned and still needed (recorded on the object, taken from the inventory
// with the object's source, flown into the cell), or opens the get-more window
// when none is owned.
class ItemViewModel final : public IItemViewModel {
public:
    static constexpr int MaxFlyingIcons = 10;
    static constexpr const char* GetMorePlacement = "rew_GetRes_ObjectUpgrade_Popup";

    ItemViewModel(const UpgradeObjectWindowContext& context, UpgradableObjectId objectId, ItemId itemId);
    ~ItemViewModel() override { Dispose(); }

    Brask::Reactive::IReactiveProperty<std::string>* Count() override { return &_count; }
    Brask::Reactive::IReactiveProperty<ItemActionState>* CurrentActionState() override { return &_currentActionState; }
    const std::string& ItemName() const override { return _itemName; }
    const std::string& ItemIcon() const override { return _itemIcon; }
    const std::string& ResourceMovementSource() const override { return _resourceMovementSource; }
    void HandleActionButtonClick(UI::IResourcesFlightDestination& destination, const std::string& source) override;
    void HandleFindButtonClick() override;
    void Dispose() override;

    ItemId Item() const { return _itemId; }

private:
    struct Amounts {
        int owned = 0;
        int applied = 0;
        int required = 0;
    };
    Amounts Read() const;
    void UpdateCount();

    UpgradeObjectWindowContext _c;
    UpgradableObjectId _objectId;
    ItemId _itemId;
    std::string _itemName;
    std::string _itemIcon;
    std::string _resourceMovementSource;
    Brask::Reactive::ReactiveProperty<std::string> _count;
    Brask::Reactive::ReactiveProperty<ItemActionState> _currentActionState{ItemActionState::Done};
    // Dropped on dispose: a raise that still reaches the cell afterwards does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _itemChanged;
    Engine::Subscription _itemApplied;
};

}  // namespace Tundralis
