#pragma once

#include <array>
#include <vector>

#include "audio/playback/FlatMap.h"
#include "audio/scene/OverlapDetector.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioReverbZone;
class Collider;
}  // namespace Engine

namespace KorvaneAudio {

class AmbientAreaId;
class AmbientAreaSoundData;
class AmbientSoundPreset;
class TriggerType;

// Looks for ambient areas around itself every 0.5 s of game time: inside one
// its preset becomes the ambience (with reverb, transition sounds, music and
// ambience clip); outside all, the scene's baseline (or the thermo suit's
// override) comes back. It holds still during cinematics and loading screens.
class DynamicAmbienceProcessor : public Engine::Component {
public:
    ENGINE_CLASS(DynamicAmbienceProcessor, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    bool ReverbEnabled() const { return reverbEnabled; }
    void SetReverbEnabled(bool enabled);
    AmbientSoundPreset* CurrentPreset() const { return _currentAmbPreset; }
    const TriggerType* CurrentAreaType() const { return _currentAmbientAreaType; }

    bool reverbEnabled = true;
    int areaLayerMask = 0;
    AmbientAreaSoundData* ambientAreaSoundData = nullptr;
    float checkInterval = 0.5f;
    OverlapShape overlapShape = OverlapShape::Sphere;
    float overlapRadius = 1.0f;
    float capsuleHeight = 3.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct CachedTag {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<AmbientAreaId> tag;
    };

    AmbientSoundPreset* SceneBaseline() const;
    AmbientSoundPreset* Baseline() const;
    void CheckArea();
    void SetAreaType(const TriggerType* type);
    void RevertIfNeeded();
    void RevertTo(AmbientSoundPreset* preset);
    void Apply(AmbientSoundPreset* preset, AmbientSoundPreset* previous);
    void ApplyReverb(AmbientSoundPreset* preset);
    Engine::AudioReverbZone* EnsureZone();
    bool Frozen() const;

    Engine::AssetHandle _dataHandle;
    AmbientSoundPreset* _currentAmbPreset = nullptr;
    AmbientSoundPreset* _initialPreset = nullptr;
    const TriggerType* _currentAmbientAreaType = nullptr;
    float _nextCheckTime = 0.0f;
    std::array<Engine::Collider*, 10> _colliders{};
    std::vector<Engine::Collider*> _capsuleScratch;
    FlatMap<const Engine::Collider*, CachedTag> _tags{32};
    Engine::Ref<Engine::AudioReverbZone> _reverbZone;
};

}  // namespace KorvaneAudio
