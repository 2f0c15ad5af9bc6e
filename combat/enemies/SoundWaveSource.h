#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "framework/SerializableGuid.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/tween/Tween.h"

namespace Engine {
class CapsuleCollider;
class Collider;
}  // namespace Engine

namespace Tundralis::Gameplay::SoundWaveDetection {

enum class SoundWaveSourceType { None = 0, Gun = 1 };

// Where a loud sound starts: when it plays, the colliders within the wave's
// range on the asked layers are reported, at once after a delay (an instant
// wave: at most 10, one report per wave) or while a trigger grows (an
// expanding wave; its listeners stay and its radius goes back after each
// wave). Fields: `_soundWaveSourceType`, `_id` (GUID; the
// registry's owner key), `_instantWave` (default true), `_eventDelay`,
// `_waveCollider` (made a trigger).
class SoundWaveSource : public Engine::Component, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(SoundWaveSource, Component)
    static constexpr int MaxInstantWaveColliders = 10;
    static constexpr int FramesAfterReport = 3;

    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;
    // For sources made by code; before the object goes live.
    void Setup(SoundWaveSourceType type, std::string id, bool instantWave, float eventDelay,
               Engine::CapsuleCollider* waveCollider = nullptr);

    // The found colliders of an instant wave (empty when nothing was found).
    Engine::Event<std::span<Engine::Collider* const>> OnWaveHitAll;
    // A collider an expanding wave touched.
    Engine::Event<Engine::Collider&> OnWaveHitSingle;

    SoundWaveSourceType SourceType() const { return _soundWaveSourceType; }
    const std::string& Id() const { return _idText; }
    bool InstantWaveInProgress() const { return _instantWaveInProgress; }
    int LookupLayerMask() const { return _lookupLayerMask; }

    // A wave of radius `waveRange` over the layers of the mask.
    void OnSoundPlayed(float waveRange, int lookupLayerMask);
    // Bit `layer` (modulo 32) of the mask.
    static bool IsLayerInMask(int layerMask, int layer);

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Task<void> InstantWave(float waveRange, int lookupLayerMask, Engine::CancellationToken token);
    void ExpandingWave(float waveRange, int lookupLayerMask);

    SoundWaveSourceType _soundWaveSourceType = SoundWaveSourceType::None;
    std::string _idText;
    bool _instantWave = true;
    float _eventDelay = 0.0f;
    Engine::Ref<Engine::CapsuleCollider> _waveCollider;
    bool _instantWaveInProgress = false;
    int _lookupLayerMask = 0;
    bool _registered = false;
    std::array<Engine::Collider*, MaxInstantWaveColliders> _buffer{};
    Engine::Task<void> _wave;
    Engine::CancellationTokenSource _lifetime;
    Engine::Tween _expansion;
    std::optional<float> _restRadius;
};

}  // namespace Tundralis::Gameplay::SoundWaveDetection
