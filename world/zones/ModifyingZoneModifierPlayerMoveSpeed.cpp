/*
 * Adds a speed multiplier to the movement model on Apply and keeps the returned key, which Release
 * needs to take that same multiplier away.
 */
#include "world/zones/ModifyingZoneModifierPlayerMoveSpeed.h"

#include "platform/core/FieldReader.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierPlayerMoveSpeed::ReadFields(Engine::FieldReader& fields) {
    _overrideDefaultMultiplier = fields.Bool("_overrideDefaultMultiplier");
    _movementSpeedMultiplier = fields.Float("_movementSpeedMultiplier", _movementSpeedMultiplier);
}

float ModifyingZoneModifierPlayerMoveSpeed::GetMultiplier() const {
    // With the override set and 0.5 authored, the result is 0.5; with it unset, the settings'
    // indoor value wins, and the authored one serves just when no settings are found.
    if (_overrideDefaultMultiplier) return _movementSpeedMultiplier;
    const CharacterSettings* settings =
        Context.Settings != nullptr ? Context.Settings->Local().Character<CharacterSettings>() : nullptr;
    return settings != nullptr ? settings->InDoorMovementSpeedMultiplier() : _movementSpeedMultiplier;
}

void ModifyingZoneModifierPlayerMoveSpeed::Apply() {
    if (Context.CharMovement == nullptr) return;
    _activeModifier = Context.CharMovement->AddUniqueMoveSpeedMultiplier(GetMultiplier());
    _hasActiveModifier = true;
}

void ModifyingZoneModifierPlayerMoveSpeed::Release() {
    // A Release without a successful Apply stops here, so a key that was never handed out is not
    // removed.
    if (Context.CharMovement == nullptr || !_hasActiveModifier) return;
    _hasActiveModifier = false;
    Context.CharMovement->RemoveUniqueMoveSpeedMultiplier(_activeModifier);
}

bool ModifyingZoneModifierPlayerMoveSpeed::ShouldOverride(ModifyingZoneModifier& other) {
    // True just for a strictly larger own value: 0.9 against 0.75 overrides, 0.75 against 0.75
    // does not. The cast is unchecked, so other must be of this class.
    return static_cast<ModifyingZoneModifierPlayerMoveSpeed&>(other)._movementSpeedMultiplier < _movementSpeedMultiplier;
}

}  // namespace Tundralis::Gameplay
