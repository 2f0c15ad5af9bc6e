#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis {

// Turns a head towards a target after the animation has posed it, within a
// sight cone fixed to the body: inside the cone the head follows the target,
// outside it stops at the edge, and with the target behind it holds the edge
// on the target's side, switching sides smoothly when the target crosses
// behind. Yaw and pitch are smoothed at limited angular speeds and the head
// eases towards the wanted rotation. Fields: `_head`, `_headLookDir`,
// `_sightConePivot`, `_coneForwardRef` (paths), `_horizontalAngle`,
// `_verticalAngle`, `_coneHeight`, `_mode`, `_sharpness`,
// `_behindEdgeSwitchSpeedDegPerSec`, `_pitchSmoothSpeedDegPerSec`.
class HeadSightConeLimiter : public Engine::Component {
public:
    ENGINE_CLASS(HeadSightConeLimiter, Component)
    enum class RotationMode : std::int32_t { Both = 0, HorizontalOnly = 1, VerticalOnly = 2 };

    void ReadFields(Engine::FieldReader& fields) override;

    bool Active() const { return _active; }
    // Restarts the smoothing from the head's pose.
    void SetActive(bool active);
    void SetTarget(Engine::Transform* target);
    void ClearTarget();
    Engine::Transform* Target() const { return _target.Get(); }

    struct Settings {
        float horizontalAngle = 90.0f;
        float verticalAngle = 60.0f;
        float coneHeight = 3.0f;
        RotationMode mode = RotationMode::Both;
        float sharpness = 20.0f;
        float behindEdgeSwitchSpeedDegPerSec = 720.0f;
        float pitchSmoothSpeedDegPerSec = 360.0f;
    };
    // For heads set up by code: what the template's fields would give.
    void SetUp(Engine::Transform* head, Engine::Transform* headLookDir, Engine::Transform* sightConePivot,
               Engine::Transform* coneForwardRef, const Settings& settings);

    // Degree helpers: the shortest signed difference (above -180, up to 180),
    // and a step of at most `maxStep` from one angle towards another.
    static float SignedAngleDelta(float from, float to);
    static float MoveTowardsAngle(float current, float target, float maxStep);

protected:
    void LateUpdate() override;

private:
    struct ConeBasis {
        glm::vec3 origin{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
    };
    bool TryGetConeBasis(ConeBasis& basis) const;
    static void YawPitch(const ConeBasis& basis, glm::vec3 direction, float& yaw, float& pitch);
    static glm::vec3 DirectionFrom(const ConeBasis& basis, float yaw, float pitch);
    bool LimitsYaw() const { return _settings.mode != RotationMode::VerticalOnly; }
    bool LimitsPitch() const { return _settings.mode != RotationMode::HorizontalOnly; }
    void ResetSmoothing();

    Engine::Ref<Engine::Transform> _head;
    Engine::Ref<Engine::Transform> _headLookDir;
    Engine::Ref<Engine::Transform> _sightConePivot;
    Engine::Ref<Engine::Transform> _coneForwardRef;
    Settings _settings;

    Engine::Ref<Engine::Transform> _target;
    float _edgeYawDeg = 0.0f;
    float _lastSideSign = 1.0f;
    bool _edgeYawInitialized = false;
    float _smoothedYaw = 0.0f;
    float _smoothedPitch = 0.0f;
    bool _smoothAnglesInitialized = false;
    bool _active = false;
};

}  // namespace Tundralis
