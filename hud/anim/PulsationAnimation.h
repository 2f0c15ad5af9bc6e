#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include "platform/core/Transform.h"

namespace Tundralis::UI {

// Pulses an element in bursts on the game clock: each burst is a few scale
// pulses, the next one due a cooldown after the burst's pulses up (its downs
// are not counted); a finger on the element stops it where it stands.
class PulsationAnimation : public Engine::Component,
                           public Engine::EventSystems::IPointerDownHandler,
                           public Engine::EventSystems::IPointerUpHandler {
public:
    ENGINE_CLASS(PulsationAnimation, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // One burst now (also called by views that pulse on their own events).
    void PlayPulsationAnimation();
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    float NextPulsationTime() const { return _nextPulsationTime; }
    bool IsPulsing() const { return _pulsationAnimation.IsActive(); }
    void SetPlayOnUpdate(bool play) { _playOnUpdate = play; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool _playOnUpdate = true;
    int _pulsationCyclesCount = 2;
    float _pulsationDuration = 0.4f;
    float _pulsationInterval = 0.0f;
    float _upscaleFactor = 1.07f;
    float _pulsationCooldown = 2.0f;
    Engine::Sequence _pulsationAnimation;
    Engine::Ref<Engine::Transform> _rectTransform;
    float _nextPulsationTime = 0.0f;
    bool _isUnderPointer = false;
};

}  // namespace Tundralis::UI
