/*
 * Runs a blink in a loop by passing control between a timer and an event. StartBlink starts a run
 * and clears the timer, the end of the run sets the next time, and Update starts the next run once
 * that time is reached. Damage and destruction of the destructible step into this loop by dropping
 * the end-of-run listener and writing the timer themselves.
 */
#include "world/effects/ShaderConstantBlink.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "player/destructibles/DestructibleObject.h"
#include "world/effects/ShaderBlink.h"

namespace Tundralis::Gameplay {

void ShaderConstantBlink::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _cooldown = fields.Float("_cooldown", _cooldown);
    fields.Reference("_shaderBlink", _shaderBlink);
}

void ShaderConstantBlink::OnEnable() {
    if (!_shaderBlink) _shaderBlink = GetGameObject()->GetComponent<ShaderBlink>();
    if (!_destructibleObject) _destructibleObject = GetGameObject()->GetComponent<DestructibleObject>();
    StartBlink();
    if (DestructibleObject* destructible = _destructibleObject.Get()) {
        _damageReceived = destructible->DamageReceived.Subscribe([this] {
            // The blink already running plays on, but its end must no longer count: it would
            // replace the 3 s pause with the cooldown.
            StopListeningToBlink();
            _nextBlinkTime = Engine::Time::ScaledTime() + DamageReceivedBlinkDelay;
        });
        _destroyed = destructible->Destroyed.Subscribe([this](DestructibleObject*) {
            StopListeningToBlink();
            _nextBlinkTime = NotScheduled;
        });
    }
}

void ShaderConstantBlink::OnDisable() {
    StopListeningToBlink();
    if (DestructibleObject* destructible = _destructibleObject.Get()) {
        destructible->DamageReceived.Unsubscribe(_damageReceived);
        destructible->Destroyed.Unsubscribe(_destroyed);
    }
    _damageReceived = _destroyed = 0;
}

void ShaderConstantBlink::Update() {
    if (Engine::Time::ScaledTime() >= _nextBlinkTime) StartBlink();
}

void ShaderConstantBlink::StartBlink() {
    _nextBlinkTime = NotScheduled;
    ShaderBlink* blink = _shaderBlink.Get();
    if (blink == nullptr) return;
    blink->Blink(BlinkCycles);
    StopListeningToBlink();
    _blinkEnded = blink->BlinkEnded.Subscribe([this] {
        // BlinkEnded fires once per material, so the first call drops the listener and the rest
        // cannot move the time again. A run ending at 10 s with a cooldown of 1 s sets 11 s.
        StopListeningToBlink();
        _nextBlinkTime = Engine::Time::ScaledTime() + _cooldown;
    });
}

void ShaderConstantBlink::StopListeningToBlink() {
    if (_blinkEnded != 0)
        if (ShaderBlink* blink = _shaderBlink.Get()) blink->BlinkEnded.Unsubscribe(_blinkEnded);
    _blinkEnded = 0;
}

}  // namespace Tundralis::Gameplay
