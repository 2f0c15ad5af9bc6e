#pragma once

#include "platform/core/Event.h"
#include "player/ICharacterCombatEvents.h"

namespace PlayerTests {

// The combat events the avatar's visuals and the flare follow; Set moves to a
// state and raises the change.
class ScriptedCombatEvents : public Tundralis::Gameplay::ICharacterCombatEvents {
public:
    using CharacterCombatState = Tundralis::Gameplay::CharacterCombatState;

    CharacterCombatState CurrentState() const override { return state; }
    Engine::Event<CharacterCombatState>& StateChanged() override { return changed; }
    Engine::Event<bool>& OnShot() override { return shot; }
    Engine::Event<bool>& OnAimStateChanged() override { return aim; }
    void SetMotionAboveThreshold(bool) override {}
    void Set(CharacterCombatState value) {
        state = value;
        changed.Raise(value);
    }

    CharacterCombatState state = CharacterCombatState::NotInCombat;
    Engine::Event<CharacterCombatState> changed;
    Engine::Event<bool> shot, aim;
};

}  // namespace PlayerTests
