/*
 * Plays a climb as one animation clip while the base class slides the avatar to its starting spot.
 * Activate starts both; Update steps the alignment and, near the end of the clip, starts the
 * camera move and the optional fade; the clip's callback then leads to Completed. A dead or
 * vanished avatar cuts this short through Stop. _playing holds from Activate until OnClipFinished,
 * where the normal and the early endings meet.
 */
#include "player/world/LadderTransitionCharacterAnimation.h"

#include "framework/animation/CustomAnimationPlayer.h"
#include "framework/animation/FadeTransition.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/ILadderCamera.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/world/LadderClipFields.h"

namespace Tundralis::Gameplay {

namespace {

CharacterAnimation* AnimationOf(Character* character) {
    return character != nullptr ? dynamic_cast<CharacterAnimation*>(character->AnimationComponent()) : nullptr;
}

}  // namespace

void LadderTransitionCharacterAnimation::ReadFields(Engine::FieldReader& fields) {
    LadderTransition::ReadFields(fields);
    _clip = ReadClipField(fields, "_clip");
    fields.Reference("_lookAtTarget", _lookAtTarget);
    _expectedLocalPosition = fields.Vec3("_expectedLocalPosition");
    _fadeTransition = fields.Bool("_fadeTransition");
}

void LadderTransitionCharacterAnimation::SetAlignment(const glm::vec3& localPosition, Engine::Transform* lookAt) {
    _expectedLocalPosition = localPosition;
    _lookAtTarget = lookAt;
}

void LadderTransitionCharacterAnimation::Activate() {
    // Set first, because OnClipFinished ignores calls while this is false and may be called
    // further down.
    _playing = true;
    _cameraTransitioned = false;
    _fadeCompleted = false;
    const glm::vec3 spot = GetTransform()->TransformPoint(_expectedLocalPosition);
    glm::vec3 facing(0.0f);
    if (_lookAtTarget) {
        facing = _lookAtTarget->GetPosition() - spot;
        // Dropping the height keeps the avatar upright. A target straight above or below the spot
        // leaves almost nothing, which is made exactly zero so that StartAlign keeps the present
        // rotation.
        facing.y = 0.0f;
        if (glm::length(facing) < 1e-5f) facing = glm::vec3(0.0f);
    }
    const float length = _clip ? _clip->GetLength() : 0.0f;
    // A 2 s clip gives 0.6 s of alignment; no clip gives 0, which finishes inside the call.
    StartAlign(spot, facing, length * AlignShare);
    CharacterAnimation* animation = AnimationOf(_character.Get());
    Brask::CustomAnimationPlayer* player = animation != nullptr ? animation->CustomAnimationPlayer() : nullptr;
    // With a clip but no player the alignment is still running here, so StopAlign is needed to
    // turn the controller back on.
    if (!_clip || player == nullptr) {
        // Nothing to play: the climb ends at once.
        StopAlign();
        OnClipFinished();
        return;
    }
    // The component may be gone when the clip ends, so the callback checks a reference instead of
    // using a bare this.
    player->PlayCustomAnimation(_clip, [ref = Engine::Ref<LadderTransitionCharacterAnimation>(this)] {
        if (ref) ref->OnClipFinished();
    }, BlendIn, 0.0f);
}

void LadderTransitionCharacterAnimation::Update() {
    if (!_playing) return;
    Character* character = _character.Get();
    if (character == nullptr || !character->IsAlive()) {
        Stop();
        return;
    }
    StepAlign(Engine::Time::DeltaTime());
    CharacterAnimation* animation = AnimationOf(character);
    Brask::CustomAnimationPlayer* player = animation != nullptr ? animation->CustomAnimationPlayer() : nullptr;
    // Goes on only when 0.3 s or less of the clip remain. Later updates pass here too, so the two
    // flags let the camera move and the fade start once per climb.
    if (player == nullptr || player->GetClipTimeRemaining() > HandOverTime) return;
    if (!_cameraTransitioned) {
        _cameraTransitioned = true;
        if (_services.camera != nullptr) _services.camera->StartTransition(_goalPosition, CameraMoveDuration);
    }
    if (_fadeTransition && !_fadeCompleted) {
        _fadeCompleted = true;
        if (Brask::FadeTransition* fade = animation->FadeTransition()) fade->Play(FadeDuration);
    }
}

void LadderTransitionCharacterAnimation::OnClipFinished() {
    // Makes a second ending harmless, so Completed runs once per climb.
    if (!_playing) return;
    _playing = false;
    StopAlign();
    Completed();
}

// Leaves _playing alone: OnClipFinished clears it, called either directly or by the clip's
// callback, and it would ignore the ending if the flag were already false.
void LadderTransitionCharacterAnimation::Stop() {
    StopAlign();
    Character* character = _character.Get();
    CharacterAnimation* animation = AnimationOf(character);
    if (_services.camera != nullptr) _services.camera->StopTransition();
    if (animation != nullptr && animation->FadeTransition() != nullptr) animation->FadeTransition()->Stop();
    // Stopping the clip counts as its end: the avatar is moved to the other point.
    if (animation != nullptr && animation->CustomAnimationPlayer() != nullptr && animation->CustomAnimationPlayer()->IsClipPlaying())
        animation->CustomAnimationPlayer()->StopCurrentAnimation();
    else
        OnClipFinished();
}

}  // namespace Tundralis::Gameplay
