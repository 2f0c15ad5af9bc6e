#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "upgrades/windows/IItemViewModel.h"
#include "upgrades/windows/ObjectWindowCollaborators.h"

namespace Tundralis {

// One hand-over cell of an object's upgrade window: "applied/required" and its
// state. A tap puts in as many as are owned and still missing (recorded on the
// object, taken from the inventory with the cell's source, flown into the
// cell), or opens the get-more window when none is owned; more put in than
// asked (a lowered requirement) is left as it is. The kinds of object differ
// in where the amounts are read and recorded, and in what refreshes the cell.
class ItemHandOverCell : public IItemViewModel {
public:
    static constexpr int MaxFlyingIcons = 10;
    static constexpr const char* GetMorePlacement = "rew_GetRes_ObjectUpgrade_Popup";

    ~ItemHandOverCell() override { _alive.reset(); }
    ItemHandOverCell(const ItemHandOverCell&) = delete;
    ItemHandOverCell& operator=(const ItemHandOverCell&) = delete;

    Brask::Reactive::IReactiveProperty<std::string>* Count() override { return &_count; }
    Brask::Reactive::IReactiveProperty<ItemActionState>* CurrentActionState() override { return &_currentActionState; }
    const std::string& ItemName() const override { return _itemName; }
    const std::string& ItemIcon() const override { return _itemIcon; }
    const std::string& ResourceMovementSource() const override { return _resourceMovementSource; }
    void HandleActionButtonClick(UI::IResourcesFlightDestination& destination, const std::string& source) override;
    void HandleFindButtonClick() override;
    // Refreshes stop; a kind also drops its own subscriptions.
    void Dispose() override { _alive.reset(); }

    ItemId Item() const { return _itemId; }

protected:
    ItemHandOverCell(const ObjectWindowCollaborators& collaborators, ItemId itemId, std::string resourceMovementSource);

    // What was put into the object and what it asks; both 0 without the object.
    virtual void ReadObject(int& applied, int& required) const = 0;
    // Records the amount on the object; false when the object refuses it.
    virtual bool PutIn(int amount) = 0;
    // The names and icon by the required amount, then the first refresh; the kind's constructor calls it.
    void Setup();
    void Refresh();
    // Expired once disposed: a raise that still reaches the cell then does nothing.
    std::weak_ptr<bool> Alive() const { return _alive; }
    const ObjectWindowCollaborators& Collaborators() const { return _c; }

private:
    struct Amounts {
        int owned = 0;
        int applied = 0;
        int required = 0;
    };
    Amounts Read() const;

    ObjectWindowCollaborators _c;
    ItemId _itemId;
    std::string _itemName;
    std::string _itemIcon;
    std::string _resourceMovementSource;
    Brask::Reactive::ReactiveProperty<std::string> _count;
    Brask::Reactive::ReactiveProperty<ItemActionState> _currentActionState{ItemActionState::Done};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis
