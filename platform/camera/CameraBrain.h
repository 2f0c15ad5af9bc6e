#pragma once

#include "platform/core/ClassBase.h"

#include <cstdint>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"

namespace Engine {

class Camera;
class VirtualCamera;

// Drives the camera on its object from the highest-priority live virtual
// camera each late update. Switching cameras is a cut. Disabling and enabling
// the brain makes its next move a cut too: the chosen camera snaps to its
// framed pose instead of damping toward it.
class CameraBrain : public Component {
public:
    ENGINE_CLASS(CameraBrain, Component)
    VirtualCamera* ActiveVirtualCamera() const;
    Camera* OutputCamera() const;

    // One step of the brain (LateUpdate calls it with the frame's delta).
    void ManualUpdate(float deltaTime);

protected:
    void OnEnable() override { _cutNext = true; }
    void LateUpdate() override;

private:
    // What a step that moved nothing read: while all of it holds (the same
    // camera with its previous state, the same targets, no transform among
    // them changed since, the same framing, lens and delta), the next step
    // would move nothing either and is skipped.
    struct Steady {
        const VirtualCamera* camera = nullptr;
        const Transform* follow = nullptr;
        const Transform* lookAt = nullptr;
        std::uint32_t selfCount = 0;
        std::uint32_t brainCount = 0;
        std::uint32_t followCount = 0;
        std::uint32_t lookAtCount = 0;
        FramingTransposer framing;
        LensSettings lens;
        float deltaTime = 0.0f;
        bool valid = false;
    };
    bool IsSteady(const VirtualCamera& active, float deltaTime) const;

    bool _cutNext = true;
    VirtualCamera* _lastActive = nullptr;
    Steady _steady;
};

}  // namespace Engine
