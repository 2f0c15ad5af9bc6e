/*
 * Applies a combat flag and fades an animator layer to its target weight, then undoes both on
 * release. Apply saves the flag it finds, and Release or the avatar's death puts that one back.
 * Each fade first stops the one before, so a single routine drives the layer for this modifier.
 * Once the component is destroyed, Apply and Release do nothing.
 */
#include "world/zones/ModifyingZoneModifierAnimatorLayer.h"

#include <string>

#include "framework/EnumTraits.h"
#include "framework/TextFormat.h"
#include "items/catalogue/EnumField.h"
#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "world/zones/LayerWeightFade.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierAnimatorLayer::ReadFields(Engine::FieldReader& fields) {
    _settings.LayerName = fields.String("_layerName");
    _settings.TargetWeight = fields.Float("_targetWeight", _settings.TargetWeight);
    _settings.DefaultWeight = fields.Float("_defaultWeight", _settings.DefaultWeight);
    _settings.SameFadeOnEnterAndExit = fields.Bool("_sameFadeOnEnterAndExit", true);
    _settings.FadeTime = fields.Float("_fadeTime", _settings.FadeTime);
    _settings.FadeTimeOnEnter = fields.Float("_fadeTimeOnEnter", _settings.FadeTimeOnEnter);
    _settings.FadeTimeOnExit = fields.Float("_fadeTimeOnExit", _settings.FadeTimeOnExit);
    _settings.Priority = fields.Int("_priority");
    _settings.CombatFlagToApply = EnumField::Read(fields, "_combatFlagToApply", _settings.CombatFlagToApply);
}

void ModifyingZoneModifierAnimatorLayer::LogCombatFlag(CharacterCombatFlags flag) const {
    Engine::Log::Info(Brask::TextFormat::Format(CombatFlagMessage, std::string(Brask::EnumName(flag))), this);
}

void ModifyingZoneModifierAnimatorLayer::Apply() {
    if (_isDisposed) return;
    LogCombatFlag(_settings.CombatFlagToApply);
    if (CharacterInteractionModel* interaction = Context.CharacterInteraction) {
        // Saved before the new flag overwrites it. A second Apply without a Release between would
        // save this modifier's own flag and lose the earlier one.
        _combatFlagForRelease = interaction->CombatFlag();
        interaction->SetCombatFlag(_settings.CombatFlagToApply);
    }
    if (Context.Avatar != nullptr)
        _died = Engine::Subscription(Context.Avatar->Died, [this] { HandleDeathWhenInZone(); });
    StartFade(_settings.TargetWeight, true);
}

void ModifyingZoneModifierAnimatorLayer::Release() {
    if (_isDisposed) return;
    _died.Reset();
    LogCombatFlag(_combatFlagForRelease);
    if (Context.CharacterInteraction != nullptr) Context.CharacterInteraction->SetCombatFlag(_combatFlagForRelease);
    StartFade(_settings.DefaultWeight, false);
}

void ModifyingZoneModifierAnimatorLayer::HandleDeathWhenInZone() {
    // Only the first death after an Apply is handled. A Release that comes later restores the same
    // flag again and fades to the default weight already set.
    _died.Reset();
    if (Context.CharacterInteraction != nullptr) Context.CharacterInteraction->SetCombatFlag(_combatFlagForRelease);
    ResetLayerWeight();
}

void ModifyingZoneModifierAnimatorLayer::ResetLayerWeight() {
    // A fade still running would overwrite the default weight at its next step, so it is stopped
    // first. The weight is then set in one step, not faded.
    StopRoutine(_fadeRoutine);
    Engine::Animator* animator = CharacterAnimator();
    if (animator == nullptr) return;
    const int layer = GetLayerIndex(*animator);
    if (layer >= 0) animator->SetLayerWeight(layer, _settings.DefaultWeight);
}

int ModifyingZoneModifierAnimatorLayer::GetLayerIndex(Engine::Animator& animator) {
    // The result is kept even when it is negative, so a layer that is not found is looked up once
    // and then skipped by the callers.
    if (_cachedLayerIndex == NotLookedUp) _cachedLayerIndex = animator.GetLayerIndex(_settings.LayerName);
    return _cachedLayerIndex;
}

float ModifyingZoneModifierAnimatorLayer::GetFadeTime(bool isEntering) const {
    if (_settings.SameFadeOnEnterAndExit) return _settings.FadeTime;
    return isEntering ? _settings.FadeTimeOnEnter : _settings.FadeTimeOnExit;
}

void ModifyingZoneModifierAnimatorLayer::StartFade(float targetWeight, bool isEntering) {
    StopRoutine(_fadeRoutine);
    Engine::Animator* animator = CharacterAnimator();
    if (animator == nullptr) return;
    const int layer = GetLayerIndex(*animator);
    if (layer < 0) return;
    // The fade starts from the layer's present weight and takes the full time. Leaving when the
    // weight has reached 0.5, with a default of 0 and 0.25 seconds, goes from 0.5 to 0 in 0.25
    // seconds.
    _fadeRoutine =
        StartRoutine(FadeLayerWeight(Engine::Ref<Engine::Animator>(animator), layer, targetWeight, GetFadeTime(isEntering)));
}

// True makes this modifier replace `other`, the one already chosen. With equal priorities, a
// weight of 1 replaces 0.5; with equal weights too, the earlier one stays. A different layer name
// gives false, so the earlier one stays there as well.
bool ModifyingZoneModifierAnimatorLayer::ShouldOverride(ModifyingZoneModifier& other) {
    auto* layer = dynamic_cast<ModifyingZoneModifierAnimatorLayer*>(&other);
    if (layer == nullptr || layer->_settings.LayerName != _settings.LayerName) return false;
    if (layer->_settings.Priority == _settings.Priority) return layer->_settings.TargetWeight < _settings.TargetWeight;
    return layer->_settings.Priority < _settings.Priority;
}

void ModifyingZoneModifierAnimatorLayer::OnDestroy() {
    StopRoutine(_fadeRoutine);
    // The zone model may still hold a pointer until the object is gone; the flag keeps a late call
    // from starting a routine.
    _isDisposed = true;
}

}  // namespace Tundralis::Gameplay
