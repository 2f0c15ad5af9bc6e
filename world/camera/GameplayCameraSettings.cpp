/*
 * Loads the gameplay camera's authored settings and looks up focus routes between two areas.
 * GameplayCameraSettings::ReadFields reads the two camera placements, hands the route block to
 * FocusCameraRouteConfig::Read and then takes the fade time. Bad input is met in two ways: an
 * unknown step type, step kind or area goes to Fail, while an out-of-range speed or duration is
 * logged as an error and replaced by its default.
 */
#include "world/camera/GameplayCameraSettings.h"

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis::Gameplay {

namespace {

GameplayCameraTargetSettings ReadTarget(const Engine::FieldReader& fields) {
    GameplayCameraTargetSettings target;
    // The struct's own initial value is passed as the fallback, so a block without PositionOffset
    // keeps (0, 10, -10) and one without Rotation keeps (45, 0, 0).
    target.PositionOffset = fields.Vec3("PositionOffset", target.PositionOffset);
    target.Rotation = fields.Vec3("Rotation", target.Rotation);
    return target;
}

std::shared_ptr<const FocusRouteStepDefinition> ReadStep(const Engine::FieldReader& step) {
    const std::string type = step.String("$type");
    std::shared_ptr<FocusRouteStepDefinition> made;
    if (type == "Tundralis.Gameplay.FocusRouteTargetDefinition") {
        made = std::make_shared<FocusRouteTargetDefinition>();
    } else if (type == "Tundralis.Gameplay.FocusRoutePointDefinition") {
        auto point = std::make_shared<FocusRoutePointDefinition>();
        point->RoutePointId = step.String("_routePointId");
        made = point;
    } else {
        // made is still null on this path and is dereferenced below, so this branch relies on Fail
        // not returning.
        step.Fail("$type", "unknown focus route step type \"" + type + "\"");
    }
    const int stepType = step.Int("StepType", 0);
    // Checked before the cast, because static_cast would turn 2 into a FocusRouteStepType without
    // complaint; a missing field reads as 0, a pan.
    if (stepType != 0 && stepType != 1) step.Fail("StepType", "must be 0 (pan) or 1 (fade teleport)");
    made->StepType = static_cast<FocusRouteStepType>(stepType);
    return made;
}

std::vector<std::shared_ptr<const FocusRouteStepDefinition>> ReadSteps(const Engine::FieldReader& fields,
                                                                       std::string_view name) {
    std::vector<std::shared_ptr<const FocusRouteStepDefinition>> steps;
    for (size_t i = 0; i < fields.ArraySize(name); ++i) steps.push_back(ReadStep(fields.Element(name, i)));
    return steps;
}

LocationArea ReadArea(const Engine::FieldReader& fields, std::string_view name) {
    const int area = fields.Int(name, 0);
    if (area != 0 && area != 1) fields.Fail(name, "must be 0 (MainFloor) or 1 (Basement)");
    return static_cast<LocationArea>(area);
}

}  // namespace

// The first matching route wins, so a later duplicate of the same pair is not returned. The
// pointer refers to an element of Routes and dangles once Read clears the list.
const FocusCameraRouteDefinition* FocusCameraRouteConfig::TryGetRoute(LocationArea sourceArea,
                                                                      LocationArea targetArea) const {
    for (const auto& route : Routes)
        if (route.SourceArea == sourceArea && route.TargetArea == targetArea) return &route;
    return nullptr;
}

void FocusCameraRouteConfig::Read(const Engine::FieldReader& fields, const std::string& assetName) {
    UnitsPerSecond = fields.Float("UnitsPerSecond", DefaultUnitsPerSecond);
    // Written as a negated comparison so that NaN is rejected along with 0 and negative speeds:
    // NaN > 0 is false.
    if (!(UnitsPerSecond > 0.0f)) {
        Engine::Log::Write(Engine::LogLevel::Error, assetName + ": CameraRouteConfig.UnitsPerSecond must be above 0, " +
                                                        "using " + std::to_string(DefaultUnitsPerSecond));
        UnitsPerSecond = DefaultUnitsPerSecond;
    }
    Routes.clear();
    for (size_t i = 0; i < fields.ArraySize("_routes"); ++i) {
        Engine::FieldReader route = fields.Element("_routes", i);
        FocusCameraRouteDefinition definition;
        definition.SourceArea = ReadArea(route, "SourceArea");
        definition.TargetArea = ReadArea(route, "TargetArea");
        definition.StartSteps = ReadSteps(route, "StartSteps");
        definition.EndSteps = ReadSteps(route, "EndSteps");
        Routes.push_back(std::move(definition));
    }
}

void GameplayCameraSettings::ReadFields(Engine::FieldReader& fields) {
    Character = ReadTarget(fields.Child("Character"));
    CurrentTaskTarget = ReadTarget(fields.Child("CurrentTaskTarget"));
    CameraRouteConfig.Read(fields.Child("CameraRouteConfig"), GetName());
    FadeDuration = fields.Float("FadeDuration", DefaultFadeDuration);
    // Zero is a valid duration, unlike the route speed: 0 stays 0, while -0.5 or NaN becomes 1.
    if (!(FadeDuration >= 0.0f)) {
        Engine::Log::Write(Engine::LogLevel::Error,
                           GetName() + ": FadeDuration must not be below 0, using " + std::to_string(DefaultFadeDuration));
        FadeDuration = DefaultFadeDuration;
    }
}

}  // namespace Tundralis::Gameplay
