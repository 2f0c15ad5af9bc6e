#pragma once

#include <functional>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "player/world/LadderTransition.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

class CharacterInteractionModel;
class IColdAreaZones;
class IInteractable;
class ILadderCompanion;
class IPlayerFollowCamera;

// Drives the ladders: entering a ladder point makes the avatar unattackable
// and starts the hold at it; leaving ends both. Switched off by cinematics.
class LadderModel : public ModelBase, public Brask::IDisposable {
public:
    struct Collaborators {
        CharacterInteractionModel* interaction = nullptr;  // required
        Engine::Event<>* movementStarted = nullptr;
        Engine::Event<>* movementEnded = nullptr;
        // Zeroes the joystick input and raises MovementEnded.
        std::function<void()> forceMovementEnd;
        LadderTransition::Services services;
        IPlayerFollowCamera* followCamera = nullptr;
        ILadderCompanion* companion = nullptr;
        // Whether the player stands in a cold area zone; may be none.
        IColdAreaZones* coldZonesModel = nullptr;
    };

    explicit LadderModel(Collaborators collaborators);
    ~LadderModel() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsPlayerMoving() const { return _isPlayerMoving; }
    const Collaborators& Parts() const { return _collaborators; }

    void Dispose() override;

private:
    void OnInteractionStarted(IInteractable& interactable);
    void OnInteractionEnded(IInteractable& interactable);

    Collaborators _collaborators;
    bool _enabled = true;
    bool _isPlayerMoving = false;
    Engine::Subscription _started, _ended, _movementStarted, _movementEnded;
};

}  // namespace Tundralis::Gameplay
