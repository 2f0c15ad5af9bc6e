#pragma once

#include <memory>
#include <vector>

#include "crafting/LocationArea.h"
#include "platform/tween/Ease.h"
#include "world/camera/FocusRouteStepDefinition.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// The authored way from one area to another and back.
struct FocusCameraRouteDefinition {
    LocationArea SourceArea = LocationArea::MainFloor;
    LocationArea TargetArea = LocationArea::MainFloor;
    std::vector<std::shared_ptr<const FocusRouteStepDefinition>> StartSteps;
    std::vector<std::shared_ptr<const FocusRouteStepDefinition>> EndSteps;
};

// Focus routes between areas and the pan speed.
class FocusCameraRouteConfig {
public:
    static constexpr float DefaultUnitsPerSecond = 20.0f;

    Engine::Ease PanningMoveEase = Engine::Ease::InOutSine;
    float UnitsPerSecond = DefaultUnitsPerSecond;
    std::vector<FocusCameraRouteDefinition> Routes;

    // The first definition for that pair of areas, in list order; null when none.
    const FocusCameraRouteDefinition* TryGetRoute(LocationArea sourceArea, LocationArea targetArea) const;

    // `assetName` names the asset in the log of a bad speed; an unknown step
    // type is a content error.
    void Read(const Engine::FieldReader& fields, const std::string& assetName);
};

}  // namespace Tundralis::Gameplay
