#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "upgrades/stateful/StatefulObjectWindowContext.h"
#include "upgrades/windows/IItemViewModel.h"

namespace Tundralis {

class StateChangeableObject;

// One hand-over cell of a timed state-changeable object: "applied/required"
// and its state follow what is put into the object (the window rebuilds the
// cells when the inventory changes). A tap puts in as many as are owned and
// still missing, taken from the inventory with the cell's source and flown
// into the cell, or opens the get-more window when none is owned.
class StatefulObjectItemViewModel final : public IItemViewModel {
public:
    static constexpr int MaxFlyingIcons = 10;
    static constexpr const char* GetMorePlacement = "rew_GetRes_ObjectUpgrade_Popup";
    static constexpr const char* SourcePrefix = "SimpleUpgradableObject";

    StatefulObjectItemViewModel(const std::string& objectGuid, const StatefulObjectWindowContext& context, ItemId itemId);
    ~StatefulObjectItemViewModel() override { Dispose(); }
    StatefulObjectItemViewModel(const StatefulObjectItemViewModel&) = delete;
    StatefulObjectItemViewModel& operator=(const StatefulObjectItemViewModel&) = delete;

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
    void Refresh();

    std::string _objectGuid;
    StatefulObjectWindowContext _c;
    ItemId _itemId;
    Engine::Ref<StateChangeableObject> _object;
    std::string _itemName;
    std::string _itemIcon;
    std::string _resourceMovementSource;
    Brask::Reactive::ReactiveProperty<std::string> _count;
    Brask::Reactive::ReactiveProperty<ItemActionState> _currentActionState{ItemActionState::Done};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _itemsApplied;
};

}  // namespace Tundralis
