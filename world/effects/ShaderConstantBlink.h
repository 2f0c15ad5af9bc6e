/*
 * Holds the state of a repeating blink: the time of the next run, and the ids of the subscriptions
 * that move that time.
 */
#pragma once

#include "platform/core/ClassBase.h"

#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tasks/kinds/IShaderConstantBlink.h"

namespace Tundralis::Gameplay {

class DestructibleObject;
class ShaderBlink;

// Blinks its object again and again (4 cycles, then the cooldown) until the
// object's destructible breaks; a hit pauses it for 3 s.
class ShaderConstantBlink : public Engine::Component, public IShaderConstantBlink {
public:
    ENGINE_CLASS(ShaderConstantBlink, Engine::Component)
    static constexpr float DamageReceivedBlinkDelay = 3.0f;
    // Counted in half-pulses of 0.3 s, so a run is two full pulses and lasts 1.2 s.
    static constexpr int BlinkCycles = 4;
    // The largest float, which keeps the >= test in Update false for ordinary clock values without
    // a separate flag.
    static constexpr float NotScheduled = std::numeric_limits<float>::max();

    float NextBlinkTime() const { return _nextBlinkTime; }
    void Setup(float cooldown) { _cooldown = cooldown; }
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartBlink();
    void StopListeningToBlink();

    // Scaled seconds from the end of a run, not from its start.
    float _cooldown = 1.0f;
    Engine::Ref<ShaderBlink> _shaderBlink;
    Engine::Ref<DestructibleObject> _destructibleObject;
    float _nextBlinkTime = NotScheduled;
    // Zero means not subscribed, for this id and the two below.
    Engine::SubscriptionId _blinkEnded = 0;
    Engine::SubscriptionId _damageReceived = 0;
    Engine::SubscriptionId _destroyed = 0;
};

}  // namespace Tundralis::Gameplay
