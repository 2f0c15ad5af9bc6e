#pragma once

#include "platform/core/ClassBase.h"
#include "platform/tween/Ease.h"
#include "player/world/DoorAnimation.h"

namespace Tundralis::Gameplay {

// A door animation stepped every frame: a signed swing timer moves toward the
// target and the eased progress is applied only while it changes.
// Fields: `_twoWay`, `_openDuration` (0.5), `_ease` (an ease name, Linear).
class DoorAnimationUpdate : public DoorAnimation {
public:
    ENGINE_CLASS(DoorAnimationUpdate, DoorAnimation)
    void Open(bool forward) override {
        _forward = forward;
        _open = true;
        SetWantsUpdate(true);
    }
    void Close() override {
        _open = false;
        SetWantsUpdate(true);
    }

    // One frame of `deltaTime` seconds.
    void Step(float deltaTime);

    bool IsOpen() const { return _open; }
    bool IsTwoWay() const { return _twoWay; }
    float Timer() const { return _timer; }
    float OpenDuration() const { return _openDuration; }
    void SetTwoWay(bool twoWay) {
        _twoWay = twoWay;
        SetWantsUpdate(true);
    }
    void SetOpenDuration(float duration) {
        _openDuration = duration;
        SetWantsUpdate(true);
    }
    void SetEase(Engine::Ease ease) { _ease = ease; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    // `t` is the eased progress in [0, 1]; negative on the backward side of a two-way door.
    virtual void UpdateValues(float t) = 0;
    void Update() override;

private:
    float Progress() const;
    // The timer's end for the current wish: open forward, open backward or shut.
    float Target(float duration) const;

    bool _twoWay = false;
    float _openDuration = 0.5f;
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _open = false;
    bool _forward = false;
    float _timer = 0.0f;
};

}  // namespace Tundralis::Gameplay
