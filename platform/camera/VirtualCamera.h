#pragma once

#include "platform/core/ClassBase.h"

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {

class Transform;

// The lens a virtual camera hands to the camera it drives.
struct LensSettings {
    float fieldOfView = 40.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

// How a virtual camera sits behind its follow target: the tracked point is the
// target plus the offset, the camera stands `cameraDistance` behind it along
// its own forward; damping is seconds to close most of a gap, per local axis.
struct FramingTransposer {
    glm::vec3 trackedObjectOffset{0.0f};
    float xDamping = 1.0f;
    float yDamping = 1.0f;
    float zDamping = 1.0f;
    float cameraDistance = 10.0f;
};

// A pose for the real camera, chosen by the brain (CameraBrain) among the
// active virtual cameras by priority. Its own transform is its pose; with a
// follow target it moves toward the framed pose each late update, damped per
// axis unless its previous state was invalidated.
class VirtualCamera : public Component {
public:
    ENGINE_CLASS(VirtualCamera, Component)
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Enabled on an active object.
    bool IsLive() const { return IsActiveAndEnabled(); }

    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }

    FramingTransposer& Framing() { return _framing; }
    const FramingTransposer& Framing() const { return _framing; }
    LensSettings& Lens() { return _lens; }
    const LensSettings& Lens() const { return _lens; }

    // Puts the camera at this pose now; the next step starts from it.
    void ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation);
    // The next step snaps to the framed pose (no damping from the old pose).
    void InvalidatePreviousState() { _previousStateValid = false; }
    bool PreviousStateIsValid() const { return _previousStateValid; }

    // The framed pose for the current follow target (own pose without one).
    glm::vec3 DesiredPosition() const;
    // One step of `deltaTime` toward the framed pose (done by the brain).
    void UpdateCameraState(float deltaTime);

    // Live virtual cameras, in the order they went live.
    static const std::vector<VirtualCamera*>& LiveCameras() { return _live; }
    // When it last went live, for ties in priority (the newer wins).
    unsigned long LiveSince() const { return _liveSince; }

    void ReadFields(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    FramingTransposer _framing;
    LensSettings _lens;
    bool _previousStateValid = false;
    unsigned long _liveSince = 0;

    static inline std::vector<VirtualCamera*> _live;
    static inline unsigned long _liveCounter = 0;
};

}  // namespace Engine
