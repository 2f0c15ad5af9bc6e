#include "hud/inventory/CharacterViewModelBase.h"

#include <utility>

namespace Tundralis::UI {

void CharacterViewModelBase::Step(double now) {
    if (!_running) return;
    // A running clip lets a due check pass; otherwise an interrupt starts.
    if (_interruptClock.IsDue(now) && !_isInterruptActive.Value() && !_isIntroActive.Value())
        _isInterruptActive.SetValue(true);
}

void CharacterViewModelBase::WearOutfit(EquipmentSlot slot, Gameplay::ModelAssets assets) {
    _equippedOutfit[slot] = std::move(assets);
    _changedOutfitSlot.SetValue(slot);
    _changedOutfitSlot.SetValue(EquipmentSlot::Unset);
}

}  // namespace Tundralis::UI
