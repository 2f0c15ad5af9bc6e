/*
 * Drives one clip at a time through a playable graph that is built once and reused.
 * PlayCustomAnimation ends the running clip, attaches the new one to mixer input 1 and turns
 * updates on; Update then advances the timer and derives the blend weight. StopCurrentAnimation
 * undoes this and runs the finish callback last.
 */
#include "framework/animation/CustomAnimationPlayer.h"

#include <algorithm>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace Brask {

namespace {
// Serves both durations and weights: a blend this short counts as none, and a weight this small as
// faded out.
constexpr float kNoBlend = 0.001f;
}

// No clip to play yet: no update to ask for.
CustomAnimationPlayer::CustomAnimationPlayer() { SetWantsUpdate(false); }
CustomAnimationPlayer::~CustomAnimationPlayer() = default;

void CustomAnimationPlayer::Awake() { EnsureGraph(); }

void CustomAnimationPlayer::EnsureGraph() {
    // PlayCustomAnimation may run before Awake, so both come here and the first call builds the
    // graph.
    if (_playableGraph) return;
    _animator = GetComponent<Engine::Animator>();
    _playableGraph = std::make_unique<Engine::PlayableGraph>("Character_CustomAnims");
    _mixer = _playableGraph->CreateMixer(2);
    _playableGraph->CreateOutput("Animator", _animator, _mixer);
    _controllerPlayable = _playableGraph->CreateControllerNode(
        _animator != nullptr ? _animator->GetRuntimeAnimatorControllerShared() : nullptr);
    _playableGraph->Connect(_controllerPlayable, _mixer, 0);
    _playableGraph->SetTimeUpdateMode(Engine::DirectorUpdateMode::GameTime);
}

void CustomAnimationPlayer::OnDestroy() { _playableGraph.reset(); }

void CustomAnimationPlayer::PlayCustomAnimation(std::shared_ptr<const Engine::AnimationClip> clip,
                                                std::function<void()> clipFinished, float blendEnterDuration,
                                                float blendExitDuration) {
    if (!clip) return;
    EnsureGraph();
    // Must come before the fields below are set: it zeroes the weight, destroys the old clip node
    // and stops the graph, which is why Play follows it.
    StopCurrentAnimation();
    Play();
    _clipLength = clip->GetLength();
    _playableClip = _playableGraph->CreateClipNode(std::move(clip));
    _playableGraph->Connect(_playableClip, _mixer, 1);
    _onClipFinished = std::move(clipFinished);
    _blendEnterDuration = blendEnterDuration;
    _blendExitDuration = blendExitDuration;
    _clipTimer = 0.0f;
    _weight = blendEnterDuration < kNoBlend ? 1.0f : 0.0f;
    ApplyWeights();
    _isClipPlaying = true;
    SetWantsUpdate(true);
    ClipStarted.Raise();
}

void CustomAnimationPlayer::Update() {
    if (!_isClipPlaying) return;
    _clipTimer += Engine::Time::DeltaTime();
    float weight = 1.0f;
    if (_blendEnterDuration > kNoBlend && _clipTimer < _blendEnterDuration)
        weight = std::clamp(_clipTimer / _blendEnterDuration, 0.0f, 1.0f);
    const float remaining = _clipLength - _clipTimer;
    // The lower weight wins where the two blends overlap. For a 1 s clip with 0.8 s blends, at 0.6
    // s the enter weight is 0.75 and the exit weight 0.4 / 0.8 = 0.5, so 0.5 is used.
    if (_blendExitDuration > kNoBlend && remaining < _blendExitDuration)
        weight = std::min(weight, std::clamp(remaining / _blendExitDuration, 0.0f, 1.0f));
    _weight = weight;
    // With an exit blend, remaining is zero or less by now and the weight is clamped to 0, so the
    // second test does not delay the end.
    if (_clipTimer >= _clipLength && (_blendExitDuration <= kNoBlend || _weight <= kNoBlend)) {
        StopCurrentAnimation();
        return;
    }
    ApplyWeights();
}

void CustomAnimationPlayer::ApplyWeights() {
    if (!_playableGraph) return;
    _playableGraph->SetInputWeight(_mixer, 0, 1.0f - _weight);
    _playableGraph->SetInputWeight(_mixer, 1, _weight);
    _playableGraph->SetOutputWeight(_weight);
}

void CustomAnimationPlayer::StopCurrentAnimation() {
    if (!_isClipPlaying) return;
    // Cleared first, so a stop requested from within the callback returns at once.
    _isClipPlaying = false;
    SetWantsUpdate(false);
    _weight = 0.0f;
    ApplyWeights();
    _playableGraph->Disconnect(_mixer, 1);
    _playableGraph->DestroyNode(_playableClip);
    _playableClip = Engine::PlayableGraph::None;
    Stop();
    // Taken out first: the callback may start the next clip.
    auto finished = std::move(_onClipFinished);
    _onClipFinished = nullptr;
    if (finished) finished();
}

void CustomAnimationPlayer::Play() {
    if (_playableGraph) _playableGraph->Play();
}

void CustomAnimationPlayer::Stop() {
    if (_playableGraph) _playableGraph->Stop();
}

void CustomAnimationPlayer::SetMixerWeight(float newWeight) {
    // While a clip plays, the next Update computes the weight anew and replaces this value.
    _weight = newWeight;
    ApplyWeights();
}

void CustomAnimationPlayer::SetOutputWeight(float newWeight) {
    if (_playableGraph) _playableGraph->SetOutputWeight(newWeight);
}

}  // namespace Brask
