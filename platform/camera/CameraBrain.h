#pragma once

#include "platform/core/ClassBase.h"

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
    bool _cutNext = true;
    VirtualCamera* _lastActive = nullptr;
};

}  // namespace Engine
