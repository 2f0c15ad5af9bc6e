/*
 * Reports the colliders that a sound reaches, in one of two ways chosen by a flag. An instant wave
 * waits, runs one sphere query into a fixed buffer and raises a single event; an expanding wave
 * tweens the radius of a trigger collider, and the physics callback raises one event per collider
 * entering on a wanted layer. The layer mask doubles as the sign that an expanding wave is
 * running: zero means closed. Awake registers the source under its id and OnDestroy undoes that,
 * so the id has to stay the same in between.
 */
#include "combat/enemies/SoundWaveSource.h"

#include "platform/async/Delay.h"
#include "platform/async/DelayFrames.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::SoundWaveDetection {

void SoundWaveSource::ReadFields(Engine::FieldReader& fields) {
    _soundWaveSourceType = static_cast<SoundWaveSourceType>(fields.Int("_soundWaveSourceType"));
    _idText = fields.String("_id");
    _instantWave = fields.Bool("_instantWave", true);
    _eventDelay = fields.Float("_eventDelay");
    fields.Reference("_waveCollider", _waveCollider);
}

// Has to run before Awake, which registers the id given here and makes the given collider a
// trigger.
void SoundWaveSource::Setup(SoundWaveSourceType type, std::string id, bool instantWave, float eventDelay,
                            Engine::CapsuleCollider* waveCollider) {
    _soundWaveSourceType = type;
    _idText = std::move(id);
    _instantWave = instantWave;
    _eventDelay = eventDelay;
    _waveCollider = waveCollider;
}

void SoundWaveSource::Awake() {
    if (!_idText.empty()) {
        SceneObjectsRegistry::IncludeGuidOwner<SoundWaveSource>(_idText, this);
        _registered = true;
    }
    if (Engine::CapsuleCollider* wave = _waveCollider.Get()) wave->SetIsTrigger(true);
}

void SoundWaveSource::OnDestroy() {
    // Both kinds of wave are stopped first, since the coroutine and the tween callbacks work on
    // this object's members.
    _lifetime.Cancel();
    _expansion.Kill();
    // Only a source that Awake registered is taken out; one with an empty id never went in.
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<SoundWaveSource>(_idText);
    _registered = false;
}

bool SoundWaveSource::IsLayerInMask(int layerMask, int layer) {
    // The modulo keeps the shift below the width of the integer, where a larger shift would be
    // undefined. With mask 10 (bits 1 and 3), layer 3 tests 8 and passes, layer 2 tests 4 and
    // fails, and layer 35 wraps to 3 and passes.
    const unsigned bit = static_cast<unsigned>(layer) % 32u;
    return (static_cast<unsigned>(layerMask) & (1u << bit)) != 0u;
}

void SoundWaveSource::OnSoundPlayed(float waveRange, int lookupLayerMask) {
    if (_instantWave) {
        // A sound during a running wave makes no second wave.
        if (_instantWaveInProgress) return;
        _wave = InstantWave(waveRange, lookupLayerMask, _lifetime.Token());
        _wave.Start();
        return;
    }
    ExpandingWave(waveRange, lookupLayerMask);
}

Engine::Task<void> SoundWaveSource::InstantWave(float waveRange, int lookupLayerMask, Engine::CancellationToken token) {
    // Set before the first wait, so that a sound during the delay is turned away too and can
    // neither replace the running task nor refill the buffer.
    _instantWaveInProgress = true;
    co_await Engine::Delay(_eventDelay, token);
    // The position is read after the delay, so the wave is centred on where the source is by then.
    const int found = Engine::Physics::OverlapSphereNonAlloc(GetTransform()->GetPosition(), waveRange,
                                                             std::span<Engine::Collider*>(_buffer), lookupLayerMask);
    // A listener that throws must not leave the source deaf for good.
    try {
        OnWaveHitAll.Raise(std::span<Engine::Collider* const>(_buffer.data(), static_cast<std::size_t>(found)));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("A sound wave listener failed: ") + error.what(), this);
        _instantWaveInProgress = false;
        co_return;
    }
    co_await Engine::DelayFrames(FramesAfterReport, token);
    _instantWaveInProgress = false;
}

void SoundWaveSource::ExpandingWave(float waveRange, int lookupLayerMask) {
    Engine::CapsuleCollider* wave = _waveCollider.Get();
    if (wave == nullptr) return;
    // Opens OnTriggerEnter for this wave; a mask of zero would report nothing.
    _lookupLayerMask = lookupLayerMask;
    _expansion.Kill();
    // Stored for the first wave only. If a wave from 0.5 to 8 is cut off at 5 by the next sound,
    // the 5 is not taken for the rest radius, and the second wave still ends by going back to 0.5.
    if (!_restRadius) _restRadius = wave->GetRadius();
    Engine::Ref<Engine::CapsuleCollider> target(wave);
    // The callbacks hold a reference and test it, as the collider may go away while the tween
    // runs. Here `_eventDelay` is the time the growth takes, not a wait before it.
    _expansion = Engine::Tweens::To([target] { return target ? target->GetRadius() : 0.0f; },
                                    [target](float radius) {
                                        if (target) target->SetRadius(radius);
                                    },
                                    waveRange, _eventDelay)
                     .SetEase(Engine::Ease::OutQuad)
                     .SetTarget(this)
                     .OnComplete([this, target] {
                         // Listeners stay for the next wave, which grows from the rest radius again.
                         _lookupLayerMask = 0;
                         if (target && _restRadius) target->SetRadius(*_restRadius);
                     });
}

void SoundWaveSource::OnTriggerEnter(Engine::Collider& other) {
    if (_instantWave || _lookupLayerMask == 0) return;
    if (IsLayerInMask(_lookupLayerMask, other.GetGameObject()->GetLayer())) OnWaveHitSingle.Raise(other);
}

}  // namespace Tundralis::Gameplay::SoundWaveDetection
