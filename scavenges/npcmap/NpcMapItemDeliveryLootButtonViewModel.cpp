/*
 * Drives the button of one loot delivery source. Look and text are copied from the delivery
 * settings, the active state is fixed at construction, and the mark follows the delivery model's
 * events for this source until Dispose. A tap finds the source in the scene registry and asks it
 * to open its own UI.
 */
#include "scavenges/npcmap/NpcMapItemDeliveryLootButtonViewModel.h"

#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/idleloot/LootDeliverySettings.h"
#include "crafting/views/IToastPresenter.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::UI {

NpcMapItemDeliveryLootButtonViewModel::NpcMapItemDeliveryLootButtonViewModel(const NpcMapContext& context,
                                                                             const SerializableGuid& source,
                                                                             const Engine::ScriptableObject* taskToUnlock)
    : _c(context), _source(source) {
    // Without settings the icons and the text stay empty; the rest is set up as usual.
    if (_c.deliverySettings != nullptr) {
        _typeIcon = _c.deliverySettings->TypeIcon();
        _typeBackgroundIcon = _c.deliverySettings->TypeBackgroundIcon();
        _buttonLabelText = _c.deliverySettings->ButtonLabelText();
    }
    // Set before the first UpdateNotification, which reads it.
    _isActive = _c.IsReached(taskToUnlock);
    UpdateNotification();
    if (_c.deliveries == nullptr) return;
    // Events of other sources are filtered out by guid. One handler serves the finish, the claim
    // and the start, since it recomputes the mark from the ratio instead of relying on which event
    // came.
    const auto update = [this](const SerializableGuid& id) {
        if (id == _source) UpdateNotification();
    };
    _finished = Engine::Subscription(_c.deliveries->FinishedGenerating, _alive.Guard(update));
    _claimed = Engine::Subscription(_c.deliveries->Claimed, _alive.Guard(update));
    _started = Engine::Subscription(_c.deliveries->StartedGenerating, _alive.Guard(update));
}

void NpcMapItemDeliveryLootButtonViewModel::UpdateNotification() {
    // A ratio of 0.99 keeps the mark off, 1.0 turns it on. The null test must come before the
    // ratio call.
    _showFinishedNotification.SetValue(_isActive && _c.deliveries != nullptr &&
                                       _c.deliveries->GetRatioCompleted(_source) >= 1.0);
}

void NpcMapItemDeliveryLootButtonViewModel::HandleActiveButtonClick() {
    if (_disposed || !_isActive || _c.models == nullptr) return;
    if (ILootDeliverable* source = SceneObjectsRegistry::GetInterfaceGuidOwner<ILootDeliverable>(_source.Value.value_or(""), true))
        source->InvokeDeliverableUI(*_c.models);
}

void NpcMapItemDeliveryLootButtonViewModel::HandleInactiveButtonClick() {
    if (!_disposed && _c.toasts != nullptr) _c.toasts->ShowToast(LockedToast);
}

// The entry's Dispose and the destructor both arrive here; the flag lets the second pass do
// nothing.
void NpcMapItemDeliveryLootButtonViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _finished.Reset();
    _claimed.Reset();
    _started.Reset();
}

}  // namespace Tundralis::UI
