// The tool views' appear and disappear animations.
#include "platform/core/FieldReader.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/gathering/BasicGatheringToolHideAnimation.h"
#include "player/gathering/BasicGatheringToolShowAnimation.h"

namespace Tundralis::Gameplay {

void GatheringToolAnimation::ReadFields(Engine::FieldReader& fields) { fields.Reference("_target", _target); }

Engine::Transform& GatheringToolAnimation::Target() const {
    Engine::Transform* target = _target.Get();
    return target != nullptr ? *target : *GetTransform();
}

void GatheringToolScaleAnimation::ScaleTo(float scale, std::function<void()> onComplete) {
    _sequence.Kill();
    _onComplete = std::move(onComplete);
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::TransformTweens::Scale(Target(), scale, Duration));
    _sequence.AppendCallback([this] {
        // Taken first: the completion may start the next animation.
        std::function<void()> callback = std::move(_onComplete);
        _onComplete = nullptr;
        if (callback) callback();
    });
    // Found by target, and killed by Stop when this component goes.
    _sequence.SetTarget(this);
}

void GatheringToolScaleAnimation::Stop() {
    _sequence.Kill();
    _onComplete = nullptr;
}

void BasicGatheringToolShowAnimation::Play(std::function<void()> onComplete) {
    Stop();
    Target().SetLocalScale(glm::vec3(0.0f));
    ScaleTo(1.0f, std::move(onComplete));
}

}  // namespace Tundralis::Gameplay
