#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

enum class FocusRouteStepType { PanToTarget = 0, FadeTeleportToTarget = 1 };

// One authored step of a focus route: where it goes, resolved when a focus
// is built (null when the step cannot be placed).
class FocusRouteStepDefinition {
public:
    virtual ~FocusRouteStepDefinition() = default;
    FocusRouteStepType StepType = FocusRouteStepType::PanToTarget;
    virtual Engine::Transform* ResolveTarget(Engine::Transform* focusTarget) const = 0;
};

// The focus target itself.
class FocusRouteTargetDefinition final : public FocusRouteStepDefinition {
public:
    Engine::Transform* ResolveTarget(Engine::Transform* focusTarget) const override { return focusTarget; }
};

// A route point of the scene, by its id.
class FocusRoutePointDefinition final : public FocusRouteStepDefinition {
public:
    std::string RoutePointId;
    Engine::Transform* ResolveTarget(Engine::Transform* focusTarget) const override;
};

}  // namespace Tundralis::Gameplay
