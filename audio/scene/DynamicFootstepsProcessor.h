/*
 * Holds the state behind a character's footsteps: a set of sounds, an optional replacement set
 * that arrives through IFootstepsProcessor, and the effect and surface type chosen last. The
 * probe's buffers and the tag cache are members, so they persist from one surface check to the
 * next. The inline getters hand out raw pointers that start out null, so callers have to test
 * them.
 */
#pragma once

#include <array>
#include <vector>

#include "audio/playback/FlatMap.h"
#include "audio/scene/IFootstepsProcessor.h"
#include "audio/scene/OverlapDetector.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Collider;
}

namespace KorvaneAudio {

class FootstepSoundsData;
class FootstepsSurfaceId;
class SoundEffect;
class TriggerType;

// Finds the surface under the character every 0.15 s of game time (the
// nearest tagged collider of the probe, else a ray from 2 units above, 3
// long) and picks its footstep; the walk animation's events play it.
class DynamicFootstepsProcessor : public Engine::Component, public IFootstepsProcessor {
public:
    ENGINE_CLASS(DynamicFootstepsProcessor, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void PlayCurrentFootstep();
    void SetFootstepSoundsOverride(Engine::ScriptableObject* footstepSounds) override;
    void ClearFootstepSoundsOverride() override;
    const FootstepSoundsData* ActiveData() const;
    SoundEffect* CurrentFootstep() const { return _currentFootstep; }
    const TriggerType* CurrentTriggerType() const { return _currentTriggerType; }

    int surfaceLayerMask = 0;
    OverlapShape overlapShape = OverlapShape::Sphere;
    float overlapRadius = 1.0f;
    float capsuleHeight = 3.0f;
    float checkInterval = 0.15f;
    FootstepSoundsData* footstepSoundsData = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    struct CachedTag {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<FootstepsSurfaceId> tag;
    };

    void CheckSurface();
    const TriggerType* SurfaceOf(Engine::Collider& collider);
    void ChooseFootstep(const TriggerType* type);

    Engine::AssetHandle _dataHandle;
    FootstepSoundsData* _overrideData = nullptr;
    SoundEffect* _currentFootstep = nullptr;
    const TriggerType* _currentTriggerType = nullptr;
    float _nextCheckTime = 0.0f;
    // Overlap writes no more than the size of the span it is given, so a probe into this array
    // yields at most ten colliders.
    std::array<Engine::Collider*, 10> _colliders{};
    std::vector<Engine::Collider*> _capsuleScratch;
    // The key is a bare address, which a new collider can reuse once the old one is destroyed; the
    // Ref inside the value can tell the two apart.
    FlatMap<const Engine::Collider*, CachedTag> _tags{32};
};

}  // namespace KorvaneAudio
