/*
 * Runs the pickup of a flare lying on the ground, from the avatar standing still to the flare
 * appearing in the hand. InteractionStarted adds an entry per avatar, Update advances its timer,
 * and a full timer starts the pickup transition. The transition locks the avatar's actions, tells
 * the FlareModel to prepare, plays the clip and sets the hand-over timer. HandOver swaps the lying
 * flare for the hand one partway through, and the clip's end callback releases the avatar. Death
 * of the avatar cancels a running pickup.
 */
#include "player/character/Flare.h"

#include <string>

#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/camera/Renderer.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/FlareModel.h"

namespace Tundralis::Gameplay {

namespace {

// Null when the avatar's animation component is of another type; callers have to check.
Brask::CustomAnimationPlayer* ClipPlayer(Character& character) {
    auto* animation = dynamic_cast<CharacterAnimation*>(character.AnimationComponent());
    return animation != nullptr ? animation->CustomAnimationPlayer() : nullptr;
}

}  // namespace

void Flare::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _interactionDuration = fields.Float("_interactionDuration", 0.5f);
    const std::string clip = fields.String("_pickUpClip");
    // An empty name leaves the clip unset, and a clip that fails to load is reported against its
    // field.
    if (!clip.empty()) {
        try {
            _pickUpClip = Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(clip);
        } catch (const Engine::ContentError& error) {
            fields.Fail("_pickUpClip", error.what());
        }
    }
    fields.Reference("_meshRenderer", _meshRenderer);
    fields.Reference("_effects", _effects);
}

bool Flare::IsInteractable() const { return _flareModel != nullptr && _flareModel->CanDisplayInteraction(); }

float Flare::TimerOf(const Character& character) const {
    for (const auto& info : _interactions)
        if (info.character.Get() == &character) return info.timer;
    return -1.0f;
}

void Flare::InteractionStarted(Character* character, FlareModel* flareModel) {
    if (character == nullptr || !character->IsAlive()) return;
    // A repeated start resets the existing entry, clearing its completed mark as well, so an
    // avatar has one entry and can try again.
    for (auto& info : _interactions) {
        if (info.character.Get() != character) continue;
        info.timer = 0.0f;
        info.completed = false;
        return;
    }
    _flareModel = flareModel;
    _interactions.push_back(InteractionInfo{Engine::Ref<Character>(character), 0.0f, false});
}

void Flare::InteractionEnded(Character* character) {
    for (auto it = _interactions.begin(); it != _interactions.end(); ++it) {
        if (it->character.Get() != character) continue;
        _interactions.erase(it);
        return;
    }
}

void Flare::Start() {
    _effectsVisible = _meshRenderer && _meshRenderer->IsVisible();
    // Applied once without a comparison, so the effects match the stored flag; Update then acts on
    // changes alone.
    SetEffectsActive(_effectsVisible);
}

void Flare::Update() {
    if (_meshRenderer) {
        const bool visible = _meshRenderer->IsVisible();
        if (visible != _effectsVisible) {
            _effectsVisible = visible;
            SetEffectsActive(visible);
        }
    }
    if (_playing) {
        // The pickup's own entry is completed, so the loop below never sees
        // its avatar die: check it here, before any hand-over.
        Character* picker = _picker.Get();
        if (picker == nullptr)
            _handOverTimer = -1.0f;
        else if (!picker->IsAlive())
            StopPickupTransition(*picker);
    }
    if (_handOverTimer >= 0.0f) {
        // Counts unscaled time, whereas the standing timer in UpdateInteraction uses DeltaTime.
        _handOverTimer -= Engine::Time::UnscaledDeltaTime();
        if (_handOverTimer <= 0.0f) HandOver();
    }
    if (_flareModel == nullptr) return;
    for (size_t i = 0; i < _interactions.size();) {
        InteractionInfo& info = _interactions[i];
        if (info.completed) {
            ++i;
            continue;
        }
        Character* character = info.character.Get();
        if (character != nullptr && !character->IsAlive() && _playing) StopPickupTransition(*character);
        if (character == nullptr || !character->IsAlive()) {
            // No hand flare for an avatar that is gone.
            _handOverTimer = -1.0f;
            // The next entry moves into index i, so i must not advance here.
            _interactions.erase(_interactions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        UpdateInteraction(info);
        ++i;
    }
}

void Flare::UpdateInteraction(InteractionInfo& info) {
    Character& character = *info.character;
    // Standing has to be unbroken: with a duration of 0.5, an avatar that moves after 0.3 seconds
    // starts again from 0. A flare already in hand also holds the timer at 0.
    if (!_flareModel->CanInteractWithFlare() || character.CollisionSolverBlocked()) {
        info.timer = 0.0f;
        return;
    }
    info.timer += Engine::Time::DeltaTime();
    if (info.timer < _interactionDuration) return;
    // Marked before the transition starts, so later frames pass over this entry and one stand
    // gives one pickup.
    info.completed = true;
    StartPickupTransition(character);
}

void Flare::StartPickupTransition(Character& character) {
    if (_playing) return;
    _playing = true;
    _picker = &character;
    character.SetActionsLocked(true);
    _flareModel->PrepareForPickingUpFlare();
    // A clip of 2 seconds hands over after 2 * 0.45 = 0.9 seconds.
    if (TryPlayPickupClip(character)) _handOverTimer = _clipInstance->GetLength() * HandOverFraction;
}

bool Flare::TryPlayPickupClip(Character& character) {
    Brask::CustomAnimationPlayer* player = ClipPlayer(character);
    // With no clip or player the finish runs inside this call, so the lock is released and
    // _playing is false on return.
    if (!_pickUpClip || player == nullptr) {
        OnPickupClipFinished();
        return false;
    }
    // Shares ownership of the clip being played, so SetPickUpClip can replace the configured one
    // meanwhile.
    _clipInstance = _pickUpClip;
    // The callback holds a reference, not a bare this, because the flare may be destroyed before
    // the clip ends.
    player->PlayCustomAnimation(_clipInstance, [ref = Engine::Ref<Flare>(this)] {
        if (ref) ref->OnPickupClipFinished();
    }, ClipBlend, ClipBlend);
    return true;
}

void Flare::HandOver() {
    _handOverTimer = -1.0f;
    // Switched off, not destroyed: the clip is still running, and its callback needs this flare to
    // release the avatar.
    if (GetGameObject()->IsActiveSelf()) GetGameObject()->SetActive(false);
    if (_flareModel != nullptr) _flareModel->StartPickingUpFlare();
}

void Flare::OnPickupClipFinished() {
    _clipInstance.reset();
    if (_flareModel != nullptr) _flareModel->EndPickingUpFlare();
    _playing = false;
}

void Flare::StopPickupTransition(Character& character) {
    // A stopped pickup never hands the flare over.
    _handOverTimer = -1.0f;
    if (Brask::CustomAnimationPlayer* player = ClipPlayer(character)) player->StopCurrentAnimation();
    // The stopped pickup still has to release the action lock, which EndPickingUpFlare does.
    if (_flareModel != nullptr) _flareModel->EndPickingUpFlare();
    _playing = false;
}

void Flare::OnDisable() { _handOverTimer = -1.0f; }

void Flare::SetEffectsActive(bool active) {
    if (_effects) _effects->GetGameObject()->SetActive(active);
}

}  // namespace Tundralis::Gameplay
