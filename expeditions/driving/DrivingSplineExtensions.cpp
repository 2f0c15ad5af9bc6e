/*
 * Turns lists that name content points into channels keyed by knot, then creates one marker object
 * for each stop. The three Add functions share KnotOf, so offsets, stops and switch points shift
 * alike when crowded points were dropped. AddDrivingStopsComponents needs the stops channel
 * already written and the path stored in the DrivingSpline, as it reads both back from there.
 */
#include "expeditions/driving/DrivingSplineExtensions.h"

#include <algorithm>
#include <cstddef>

#include <glm/glm.hpp>

#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/driving/DrivingStarter.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/splines/Spline.h"

namespace Tundralis::Gameplay {

// Interpolates between the knots of the two neighbouring points. With the map 0, 0, 1, 2, position
// 2.5 gives 1.5, position 0.5 gives 0, position -1 gives -1 and position 5 gives 4.
float DrivingSplineExtensions::KnotOf(std::span<const float> knotOfPoint, float index) {
    if (knotOfPoint.empty()) return index;
    if (!(index > 0.0f)) return knotOfPoint.front() + std::min(index, 0.0f);
    const float last = static_cast<float>(knotOfPoint.size() - 1);
    if (index >= last) return knotOfPoint.back() + (index - last);
    const std::size_t low = static_cast<std::size_t>(index);
    const float fraction = index - static_cast<float>(low);
    return knotOfPoint[low] + fraction * (knotOfPoint[low + 1] - knotOfPoint[low]);
}

void DrivingSplineExtensions::AddOffsetData(Engine::Spline& spline, std::span<const float> offsets,
                                            std::span<const float> knotOfPoint) {
    auto& data = spline.FloatData(DrivingSpline::OffsetsChannel);
    bool any = false;
    float lastKnot = 0.0f;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const float knot = KnotOf(knotOfPoint, static_cast<float>(i));
        // Comparing with the last knot is enough because the map from BuildPath never decreases.
        // The flag is needed as the first knot is usually 0, the same as lastKnot's starting
        // value.
        if (any && knot == lastKnot) continue;
        data.Add(knot, offsets[i]);
        lastKnot = knot;
        any = true;
    }
}

void DrivingSplineExtensions::AddStopData(Engine::Spline& spline, std::span<const std::int32_t> stopIndexes,
                                          std::span<const float> knotOfPoint) {
    auto& data = spline.Float4Data(DrivingSpline::StopsChannel);
    // Only the knot carries meaning here; the value is a placeholder.
    for (std::int32_t index : stopIndexes) data.Add(KnotOf(knotOfPoint, static_cast<float>(index)), glm::vec4(0.0f));
}

void DrivingSplineExtensions::AddSwitchPointData(Engine::Spline& spline, std::span<const float> switchPointIndexes,
                                                 std::span<const float> knotOfPoint) {
    if (switchPointIndexes.empty()) return;
    auto& data = spline.Float4Data(DrivingSpline::SwitchPointsChannel);
    data.Clear();
    for (std::size_t i = 0; i < switchPointIndexes.size(); ++i)
        data.Add(KnotOf(knotOfPoint, switchPointIndexes[i]), glm::vec4(static_cast<float>(i), 0.0f, 0.0f, 0.0f));
}

bool DrivingSplineExtensions::AddDrivingStopsComponents(DrivingSpline& drivingSpline) {
    for (const auto& marker : drivingSpline.Stops())
        if (marker) Engine::Destroy(marker->GetGameObject());
    // Emptied before the checks, so the early returns leave no references to destroyed markers.
    drivingSpline.SetStops({});
    const Engine::Spline* path = drivingSpline.Path();
    if (path == nullptr || path->Count() == 0) {
        Brask::BraskLogger::LogError(DrivingSpline::NoPathMessage);
        return false;
    }
    const auto* stops = path->FindFloat4Data(DrivingSpline::StopsChannel);
    if (stops == nullptr || stops->Empty()) {
        Brask::BraskLogger::LogError(DrivingSpline::NoStopDataMessage);
        return false;
    }
    const Engine::Transform& space = *drivingSpline.GetTransform();
    const float lastKnot = static_cast<float>(path->Count() - 1);
    std::vector<Engine::Ref<DrivingStarter>> markers;
    markers.reserve(stops->Count());
    for (const auto& stop : stops->Points()) {
        const auto number = static_cast<std::int32_t>(markers.size());
        Engine::GameObject* object =
            Engine::GameObject::Create(Brask::TextFormat::Format("STOP [{0}]", number), drivingSpline.GetTransform());
        // KnotOf can return knots beyond the ends, so such a stop gets its marker on the nearest
        // end of the path.
        const float knot = std::clamp(stop.index, 0.0f, lastKnot);
        object->GetTransform().SetPosition(
            space.TransformPoint(path->EvaluatePosition(path->ConvertIndexToNormalizedDistance(knot))));
        auto* starter = object->AddComponent<DrivingStarter>();
        // With three stops, STOP [2] aims at stop 3, which has no data point; Activate then lets
        // that leg run to the path's end.
        starter->Init(drivingSpline, number + 1);
        markers.emplace_back(starter);
    }
    drivingSpline.SetStops(std::move(markers));
    return true;
}

}  // namespace Tundralis::Gameplay
