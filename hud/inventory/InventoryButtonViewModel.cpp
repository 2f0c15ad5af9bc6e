/*
 * Computes two reactive flags for the HUD's inventory button, its visibility and its badge, and
 * keeps them current through event subscriptions. The constructor evaluates both once and then
 * subscribes; afterwards task changes drive visibility, while equipment and item changes drive the
 * badge. Every handler is wrapped by the alive token, which Dispose kills before it drops the
 * subscriptions.
 */
#include "hud/inventory/InventoryButtonViewModel.h"

#include <string>
#include <utility>

#include "hud/IPerkUnlocks.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/remote/EquipmentRemoteSettings.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::UI {

InventoryButtonViewModel::InventoryButtonViewModel(InventoryModel* inventoryModel, const EquipmentRemoteSettings* remote,
                                                   IGameplaySessionTasks* gameplaySessionModel,
                                                   std::function<void()> showInventoryWindow,
                                                   const IPerkUnlocks* perksModel)
    : _inventoryModel(inventoryModel), _remote(remote), _gameplaySessionModel(gameplaySessionModel),
      _showInventoryWindow(std::move(showInventoryWindow)), _perksModel(perksModel) {
    // Both flags are set before any event arrives, so the view has correct values on its first
    // binding.
    UpdateNewBadgeVisibility();
    UpdateVisibility();
    if (_inventoryModel != nullptr) {
        _itemChanged = Engine::Subscription(_inventoryModel->ItemChanged,
                                            _alive.Guard([this](ItemId id, int, const std::string&) { OnItemChanged(id); }));
        if (auto* manager = dynamic_cast<EquipmentManager*>(_inventoryModel->EquipmentManager())) {
            auto badge = _alive.Guard([this](IEquipment&, ResourceMovementType, const std::string&) {
                OnEquipmentModifiedOrCreated();
            });
            // One guarded handler serves both events, since creating or modifying a piece calls
            // for the same full recount.
            _equipmentCreated = Engine::Subscription(manager->EquipmentCreated, badge);
            _equipmentModified = Engine::Subscription(manager->EquipmentModified, badge);
        }
    }
    if (_gameplaySessionModel != nullptr)
        _currentTaskChanged = Engine::Subscription(
            _gameplaySessionModel->CurrentTaskChangedEvent(),
            _alive.Guard([this](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) { UpdateVisibility(); }));
}

InventoryButtonViewModel::~InventoryButtonViewModel() = default;

void InventoryButtonViewModel::Dispose() {
    // Killed first, so the guarded handlers are already cut off while the subscriptions are being
    // released.
    _alive.Kill();
    _itemChanged.Reset();
    _equipmentCreated.Reset();
    _equipmentModified.Reset();
    _currentTaskChanged.Reset();
}

void InventoryButtonViewModel::HandleInventoryButtonClick() {
    // Calling an empty std::function would throw, so a missing callback makes the click do
    // nothing.
    if (_showInventoryWindow) _showInventoryWindow();
}

void InventoryButtonViewModel::UpdateVisibility() {
    if (_remote == nullptr || _gameplaySessionModel == nullptr) {
        _isVisible.SetValue(false);
        return;
    }
    const std::string& guid = _remote->TaskIDToShowInventory();
    const Gameplay::Tasks::Task* current = _gameplaySessionModel->CurrentTask();
    const std::string& reached =
        current != nullptr ? current->Settings().Guid() : _gameplaySessionModel->LatestReachedTaskGuid();
    // The equality covers the moment the unlock task is reached but not yet completed; the
    // completion check keeps the button visible once the story has moved on to later tasks.
    _isVisible.SetValue(reached == guid || _gameplaySessionModel->CheckTaskCompleted(guid));
}

void InventoryButtonViewModel::UpdateNewBadgeVisibility() {
    // The perk check comes first because a hit makes the scan over the equipment unnecessary.
    // Otherwise one new piece is enough: with pieces old, new, old the loop stops at the second.
    bool badge = _perksModel != nullptr && _perksModel->CanPerkBeUnlocked(PerkTierType::Primary);
    if (!badge && _inventoryModel != nullptr)
        if (auto* manager = dynamic_cast<EquipmentManager*>(_inventoryModel->EquipmentManager()))
            for (const Equipment* piece : manager->GetAllEquipment())
                if (piece->IsNew()) {
                    badge = true;
                    break;
                }
    _isNewBadgeVisible.SetValue(badge);
}

void InventoryButtonViewModel::OnEquipmentModifiedOrCreated() {
    // Seeing a piece is a modification: the badge goes out with the last new one.
    UpdateNewBadgeVisibility();
}

void InventoryButtonViewModel::OnItemChanged(ItemId id) {
    // Item amounts can affect the badge through perk prices, so changes of other items skip the
    // recount.
    if (_perksModel != nullptr && _perksModel->IsPerkTierPriceResource(id)) UpdateNewBadgeVisibility();
}

}  // namespace Tundralis::UI
