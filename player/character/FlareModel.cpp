/*
 * Tracks whether the avatar holds a flare and keeps the hand view, animation layer and action lock
 * in step with it. A lying Flare drives a pickup through PrepareForPickingUpFlare,
 * StartPickingUpFlare and EndPickingUpFlare. Two flags carry the state: _isHoldingFlare is the
 * present, while _wasHoldingFlare remembers a flare to bring back. Combat and death put the flare
 * away but keep the memory, so the end of combat or a spawn pulls it out again; leaving the flare
 * zone clears both.
 */
#include "player/character/FlareModel.h"

#include "player/ICharacterCombatEvents.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Flare.h"
#include "player/character/FlareView.h"

namespace Tundralis::Gameplay {

// The interaction model is required, as it is dereferenced here to get the character; combat, the
// movement events and gatheringBusy may be left empty.
FlareModel::FlareModel(Collaborators collaborators)
    : _collaborators(std::move(collaborators)), _character(_collaborators.interaction->GetCharacter()) {
    CharacterInteractionModel& interaction = *_collaborators.interaction;
    _interactionStarted = Engine::Subscription(interaction.InteractionStarted, [this](IInteractable& i) {
        auto* flare = dynamic_cast<Flare*>(&i);
        if (flare != nullptr && _enabled) flare->InteractionStarted(&_character, this);
    });
    _interactionEnded = Engine::Subscription(interaction.InteractionEnded, [this](IInteractable& i) {
        auto* flare = dynamic_cast<Flare*>(&i);
        if (flare != nullptr && _enabled) flare->InteractionEnded(&_character);
    });
    _zoneExit = Engine::Subscription(interaction.OnFlareZoneExit, [this] {
        // Clears the memory as well, which HandleHoldingFlare(false) leaves alone; otherwise the
        // next spawn or end of combat would bring the flare back outside the zone.
        _wasHoldingFlare = false;
        if (_isHoldingFlare) HandleHoldingFlare(false);
    });
    if (_collaborators.movementStarted != nullptr)
        _movementStarted = Engine::Subscription(*_collaborators.movementStarted, [this] { _isCharMoving = true; });
    if (_collaborators.movementEnded != nullptr)
        _movementEnded = Engine::Subscription(*_collaborators.movementEnded, [this] { _isCharMoving = false; });
    if (auto* combat = _collaborators.combat)
        _combatChanged = Engine::Subscription(combat->StateChanged(),
                                              [this](CharacterCombatState state) { OnCombatStateChanged(state); });
    if (CharacterAnimation* animation = Animation())
        _animationEvent = Engine::Subscription(animation->AnimationEventReceived, [this](CharacterAnimationEventType type) {
            OnAnimationEvent(static_cast<int>(type));
        });
    _died = Engine::Subscription(_character.Died, [this] {
        if (_isHoldingFlare) HandleHoldingFlare(false);
    });
    _spawned = Engine::Subscription(_character.Spawned, [this] {
        // Needs the memory that death left set; an avatar that held no flare spawns without one.
        if (!_isHoldingFlare && _wasHoldingFlare) HandleHoldingFlare(true);
    });
}

FlareModel::~FlareModel() = default;

// The handlers capture this, so the subscriptions must end before the model goes.
void FlareModel::Dispose() {
    _interactionStarted.Reset();
    _interactionEnded.Reset();
    _zoneExit.Reset();
    _movementStarted.Reset();
    _movementEnded.Reset();
    _combatChanged.Reset();
    _animationEvent.Reset();
    _died.Reset();
    _spawned.Reset();
}

CharacterAnimation* FlareModel::Animation() const {
    return dynamic_cast<CharacterAnimation*>(_character.AnimationComponent());
}

FlareView* FlareModel::View() const { return dynamic_cast<FlareView*>(_character.FlareView()); }

void FlareModel::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled && _isHoldingFlare) HandleHoldingFlare(false);
}

bool FlareModel::CanDisplayInteraction() const {
    if (_isHoldingFlare) return false;
    // Without a combat source the avatar counts as out of combat, and without a gathering callback
    // as not busy.
    if (_collaborators.combat != nullptr && _collaborators.combat->CurrentState() != CharacterCombatState::NotInCombat)
        return false;
    return !(_collaborators.gatheringBusy && _collaborators.gatheringBusy());
}

bool FlareModel::CanInteractWithFlare() const { return CanDisplayInteraction() && !_isCharMoving; }

void FlareModel::PrepareForPickingUpFlare() {
    _character.SetActionsLocked(true);
    // Set before the flare is visible in the hand, so CanInteractWithFlare is false throughout the
    // pickup and no second one can start.
    _isHoldingFlare = true;
    _wasHoldingFlare = true;
}

// Shows flare and particles together, whereas a pull-out shows them at two separate animation
// events.
void FlareModel::StartPickingUpFlare() {
    if (FlareView* view = View()) {
        view->EnableVisual();
        view->EnableParticles();
    }
}

void FlareModel::EndPickingUpFlare() {
    if (CharacterAnimation* animation = Animation()) animation->UpdateHoldingFlareLayer(true);
    _character.SetActionsLocked(false);
}

// Enabling does not show the view: the layer and pull-out animation start here, and the FlareTaken
// and FlareOn events switch on the visual and particles. Disabling hides the view at once.
void FlareModel::HandleHoldingFlare(bool enable) {
    _isHoldingFlare = enable;
    if (enable)
        _wasHoldingFlare = true;
    else if (FlareView* view = View())
        view->Disable();
    if (CharacterAnimation* animation = Animation()) {
        animation->UpdateHoldingFlareLayer(enable);
        animation->UpdatePullingOutFlare(enable);
    }
}

void FlareModel::OnCombatStateChanged(CharacterCombatState state) {
    // Combat changes of a dead avatar are ignored; the Spawned handler restores the flare instead.
    if (!_character.IsAlive()) return;
    if (state == CharacterCombatState::NotInCombat) {
        if (_isHoldingFlare) return;
        // A flare put away when combat began has _isHoldingFlare false and _wasHoldingFlare true,
        // so it is pulled out again. With both false, RefreshFlareInteraction is raised instead,
        // since interaction was refused during combat.
        if (_wasHoldingFlare)
            HandleHoldingFlare(true);
        else
            RefreshFlareInteraction.Raise();
        return;
    }
    // A change from one combat state to another finds the flare already away and does nothing.
    if (_isHoldingFlare) HandleHoldingFlare(false);
}

void FlareModel::OnAnimationEvent(int type) {
    switch (static_cast<CharacterAnimationEventType>(type)) {
        case CharacterAnimationEventType::FlareTaken:
            if (FlareView* view = View()) view->EnableVisual();
            break;
        case CharacterAnimationEventType::FlareOn:
            if (FlareView* view = View()) view->EnableParticles();
            break;
        case CharacterAnimationEventType::FlarePullEnded:
            if (CharacterAnimation* animation = Animation()) {
                // Ends the pull-out alone; the holding layer switched on by HandleHoldingFlare is
                // left on.
                animation->UpdatePullingOutFlare(false);
                animation->SyncFlareMovementToBase();
            }
            break;
        default:
            break;
    }
}

}  // namespace Tundralis::Gameplay
