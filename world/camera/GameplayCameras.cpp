/*
 * Fills the six camera references of GameplayCameras, either from authored fields in ReadFields or
 * from pointers in Setup. Both write the same members, which the getters in the header read.
 */
#include "world/camera/GameplayCameras.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void GameplayCameras::Setup(Engine::Camera* main, Engine::VirtualCamera* mainVirtual,
                            Engine::VirtualCamera* focusVirtual, Engine::VirtualCamera* transitionVirtual,
                            Engine::VirtualCamera* drivingVirtual, Engine::CameraBrain* brain) {
    _main = main;
    _mainVirtual = mainVirtual;
    _focusObjectVirtual = focusVirtual;
    _transitionVirtual = transitionVirtual;
    _drivingVirtualCamera = drivingVirtual;
    _cameraBrain = brain;
}

// The base class reads its own fields first. The strings are the keys of the authored data, so
// renaming one here cuts it off from existing scenes.
void GameplayCameras::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("Main", _main);
    fields.Reference("MainVirtual", _mainVirtual);
    fields.Reference("FocusObjectVirtual", _focusObjectVirtual);
    fields.Reference("TransitionVirtual", _transitionVirtual);
    fields.Reference("DrivingVirtualCamera", _drivingVirtualCamera);
    fields.Reference("CameraBrain", _cameraBrain);
}

}  // namespace Tundralis::Gameplay
