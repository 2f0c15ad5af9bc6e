#pragma once

#include "spine/gameplay/LiveCounted.h"

namespace Engine {
class Component;
}

namespace Tundralis::Gameplay::Expeditions {

// A scene's driving path, as the scene context finds it.
class IDrivingPath : public LiveCounted<IDrivingPath> {
public:
    virtual ~IDrivingPath() = default;
    // The path's vehicle; null when it has none.
    virtual Engine::Component* Vehicle() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
