#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/playback/FlatMap.h"
#include "audio/scene/OverlapDetector.h"
#include "audio/scene/RoomOcclusionId.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioSource;
class Collider;
}  // namespace Engine

namespace KorvaneAudio {

class AirAbsorptionFilterHolder;
class IAudioPlayback;
class SoundEffect;

// Shapes every playing 3D sound once per frame: a source in another room
// than the listener is turned down to its effect's occlusion multiplier
// (smoothed on unscaled time), and its low-pass filter closes with distance.
// Rooms are trigger colliders tagged with RoomOcclusionId. Per-source state
// lives in fixed tables, so a steady frame allocates nothing.
class AcousticPropagationProcessor : public Engine::Component {
public:
    ENGINE_CLASS(AcousticPropagationProcessor, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    // Clamps the settings and recomputes the squared distances.
    void Validate();

    bool enableRoomOcclusion = true;
    bool enableAirAbsorption = true;
    int roomLayerMask = 0;
    OverlapShape overlapShape = OverlapShape::Sphere;
    float overlapRadius = 1.0f;
    float capsuleHeight = 3.0f;
    float roomCheckInterval = 0.5f;
    float roomMoveThreshold = 0.25f;
    bool occludeWhenListenerOutsideRooms = false;
    bool occludeWhenSourceOutsideRooms = false;
    float minSpatialBlend = 0.01f;
    float attackMs = 500.0f;
    float releaseMs = 500.0f;
    bool forceRoomOcclusionForMissingS3D = false;
    float fallbackRoomOcclusionMultiplier = 0.0f;
    float maxProcessingDistance = 100.0f;

    // The gain last handed over for a source; 1 when none is stored.
    float RoomFactorOf(const Engine::AudioSource* source) const;
    std::size_t TrackedCount() const { return _roomFactor.Size(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // A room is its tag; a destroyed tag is no room.
    using Room = Engine::Ref<RoomOcclusionId>;
    struct SourceRoomCache {
        Room room;
        float NextCheckTime = 0.0f;
        glm::vec3 LastPosition = glm::vec3(0.0f);
    };
    struct Holder {
        Engine::Ref<AirAbsorptionFilterHolder> holder;
    };

    void Process(Engine::AudioSource& source, const glm::vec3& listener);
    void RoomOcclusion(Engine::AudioSource& source, const SoundEffect& effect, bool is3D);
    void AirAbsorption(Engine::AudioSource& source, const SoundEffect& effect, bool is3D, float distance);
    void ResetRoom(Engine::AudioSource& source);
    void ResetAir(Engine::AudioSource& source);
    Room ResolveRoom(const glm::vec3& position);
    Room SourceRoom(Engine::AudioSource& source, const glm::vec3& position);
    template <typename Map>
    void Prune(Map& map);

    float _maxDistanceSq = 10000.0f;
    float _moveThresholdSq = 0.0625f;
    std::array<Engine::Collider*, 12> _colliders{};
    std::vector<Engine::Collider*> _capsuleScratch;
    // A collider's tag, looked up once (an empty one when it has none).
    struct ColliderTag {
        Engine::Ref<Engine::Collider> collider;
        Room tag;
    };
    FlatMap<const Engine::Collider*, ColliderTag> _roomTags{64};
    FlatMap<const Engine::AudioSource*, float> _roomFactor{128};
    FlatMap<const Engine::AudioSource*, SourceRoomCache> _sourceRoomCache{128};
    FlatMap<const Engine::AudioSource*, Holder> _lpfCache{128};
    FlatMap<const Engine::AudioSource*, bool> _seenThisFrame{128};
    std::vector<const Engine::AudioSource*> _pruneBuffer;
    IAudioPlayback* _playback = nullptr;
    float _nextRoomPollTime = 0.0f;
    Room _listenerRoom;
};

}  // namespace KorvaneAudio
