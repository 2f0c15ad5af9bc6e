#pragma once

#include <functional>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/inventory/IInventoryButtonViewModel.h"
#include "items/ItemId.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IGameplaySessionTasks;
class IPerkUnlocks;
class InventoryModel;
class EquipmentRemoteSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// Visibility follows the current task (or, past the chain's end, the latest
// reached one) against the remote unlock task; the badge is re-read when
// equipment is made or changed (seeing it changes it) and when an item that
// prices a perk tier changes.
class InventoryButtonViewModel final : public IInventoryButtonViewModel {
public:
    // Any collaborator may be missing: then the button stays hidden or unbadged.
    // remote holds the unlock task; without it the button stays hidden.
    InventoryButtonViewModel(InventoryModel* inventoryModel, const EquipmentRemoteSettings* remote,
                             IGameplaySessionTasks* gameplaySessionModel, std::function<void()> showInventoryWindow,
                             const IPerkUnlocks* perksModel);
    ~InventoryButtonViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>* IsVisible() override { return &_isVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsNewBadgeVisible() override { return &_isNewBadgeVisible; }
    void HandleInventoryButtonClick() override;
    void Dispose() override;

private:
    void UpdateVisibility();
    void UpdateNewBadgeVisibility();
    void OnItemChanged(ItemId id);
    void OnEquipmentModifiedOrCreated();

    InventoryModel* _inventoryModel;
    const EquipmentRemoteSettings* _remote;
    IGameplaySessionTasks* _gameplaySessionModel;
    std::function<void()> _showInventoryWindow;
    const IPerkUnlocks* _perksModel;
    Brask::Reactive::ReactiveProperty<bool> _isVisible;
    Brask::Reactive::ReactiveProperty<bool> _isNewBadgeVisible;
    AliveToken _alive;
    Engine::Subscription _itemChanged;
    Engine::Subscription _equipmentCreated;
    Engine::Subscription _equipmentModified;
    Engine::Subscription _currentTaskChanged;
};

}  // namespace Tundralis::UI
