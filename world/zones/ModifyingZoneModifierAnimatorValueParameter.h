/*
 * Writes one bool or float animator parameter at up to three moments: when the modifier is
 * applied, when it is released, and when the avatar dies in between. Setup or ReadFields supplies
 * the name, the type and the three values. Apply subscribes to the avatar's death and Release
 * drops that subscription, so the default is written on death just while the modifier is in force.
 * All writes go through Write, which does nothing without an animator.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/FieldReader.h"
#include "player/character/Character.h"
#include "world/zones/ModifyingZoneModifier.h"
#include "world/zones/ParameterModifierType.h"

namespace Tundralis::Gameplay {

// Sets an animator value (bool or float) of the avatar on entry and/or
// exit; a death while in force puts the default value back.
template <typename T>
class ModifyingZoneModifierAnimatorValueParameter : public ModifyingZoneModifier {
public:
    bool ActivatesForCamera() const override { return false; }
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

    void Apply() override {
        // The handler captures this, so the subscription is kept in a member and must not outlive
        // the modifier.
        if (Context.Avatar != nullptr)
            _died = Engine::Subscription(Context.Avatar->Died, [this] { HandleDeathWhenInZone(); });
        if (WritesOnEnter(_parameterModifierType)) Write(_valueAfterEnteringZone);
    }
    void Release() override {
        // Dropped before the exit write, so a death after leaving no longer touches the parameter.
        _died.Reset();
        if (WritesOnExit(_parameterModifierType)) Write(_valueAfterExitingZone);
    }
    // Ignores the parameter type. With entering 1, exiting 0 and default 0.5, and a type that
    // writes on both, entry writes 1, a death 0.5 and leaving 0.
    void HandleDeathWhenInZone() { Write(_defaultValue); }

    void Setup(std::string name, ParameterModifierType type, T entering, T exiting, T fallback) {
        _parameterName = std::move(name);
        _parameterModifierType = type;
        _valueAfterEnteringZone = entering;
        _valueAfterExitingZone = exiting;
        _defaultValue = fallback;
    }

    // `_parameterName`, `_parameterModifierType`, `_valueAfterEnteringZone`,
    // `_valueAfterExitingZone`, `_defaultValue`.
    void ReadFields(Engine::FieldReader& fields) override {
        _parameterName = fields.String("_parameterName");
        _parameterModifierType = static_cast<ParameterModifierType>(fields.Int("_parameterModifierType"));
        _valueAfterEnteringZone = Read(fields, "_valueAfterEnteringZone");
        _valueAfterExitingZone = Read(fields, "_valueAfterExitingZone");
        _defaultValue = Read(fields, "_defaultValue");
    }

private:
    static T Read(const Engine::FieldReader& fields, std::string_view field) {
        // Chosen at compile time: a T other than bool takes the float path, here and in Write.
        if constexpr (std::is_same_v<T, bool>) return fields.Bool(field);
        else return fields.Float(field);
    }
    void Write(T value) const {
        Engine::Animator* animator = CharacterAnimator();
        if (animator == nullptr) return;
        if constexpr (std::is_same_v<T, bool>) animator->SetBool(_parameterName, value);
        else animator->SetFloat(_parameterName, value);
    }

    std::string _parameterName;
    ParameterModifierType _parameterModifierType = ParameterModifierType::OnEnter;
    T _valueAfterEnteringZone{};
    T _valueAfterExitingZone{};
    T _defaultValue{};
    // Declared last, so it is destroyed first, before the name and values that the death handler
    // uses.
    Engine::Subscription _died;
};

}  // namespace Tundralis::Gameplay
