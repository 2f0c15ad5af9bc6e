/*
 * Publishes whether the sniper slot holds a SniperRifle, and passes a start click on to the sniper
 * mode model with the stored position. The value is computed once at construction and again on
 * equipment events for that slot. Without an equipment manager it is false and nothing is
 * subscribed.
 */
#include "combat/sniper/windows/SniperModeGoWindowViewModel.h"

#include "combat/sniper/SniperModeModel.h"
#include "combat/sniper/SniperPosition.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/SniperRifle.h"

namespace Tundralis::UI {

SniperModeGoWindowViewModel::SniperModeGoWindowViewModel(Gameplay::SniperModeModel& sniperModeModel,
                                                         Gameplay::SniperPosition& position,
                                                         EquipmentManager* equipment)
    : _sniperModeModel(sniperModeModel), _position(&position), _equipment(equipment) {
    _isSniperEquipped.SetValue(SniperEquipped());
    if (_equipment != nullptr)
        _equippedItemsChanged = Engine::Subscription(
            _equipment->EquippedItemsChanged, [this](IEquipment& equipment, ResourceMovementType, const std::string&) {
                // The event only says that the slot changed. The answer is read again from the
                // manager, so equipping and removing share one path.
                if (equipment.Slot() == EquipmentSlot::Sniper) _isSniperEquipped.SetValue(SniperEquipped());
            });
}

SniperModeGoWindowViewModel::~SniperModeGoWindowViewModel() { Dispose(); }

bool SniperModeGoWindowViewModel::SniperEquipped() const {
    return _equipment != nullptr && _equipment->GetEquipped<SniperRifle>(EquipmentSlot::Sniper) != nullptr;
}

void SniperModeGoWindowViewModel::HandleSniperModeStartButtonClick() {
    if (Gameplay::SniperPosition* position = _position.Get()) _sniperModeModel.ActivateSniperMode(*position);
}

// Assigning an empty subscription drops the handler, which captures this. Doing so twice is
// harmless, as happens when the destructor follows an explicit call.
void SniperModeGoWindowViewModel::Dispose() { _equippedItemsChanged = Engine::Subscription(); }

}  // namespace Tundralis::UI
