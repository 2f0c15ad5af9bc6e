// The tool views' appear and disappear animations.
#include "platform/core/FieldReader.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/gathering/BasicGatheringToolHideAnimation.h"
#include "player/gathering/BasicGatheringToolShowAnimation.h"

namespace Tundralis::Gameplay {

namespace {

// Runs and forgets the stored completion (it may start the next animation).
void RunOnce(std::function<void()>& onComplete) {
    std::function<void()> callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback();
}

}  // namespace

void GatheringToolAnimation::ReadFields(Engine::FieldReader& fields) { fields.Reference("_target", _target); }

Engine::Transform& GatheringToolAnimation::Target() const {
    Engine::Transform* target = _target.Get();
    return target != nullptr ? *target : *GetTransform();
}

void BasicGatheringToolShowAnimation::Play(std::function<void()> onComplete) {
    _sequence.Kill();
    _onComplete = std::move(onComplete);
    Engine::Transform& target = Target();
    target.SetLocalScale(glm::vec3(0.0f));
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::TransformTweens::Scale(target, 1.0f, Duration));
    _sequence.AppendCallback([this] { RunOnce(_onComplete); });
    _sequence.SetTarget(this);
}

void BasicGatheringToolShowAnimation::Stop() {
    _sequence.Kill();
    _onComplete = nullptr;
}

void BasicGatheringToolHideAnimation::Play(std::function<void()> onComplete) {
    _sequence.Kill();
    _onComplete = std::move(onComplete);
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::TransformTweens::Scale(Target(), 0.0f, Duration));
    _sequence.AppendCallback([this] { RunOnce(_onComplete); });
    _sequence.SetTarget(this);
}

void BasicGatheringToolHideAnimation::Stop() {
    _sequence.Kill();
    _onComplete = nullptr;
}

}  // namespace Tundralis::Gameplay
