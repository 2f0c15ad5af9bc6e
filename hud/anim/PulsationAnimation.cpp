/*
 * Schedules bursts of scale pulses against scaled time. Update starts a burst when the due time
 * has passed and no pointer is held, and each burst sets the next due time. Pointer events and
 * enabling move that time too, so the element gets a full cooldown after either.
 */
#include "hud/anim/PulsationAnimation.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void PulsationAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _playOnUpdate = fields.Bool("_playOnUpdate", _playOnUpdate);
    _pulsationCyclesCount = fields.Int("_pulsationCyclesCount", _pulsationCyclesCount);
    _pulsationDuration = fields.Float("_pulsationDuration", _pulsationDuration);
    _pulsationInterval = fields.Float("_pulsationInterval", _pulsationInterval);
    _upscaleFactor = fields.Float("_upscaleFactor", _upscaleFactor);
    _pulsationCooldown = fields.Float("_pulsationCooldown", _pulsationCooldown);
}

void PulsationAnimation::Awake() { _rectTransform = GetTransform(); }

// The first automatic burst waits a cooldown, so an element does not pulse the moment it appears.
void PulsationAnimation::OnEnable() { _nextPulsationTime = Engine::Time::ScaledTime() + _pulsationCooldown; }

void PulsationAnimation::Update() {
    if (_playOnUpdate && Engine::Time::ScaledTime() >= _nextPulsationTime && !_isUnderPointer)
        PlayPulsationAnimation();
}

// Neither _playOnUpdate nor the pointer flag is checked here, so a direct call plays even when
// automatic bursts are off. It also pushes back the next automatic one.
void PulsationAnimation::PlayPulsationAnimation() {
    _pulsationAnimation.Kill();
    if (Engine::Transform* rect = _rectTransform.Get()) {
        _pulsationAnimation = Engine::Tweens::NewSequence();
        // Z stays at 1, so only width and height grow.
        const glm::vec3 up(_upscaleFactor, _upscaleFactor, 1.0f);
        for (int i = 0; i < _pulsationCyclesCount; ++i) {
            _pulsationAnimation.Append(
                Engine::TransformTweens::Scale(*rect, up, _pulsationDuration).SetEase(Engine::Ease::OutBack));
            _pulsationAnimation.Append(Engine::TransformTweens::Scale(*rect, glm::vec3(1.0f), _pulsationDuration)
                                           .SetEase(Engine::Ease::OutBack));
            // The pause goes between cycles only; none trails the last one.
            if (i + 1 < _pulsationCyclesCount) _pulsationAnimation.AppendInterval(_pulsationInterval);
        }
    }
    // With 2 cycles of 0.4 s and a cooldown of 2 s the next burst is due 2.8 s after this start.
    // The burst itself takes 1.6 s without pauses, which leaves 1.2 s of stillness.
    _nextPulsationTime = Engine::Time::ScaledTime() + _pulsationDuration * static_cast<float>(_pulsationCyclesCount) +
                         _pulsationCooldown;
}

void PulsationAnimation::OnPointerDown(Engine::PointerEventData&) {
    // The kill leaves the scale as it is, and the next burst's first tween carries on from there.
    _pulsationAnimation.Kill();
    _isUnderPointer = true;
}

void PulsationAnimation::OnPointerUp(Engine::PointerEventData&) {
    _isUnderPointer = false;
    _nextPulsationTime = Engine::Time::ScaledTime() + _pulsationCooldown;
}

void PulsationAnimation::OnDisable() { _pulsationAnimation.Kill(); }

}  // namespace Tundralis::UI
