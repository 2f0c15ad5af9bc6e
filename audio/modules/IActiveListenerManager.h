#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

// Finds the listener the playback engine measures distances from. Without
// one (or while it finds no listener) the origin is the listening position.
class IActiveListenerManager {
public:
    virtual ~IActiveListenerManager() = default;
    virtual glm::vec3 GetListenerPosition() = 0;
    virtual Engine::Transform* GetListenerTransform() = 0;
};

}  // namespace KorvaneAudio
