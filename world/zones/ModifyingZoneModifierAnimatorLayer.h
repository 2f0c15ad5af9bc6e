/*
 * Declares a modifier whose settings come from fields or from Setup and whose running state is
 * separate from them: the current fade, the looked-up layer and the combat flag to give back.
 * Apply fills that state and Release uses it, so the two are meant to come in pairs.
 */
#pragma once

#include <limits>
#include <string>

#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/Event.h"
#include "player/character/CharacterCombatFlags.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// Fades a layer of the avatar's animator in and sets who may attack while in
// the zone; the higher priority, then the higher weight, wins the layer.
class ModifyingZoneModifierAnimatorLayer : public ModifyingZoneModifier,
                                           public Engine::RoutineHost<ModifyingZoneModifierAnimatorLayer> {
public:
    ENGINE_CLASS(ModifyingZoneModifierAnimatorLayer, ModifyingZoneModifier)
    static inline const char* const CombatFlagMessage =
        "[ModifyingZoneModifierAnimatorLayer] Trying to set combat flag to: {0}";
    // Lies apart from any layer index and from a plain negative result, so a failed lookup also
    // counts as done.
    static constexpr int NotLookedUp = std::numeric_limits<int>::min();

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier& other) override;

    void HandleDeathWhenInZone();
    void StartFade(float targetWeight, bool isEntering);
    void ResetLayerWeight();
    int GetLayerIndex(Engine::Animator& animator);
    float GetFadeTime(bool isEntering) const;

    struct Settings {
        std::string LayerName;
        float TargetWeight = 1.0f;
        float DefaultWeight = 0.0f;
        // When true, `FadeTime` serves both directions and the two times after it are ignored.
        bool SameFadeOnEnterAndExit = true;
        float FadeTime = 0.25f;
        float FadeTimeOnEnter = 0.25f;
        float FadeTimeOnExit = 0.25f;
        int Priority = 0;
        CharacterCombatFlags CombatFlagToApply = CharacterCombatFlags::BothCanAttack;
    };
    // Does not clear the cached layer index, so a new layer name takes effect only if set before
    // the first lookup.
    void Setup(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }

    // `_layerName`, `_targetWeight`, `_defaultWeight`, `_sameFadeOnEnterAndExit`,
    // `_fadeTime`, `_fadeTimeOnEnter`, `_fadeTimeOnExit`, `_priority`, `_combatFlagToApply`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    void LogCombatFlag(CharacterCombatFlags flag) const;

    Settings _settings;
    Engine::RoutineHandle _fadeRoutine;
    bool _isDisposed = false;
    int _cachedLayerIndex = NotLookedUp;
    // The flag found by the last Apply. Without an interaction model it keeps this initial value,
    // which is then only logged.
    CharacterCombatFlags _combatFlagForRelease = CharacterCombatFlags::BothCanAttack;
    Engine::Subscription _died;
};

}  // namespace Tundralis::Gameplay
