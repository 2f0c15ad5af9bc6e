/*
 * Plays a climb clip and covers the screen around its end, so that the move to the other point is
 * hidden. Two timelines run here: the clip, tracked by _playing, and the fade, tracked by
 * _fadeTimer, which starts 1 s before the clip ends and outlasts it by about as much. Update
 * therefore steps the fade even when no climb is playing. The clip's callback ends the climb
 * through OnClipFinished, while the fade ends itself in EndFade.
 */
#include "player/world/LadderTransitionScreenFade.h"

#include <algorithm>

#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "player/IVisionBlockPanel.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/world/LadderClipFields.h"

namespace Tundralis::Gameplay {

namespace {

// Gives null when the avatar is gone, has another kind of animation component or has no player;
// callers treat these cases alike.
Brask::CustomAnimationPlayer* PlayerOf(Character* character) {
    auto* animation = character != nullptr ? dynamic_cast<CharacterAnimation*>(character->AnimationComponent()) : nullptr;
    return animation != nullptr ? animation->CustomAnimationPlayer() : nullptr;
}

}  // namespace

void LadderTransitionScreenFade::ReadFields(Engine::FieldReader& fields) {
    LadderTransition::ReadFields(fields);
    _climbClip = ReadClipField(fields, "_climbClip");
    fields.Reference("_lookTarget", _lookTarget);
    _characterOffset = fields.Vec3("_characterOffset");
}

void LadderTransitionScreenFade::SetAlignment(const glm::vec3& localOffset, Engine::Transform* lookAt) {
    _characterOffset = localOffset;
    _lookTarget = lookAt;
}

void LadderTransitionScreenFade::Activate() {
    _playing = true;
    _isScreenFadeStarted = false;
    const glm::vec3 spot = GetTransform()->TransformPoint(_characterOffset);
    glm::vec3 facing(0.0f);
    // Without a look target the facing stays zero, and StartAlign then keeps the avatar's
    // rotation.
    if (_lookTarget) {
        facing = _lookTarget->GetPosition() - spot;
        facing.y = 0.0f;
    }
    StartAlign(spot, facing, (_climbClip ? _climbClip->GetLength() : 0.0f) * AlignShare);
    Brask::CustomAnimationPlayer* player = PlayerOf(_character.Get());
    // Ends the climb in the same call and with no fade, since Update is what starts one.
    if (!_climbClip || player == nullptr) {
        StopAlign();
        OnClipFinished();
        return;
    }
    player->PlayCustomAnimation(_climbClip, [ref = Engine::Ref<LadderTransitionScreenFade>(this)] {
        if (ref) ref->OnClipFinished();
    }, BlendIn, 0.0f);
}

void LadderTransitionScreenFade::Update() {
    const float delta = Engine::Time::DeltaTime();
    // Comes before the _playing check because the clearing half runs after the climb has ended.
    if (_fadeTimer >= 0.0f) StepFade(delta);
    if (!_playing) return;
    Character* character = _character.Get();
    if (character == nullptr || !character->IsAlive()) {
        // Stop ends the climb first and EndFade then removes the panel at once, rather than
        // letting it clear gradually.
        Stop();
        EndFade();
        return;
    }
    StepAlign(delta);
    Brask::CustomAnimationPlayer* player = PlayerOf(character);
    // The flag stays set until the next Activate, so a climb starts its fade once. The timer
    // begins to advance on the next update.
    if (_isScreenFadeStarted || player == nullptr || player->GetClipTimeRemaining() > FadeDuration) return;
    _isScreenFadeStarted = true;
    _fadeTimer = 0.0f;
    _opacity = 0.0f;
    if (_services.visionBlock != nullptr) {
        _services.visionBlock->Show();
        _services.visionBlock->SetOpacity(0.0f);
    }
}

void LadderTransitionScreenFade::StepFade(float deltaTime) {
    _fadeTimer += deltaTime;
    // The timer runs from 0 to 2 s. At 0.5 s covering is 0.5 and the opacity 0.5; at 1 s it is 1;
    // at 1.5 s clearing is 0.5 and the opacity is back to 0.5.
    const float covering = std::clamp(_fadeTimer / FadeDuration, 0.0f, 1.0f);
    const float clearing = std::clamp((_fadeTimer - FadeDuration) / FadeDuration, 0.0f, 1.0f);
    _opacity = _fadeTimer <= FadeDuration ? Engine::EvaluateEase(Engine::Ease::InOutCubic, covering)
                                          : 1.0f - Engine::EvaluateEase(Engine::Ease::InOutCubic, clearing);
    if (_services.visionBlock != nullptr) _services.visionBlock->SetOpacity(_opacity);
    if (_fadeTimer >= 2.0f * FadeDuration) EndFade();
}

// The negative timer marks that no fade runs, so repeated calls hide the panel once.
void LadderTransitionScreenFade::EndFade() {
    if (_fadeTimer < 0.0f) return;
    _fadeTimer = -1.0f;
    if (_services.visionBlock != nullptr) _services.visionBlock->Hide();
}

void LadderTransitionScreenFade::OnClipFinished() {
    // Lets one ending through per climb, whether it comes from the clip, from Stop or from
    // Activate.
    if (!_playing) return;
    _playing = false;
    StopAlign();
    // The avatar moves while the screen is covered.
    Completed();
}

// Ends only the climb; a fade already under way goes on clearing through Update.
void LadderTransitionScreenFade::Stop() {
    StopAlign();
    Brask::CustomAnimationPlayer* player = PlayerOf(_character.Get());
    if (player != nullptr && player->IsClipPlaying())
        player->StopCurrentAnimation();
    else
        OnClipFinished();
}

}  // namespace Tundralis::Gameplay
