#pragma once

#include "platform/core/ClassBase.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A point focus routes pass through, found in the scene objects registry by its id.
class FocusCameraRoutePoint : public Engine::Component {
public:
    ENGINE_CLASS(FocusCameraRoutePoint, Engine::Component)
    const std::string& Id() const { return _id; }
    // The authored point, else this object.
    Engine::Transform* RoutePoint() const;

    // For scenes built in code, before the object goes live.
    void Setup(std::string id, Engine::GameObject* routePoint = nullptr);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _id;
    Engine::Ref<Engine::GameObject> _routePoint;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
