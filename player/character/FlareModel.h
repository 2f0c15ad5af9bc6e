#pragma once

#include <functional>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "player/CharacterCombatState.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

class Character;
class CharacterAnimation;
class CharacterInteractionModel;
class FlareView;
class ICharacterCombatEvents;

// The avatar's flare: picked up at a lying flare, put away by a fight or a
// death and brought back after them, dropped for good on leaving the flare
// zone. Nothing of it is saved.
class FlareModel : public ModelBase, public Brask::IDisposable {
public:
    struct Collaborators {
        CharacterInteractionModel* interaction = nullptr;  // required; the avatar comes from it
        // The movement model's MovementStarted and MovementEnded.
        Engine::Event<>* movementStarted = nullptr;
        Engine::Event<>* movementEnded = nullptr;
        ICharacterCombatEvents* combat = nullptr;  // none until combat exists
        // The gathering model gathering or in a failed attempt.
        std::function<bool()> gatheringBusy;
    };

    explicit FlareModel(Collaborators collaborators);
    ~FlareModel() override;

    // Raised when a fight ends with no flare held before it, so the world
    // windows offer the flares under the avatar again.
    Engine::Event<> RefreshFlareInteraction;

    bool Enabled() const { return _enabled; }
    // Switching off while holding puts the flare away.
    void SetEnabled(bool enabled);
    bool IsHoldingFlare() const { return _isHoldingFlare; }
    bool WasHoldingFlare() const { return _wasHoldingFlare; }
    Character& GetCharacter() const { return _character; }

    bool CanDisplayInteraction() const;
    // CanDisplayInteraction and the avatar standing still.
    bool CanInteractWithFlare() const;
    void PrepareForPickingUpFlare();
    void StartPickingUpFlare();
    void EndPickingUpFlare();
    void HandleHoldingFlare(bool enable);

    void Dispose() override;

private:
    CharacterAnimation* Animation() const;
    FlareView* View() const;
    void OnCombatStateChanged(CharacterCombatState state);
    void OnAnimationEvent(int type);

    Collaborators _collaborators;
    Character& _character;
    bool _enabled = true;
    bool _isCharMoving = false;
    bool _isHoldingFlare = false;
    bool _wasHoldingFlare = false;
    Engine::Subscription _interactionStarted, _interactionEnded, _zoneExit;
    Engine::Subscription _movementStarted, _movementEnded, _combatChanged;
    Engine::Subscription _animationEvent, _died, _spawned;
};

}  // namespace Tundralis::Gameplay
