/*
 * Drives the marker by scaling one transform with two chained tweens: a single growth from zero,
 * whose completion starts an endless pulse. Animate and Stop both kill the two tweens first, so
 * repeated calls do not stack them.
 */
#include "combat/player/AoeIndicator.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis {

void AoeIndicator::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_effectHolder", _effectHolder);
    _size = fields.Float("_size", _size);
}

void AoeIndicator::Setup(Engine::Transform* effectHolder, float size) {
    _effectHolder = effectHolder;
    _size = size;
}

Engine::Transform* AoeIndicator::Holder() {
    // An unset holder falls back to the component's own transform, which is then remembered.
    if (!_effectHolder) _effectHolder = GetTransform();
    return _effectHolder.Get();
}

void AoeIndicator::Stop() {
    _sequence.Kill();
    _pulse.Kill();
    if (Engine::Transform* holder = Holder()) holder->SetLocalScale(glm::vec3(0.0f));
    _isActive = false;
}

void AoeIndicator::Animate() {
    _sequence.Kill();
    _pulse.Kill();
    Engine::Transform* holder = Holder();
    if (holder == nullptr) return;
    holder->SetLocalScale(glm::vec3(0.0f));
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::TransformTweens::Scale(*holder, _size, GrowDuration).SetEase(Engine::Ease::OutSine));
    _sequence.SetTarget(this);
    // Then it breathes until stopped.
    _sequence.OnComplete([this] {
        // With a size of 2 the scale swings between 2.0 and 1.7 in half-second legs, looping
        // without end.
        if (Engine::Transform* grown = Holder())
            _pulse = Engine::TransformTweens::Scale(*grown, PulseScale * _size, PulseDuration)
                         .SetEase(Engine::Ease::OutSine)
                         .SetLoops(-1, Engine::LoopType::Yoyo)
                         .SetTarget(this);
    });
    // Already true while the marker is still growing.
    _isActive = true;
}

void AoeIndicator::SetPosition(const glm::vec3& position) {
    if (Engine::Transform* holder = Holder()) holder->SetPosition(position);
}

}  // namespace Tundralis
