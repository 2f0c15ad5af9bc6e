/*
 * Holds references to one camera, four virtual cameras and a camera brain, and hands them out as
 * plain pointers. The references are filled by Setup or ReadFields and resolved anew on each
 * getter call.
 */
#pragma once

#include "platform/core/ClassBase.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
// Forward declarations are enough because this header only names the types in pointers and Ref;
// the .cpp includes the full camera headers.
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace Engine

namespace Tundralis::Gameplay {

// The scene's cameras as the gameplay camera uses them.
class GameplayCameras : public Engine::Component {
public:
    ENGINE_CLASS(GameplayCameras, Engine::Component)
    Engine::Camera* Main() const { return _main.Get(); }
    Engine::VirtualCamera* MainVirtual() const { return _mainVirtual.Get(); }
    Engine::VirtualCamera* FocusObjectVirtual() const { return _focusObjectVirtual.Get(); }
    Engine::VirtualCamera* TransitionVirtual() const { return _transitionVirtual.Get(); }
    Engine::VirtualCamera* DrivingVirtualCamera() const { return _drivingVirtualCamera.Get(); }
    Engine::CameraBrain* CameraBrain() const { return _cameraBrain.Get(); }

    // For scenes built in code.
    void Setup(Engine::Camera* main, Engine::VirtualCamera* mainVirtual, Engine::VirtualCamera* focusVirtual,
               Engine::VirtualCamera* transitionVirtual, Engine::VirtualCamera* drivingVirtual,
               Engine::CameraBrain* brain);

    void ReadFields(Engine::FieldReader& fields) override;

private:
    // Get gives null for a reference that is unset or whose object is gone, so callers check a
    // getter's result before using it.
    Engine::Ref<Engine::Camera> _main;
    Engine::Ref<Engine::VirtualCamera> _mainVirtual;
    Engine::Ref<Engine::VirtualCamera> _focusObjectVirtual;
    Engine::Ref<Engine::VirtualCamera> _transitionVirtual;
    Engine::Ref<Engine::VirtualCamera> _drivingVirtualCamera;
    Engine::Ref<Engine::CameraBrain> _cameraBrain;
};

}  // namespace Tundralis::Gameplay
