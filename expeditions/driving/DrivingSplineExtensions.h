#pragma once

#include <cstdint>
#include <span>

namespace Engine {
class Spline;
}

namespace Tundralis::Gameplay {

class DrivingSpline;

// Writes the driving path's three per-knot channels ("offsets", "stops",
// "switchPoints") the driving code reads. The lists name content points;
// `knotOfPoint[i]` is the knot content point i ended up on after crowded
// points were dropped (empty: point i is knot i).
struct DrivingSplineExtensions {
    // "offsets": one value per entry, at its point's knot; of the points that
    // share a knot the first one's offset stands. Appends to the channel.
    static void AddOffsetData(Engine::Spline& spline, std::span<const float> offsets,
                              std::span<const float> knotOfPoint = {});
    // "stops": a zero value at each stop's knot, in order. Appends to the channel.
    static void AddStopData(Engine::Spline& spline, std::span<const std::int32_t> stopIndexes,
                            std::span<const float> knotOfPoint = {});
    // "switchPoints": (i, 0, 0, 0) at each (fractional) position, replacing the
    // channel; an empty list leaves the spline as it is.
    static void AddSwitchPointData(Engine::Spline& spline, std::span<const float> switchPointIndexes,
                                   std::span<const float> knotOfPoint = {});
    // One stop marker "STOP [k]" per point of the path's "stops" channel, in
    // the channel's order, marker k driving to stop k + 1, placed on the path
    // at its knot; they become the path's Stops. The markers of an earlier
    // build go first: left over a path without those stops, they would drive
    // to stops it does not have. False, logged, without a path or stop data.
    static bool AddDrivingStopsComponents(DrivingSpline& drivingSpline);
    // The knot of a content position; a fractional position lies between the
    // knots of its two points, one past the ends moves on at one knot a point.
    static float KnotOf(std::span<const float> knotOfPoint, float index);
};

}  // namespace Tundralis::Gameplay
