#pragma once

#include <functional>
#include <memory>

#include "platform/animation/PlayableGraph.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class Animator;
class AnimationClip;
}  // namespace Engine

namespace Brask {

// Plays one clip over the animator's own state machine through a graph
// ("Character_CustomAnims": a two-input mixer, the controller on input 0,
// the clip on input 1, output "Animator"), blending it in and out on scaled
// time. The finish callback runs once per started clip.
class CustomAnimationPlayer : public Engine::Component {
public:
    ENGINE_CLASS(CustomAnimationPlayer, Component)
    CustomAnimationPlayer();
    ~CustomAnimationPlayer() override;

    Engine::Event<> ClipStarted;

    // No clip: nothing. A clip still playing finishes first (its callback runs).
    void PlayCustomAnimation(std::shared_ptr<const Engine::AnimationClip> clip, std::function<void()> clipFinished,
                             float blendEnterDuration, float blendExitDuration);
    void StopCurrentAnimation();
    // Clip length minus time since start (negative past the end).
    float GetClipTimeRemaining() const { return _clipLength - _clipTimer; }
    bool IsClipPlaying() const { return _isClipPlaying; }

    void Play();
    void Stop();
    void SetMixerWeight(float newWeight);
    void SetOutputWeight(float newWeight);

    // For the game and tests to read the blend back.
    float Weight() const { return _weight; }
    const Engine::PlayableGraph* Graph() const { return _playableGraph.get(); }
    Engine::PlayableGraph::Node Mixer() const { return _mixer; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyWeights();
    void EnsureGraph();

    Engine::Animator* _animator = nullptr;
    std::unique_ptr<Engine::PlayableGraph> _playableGraph;
    Engine::PlayableGraph::Node _mixer = Engine::PlayableGraph::None;
    Engine::PlayableGraph::Node _playableClip = Engine::PlayableGraph::None;
    Engine::PlayableGraph::Node _controllerPlayable = Engine::PlayableGraph::None;
    float _blendEnterDuration = 0.0f;
    float _blendExitDuration = 0.0f;
    float _weight = 0.0f;
    bool _isClipPlaying = false;
    float _clipLength = 0.0f;
    float _clipTimer = 0.0f;
    std::function<void()> _onClipFinished;
};

}  // namespace Brask
