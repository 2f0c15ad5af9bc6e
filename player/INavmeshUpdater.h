#pragma once

#include "platform/camera/Bounds.h"
#include "platform/core/Event.h"

namespace Engine {
class Object;
}

namespace Tundralis::Gameplay {

// A scene object whose state changes the walkable area; the navigation
// model rebuilds the tiles under the bounds it raises.
class INavmeshUpdater {
public:
    virtual ~INavmeshUpdater() = default;
    virtual Engine::Event<const Engine::Bounds&, Engine::Object*>& OnUpdateNavmesh() = 0;
    virtual void UpdateNavmesh() = 0;
    // A dead object asks for an update once a navigation graph is loaded.
    virtual bool RequiresNavmeshUpdateAfterGraphLoad() const = 0;
};

}  // namespace Tundralis::Gameplay
