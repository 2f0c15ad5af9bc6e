/*
 * Builds a driveable path from world points and moves the vehicle along it one leg at a time.
 * BuildPath makes the spline, its data channels and the stop markers; Activate converts speeds and
 * distances into fractions of the path length and picks the leg's target; Drive then advances the
 * progress each frame, raises the switch-point and stop events, and has EvalForCurrentProgress
 * place the vehicle. Progress runs from 0 to 1 by distance, while the channels are indexed by
 * knot, so positions go through KnotDistance before they are compared. The sideways offset and the
 * cornering factor are shared between steering and driving.
 */
#include "expeditions/driving/DrivingSpline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "expeditions/SplinePoints.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DriveVehicleAnimations.h"
#include "expeditions/driving/DrivingSplineExtensions.h"
#include "expeditions/driving/DrivingStarter.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

namespace {

constexpr float ZeroLength = 0.00001f;

// NaN and both infinities become 0, as std::clamp alone would let NaN through to the spline.
float FiniteClamp01(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// A vector too short to have a direction gives zero instead of a division that yields NaN.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length <= ZeroLength ? glm::vec3(0.0f) : v / length;
}

// Degrees between the rotations looking along a and along b.
float TurnAngle(const glm::vec3& a, const glm::vec3& b) {
    const glm::quat from = Engine::Math::LookRotation(a);
    const glm::quat to = Engine::Math::LookRotation(b);
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    // Turns below roughly 0.16 degrees count as straight.
    if (dot > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(dot));
}

template <typename T>
void CopyChannel(const Engine::SplineData<T>* from, Engine::SplineData<T>& to) {
    // A missing channel empties the copy, so a leg never runs on points left from an earlier path.
    if (from != nullptr) to = *from;
    else to.Clear();
}

}  // namespace

void DrivingSpline::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_vehicle", _vehicle);
    _speed = fields.Float("_speed", _speed);
    _horizontalSpeed = fields.Float("_horizontalSpeed", _horizontalSpeed);
    _engagedSpeedMultiplier = fields.Float("_engagedSpeedMultiplier", _engagedSpeedMultiplier);
    _splineIndex = fields.Int("_splineIndex", _splineIndex);
    fields.References("_stops", _stops);
    _splinePoints = ReadSplinePoints(fields, "_splinePoints");
    _stopIndexes = fields.Ints("_stopIndexes");
    _offsets = fields.Floats("_offsets");
    _switchPointIndexes = fields.Floats("_switchPointIndexes");
}

void DrivingSpline::Awake() {
    // Without authored points the container stays as it is, and the path is expected from a later
    // BuildPath call.
    if (!_splinePoints.empty()) BuildPath(_splinePoints, _stopIndexes, _offsets, _switchPointIndexes);
    InitializeDrivingSpline(0.0f);
}

void DrivingSpline::Update() {
    if (_isDriving) Drive(Engine::Time::DeltaTime());
}

void DrivingSpline::SetVehicle(DriveVehicle* vehicle) { _vehicle = vehicle; }

Engine::Component* DrivingSpline::Vehicle() const { return _vehicle.Get(); }

void DrivingSpline::SetSpeeds(float speed, float horizontalSpeed, float engagedSpeedMultiplier) {
    _speed = speed;
    _horizontalSpeed = horizontalSpeed;
    _engagedSpeedMultiplier = engagedSpeedMultiplier;
}

bool DrivingSpline::BuildPath(const std::vector<glm::vec3>& worldPoints, const std::vector<std::int32_t>& stopIndexes,
                              const std::vector<float>& offsets, const std::vector<float>& switchPointIndexes) {
    Engine::Spline path;
    const Engine::Transform& space = *GetTransform();
    // keptKnot[i]: the knot content point i ended up on; a dropped point joins the last kept one.
    std::vector<float> keptKnot;
    keptKnot.reserve(worldPoints.size());
    for (const glm::vec3& point : worldPoints) {
        const glm::vec3 local = space.InverseTransformPoint(point);
        // The distance is measured to the last kept knot, not to the previous point, so many tiny
        // steps still add up to a new knot. Points at 0, 0.03 and 0.06 along a line keep the first
        // and third, and keptKnot becomes 0, 0, 1.
        if (path.Count() == 0 || glm::distance(local, path.Knots().back().position) > MinKnotSpacing)
            path.Add(Engine::Spline::Knot{local, glm::vec3(0.0f, 1.0f, 0.0f)});
        keptKnot.push_back(static_cast<float>(path.Count() - 1));
    }
    // Tested before the container is cleared, so a refused build leaves the previous path and its
    // markers in place.
    if (path.Count() < 2) {
        Brask::BraskLogger::LogError(NotEnoughPointsMessage);
        return false;
    }
    // Content indexes name content points; the channels name knots.
    DrivingSplineExtensions::AddOffsetData(path, offsets, keptKnot);
    DrivingSplineExtensions::AddStopData(path, stopIndexes, keptKnot);
    DrivingSplineExtensions::AddSwitchPointData(path, switchPointIndexes, keptKnot);
    // The container is filled up to the configured index so that the path lands where Path() looks
    // for it; index 2 gives three splines with the path in the third. A negative index becomes 0.
    _spline.Clear();
    while (_spline.Count() <= std::max(_splineIndex, 0)) _spline.Add();
    *_spline.Get(std::max(_splineIndex, 0)) = std::move(path);
    _splineIndex = std::max(_splineIndex, 0);

    // Has to come after the path and index are stored, because it reads them back through Path().
    // Its result is not passed on: a path without stops still counts as built.
    DrivingSplineExtensions::AddDrivingStopsComponents(*this);
    return true;
}

float DrivingSpline::KnotDistance(float knotIndex) const {
    const Engine::Spline* path = Path();
    return path != nullptr ? path->ConvertIndexToNormalizedDistance(knotIndex) : 0.0f;
}

glm::vec3 DrivingSpline::BackPointPosition() const {
    DriveVehicle* vehicle = _vehicle.Get();
    if (vehicle == nullptr) return glm::vec3(0.0f);
    Engine::Transform* back = vehicle->BackPoint();
    return back != nullptr ? back->GetPosition() : vehicle->GetTransform()->GetPosition();
}

void DrivingSpline::InitializeDrivingSpline(float progress) {
    _vehicleBackPointPosition = BackPointPosition();
    _progress = FiniteClamp01(progress);
    // Needs the new progress, since the next switch point is the first one ahead of it.
    RefreshNextSwitchPointIndex();
    EvalForCurrentProgress();
}

bool DrivingSpline::Activate() {
    const Engine::Spline* path = Path();
    const float length = path != nullptr ? path->GetLength() : 0.0f;
    // The length is a divisor below, so zero and infinity are refused here; the negated comparison
    // also catches NaN.
    if (path == nullptr || path->Count() < 2 || !(length > 0.0f) || !std::isfinite(length)) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(RefusedPathMessage, GetGameObject()->GetName(),
                                                               path != nullptr ? path->Count() : 0, length));
        return false;
    }
    const auto* stops = path->FindFloat4Data(StopsChannel);
    const auto* switches = path->FindFloat4Data(SwitchPointsChannel);
    const auto* offsets = path->FindFloatData(OffsetsChannel);
    // Copied in place: a later leg reuses the storage of the first.
    CopyChannel(stops, _stopsData);
    CopyChannel(switches, _switchPointsData);
    CopyChannel(offsets, _maxOffsetData);
    RefreshNextSwitchPointIndex();

    _isDriving = true;
    _totalLength = length;
    // From here on everything is in fractions of the path. With speed 5 on a path of length 50,
    // the vehicle covers 0.1 per second, speeds up over 0.08, slows down over 0.04 and looks 0.03
    // ahead for turns.
    _normalizedSpeed = _speed / length;
    _accelerationT = AccelerationDistance / length;
    _decelerationT = DecelerationDistance / length;
    _futureTangentTest = TurnTestDistance / length;

    const DrivingStarter* drive = CurrentDrive();
    const std::int32_t next = drive != nullptr ? drive->NextStopIndex() : -1;
    // Without a marker, or when its target lies past the last stop, the leg runs to the path's end
    // at 1.
    _hasNextStop = false;
    _nextStopProgress = 1.0f;
    if (next >= 0 && static_cast<size_t>(next) < _stopsData.Count()) {
        _stopAt = _stopsData[static_cast<size_t>(next)];
        _nextStopProgress = KnotDistance(_stopAt.index);
        // A stop at or behind the present progress does not count, or the first frame would end
        // the leg at once.
        _hasNextStop = _nextStopProgress > _progress;
    }
    _progressStart = _progress;
    if (DriveVehicle* vehicle = _vehicle.Get()) {
        vehicle->SetBeingDriven(true);
        if (auto* animations = vehicle->Animations()) animations->SetDriving(true);
    }
    // Taken from where the vehicle stands now, so the first rotation of the leg does not start
    // from a stale point.
    _vehicleBackPointPosition = BackPointPosition();
    return true;
}

// Progress and offset are kept, so the next Activate starts its leg from here.
void DrivingSpline::Deactivate() {
    _isDriving = false;
    if (DriveVehicle* vehicle = _vehicle.Get()) {
        vehicle->SetBeingDriven(false);
        if (auto* animations = vehicle->Animations()) animations->SetDriving(false);
    }
}

void DrivingSpline::ProgressDrive() {
    // At the last marker the index stays put, so repeated calls cannot run past the list.
    if (_currentStopIndex + 1 >= 0 && static_cast<size_t>(_currentStopIndex + 1) < _stops.size()) ++_currentStopIndex;
}

DrivingStarter* DrivingSpline::CurrentDrive() const {
    if (_currentStopIndex < 0 || static_cast<size_t>(_currentStopIndex) >= _stops.size()) return nullptr;
    return _stops[static_cast<size_t>(_currentStopIndex)].Get();
}

float DrivingSpline::GetPreviousStopProgress() const {
    const Engine::Spline* path = Path();
    const auto* stops = path != nullptr ? path->FindFloat4Data(StopsChannel) : nullptr;
    if (stops == nullptr || stops->Empty()) return 0.0f;
    const size_t last = stops->Count() - 1;
    // Before the first stop the first point is used, and past the end the last one.
    const size_t index = _currentStopIndex < 0 ? 0 : std::min(static_cast<size_t>(_currentStopIndex), last);
    return KnotDistance((*stops)[index].index);
}

void DrivingSpline::ApplyInput(glm::vec2 input) {
    const float deltaTime = Engine::Time::DeltaTime();
    DriveVehicle* vehicle = _vehicle.Get();
    if (input.x * input.x + input.y * input.y == 0.0f) {
        const float step = deltaTime * CenterPullStrength;
        // Without input the vehicle drifts back to the middle by one unit per second and snaps to
        // 0 within the last step, which prevents swinging around it. With 0.02 s frames, 0.05 goes
        // to 0.03, 0.01 and then 0.
        _offset = std::abs(_offset) <= step ? 0.0f : _offset - std::copysign(step, _offset);
        if (vehicle != nullptr) vehicle->UpdateSteer(0.0f);
        return;
    }
    // The offset is measured along cross(direction, up), which for direction +z and up +y is -x;
    // subtracting therefore moves a positive input towards +x. The corridor limit is applied
    // later, in EvalForCurrentProgress.
    _offset -= deltaTime * _horizontalSpeed * input.x * _accelerationMultiplier * _corneringSpeedMultiplier;
    if (vehicle != nullptr) vehicle->UpdateSteer(std::min(std::abs(input.x), 1.0f));
}

void DrivingSpline::ApplyLeanAnimation(float sideLean, float forwardLean) {
    DriveVehicle* vehicle = _vehicle.Get();
    auto* animations = vehicle != nullptr ? vehicle->Animations() : nullptr;
    if (animations == nullptr) return;
    animations->SetSideLean(sideLean);
    animations->SetForwardLean(forwardLean);
}

void DrivingSpline::Drive(float deltaTime) {
    if (!_isDriving) return;
    const float p = _progress;
    const float s = _progressStart;
    const float e = _nextStopProgress;
    float a = 1.0f;
    // Speeding up is tested first, so a leg no longer than the acceleration distance never slows
    // down. The factor starts at 0.1 rather than 0, as at 0 the vehicle would never leave. Halfway
    // through the stretch it is 0.55.
    if (p < s + _accelerationT) {
        const float t = _accelerationT > 0.0f ? std::clamp((p - s) / _accelerationT, 0.0f, 1.0f) : 0.0f;
        a = StartSpeedFactor + (1.0f - StartSpeedFactor) * t;
    } else if (p > e - _decelerationT) {
        // Mirrors the start, falling from 1 to 0.1 at the stop; staying above 0 is what lets the
        // vehicle actually arrive.
        const float t = _decelerationT > 0.0f ? std::clamp((p - (e - _decelerationT)) / _decelerationT, 0.0f, 1.0f) : 0.0f;
        a = 1.0f + (StartSpeedFactor - 1.0f) * t;
    }
    _accelerationMultiplier = a;
    // The cornering factor is the one from the last evaluation, so it trails the position by a
    // frame.
    const float v = _normalizedSpeed * a * _corneringSpeedMultiplier * (IsEngaged ? _engagedSpeedMultiplier : 1.0f);
    if (DriveVehicle* vehicle = _vehicle.Get()) vehicle->UpdateSpeed(_normalizedSpeed > 0.0f ? v / _normalizedSpeed : 0.0f);

    const float previous = _progress;
    _progress = _progress + v * deltaTime;
    // Runs before the stop tests, so a switch point passed in the same step as a stop is still
    // raised.
    CheckSwitchPoints(previous, _progress);
    // Both stop cases return before the vehicle is placed, leaving it at its last pose. The
    // driving flag stays set, so OnStop is raised again on later frames until Deactivate is
    // called.
    if (_progress > 1.0f) {
        _progress = 1.0f;
        OnStop.Raise();
        return;
    }
    if (_hasNextStop && _progress >= _nextStopProgress) {
        OnStop.Raise();
        return;
    }
    EvalForCurrentProgress();
}

void DrivingSpline::RefreshNextSwitchPointIndex() {
    const Engine::Spline* path = Path();
    const auto* switches = path != nullptr ? path->FindFloat4Data(SwitchPointsChannel) : nullptr;
    const int count = switches != nullptr ? static_cast<int>(switches->Count()) : 0;
    // An index equal to the count means no switch point lies ahead.
    _nextSwitchPointIndex = count;
    for (int i = 0; i < count; ++i)
        if (KnotDistance((*switches)[static_cast<size_t>(i)].index) > _progress) {
            _nextSwitchPointIndex = i;
            return;
        }
}

void DrivingSpline::CheckSwitchPoints(float previous, float current) {
    const int count = static_cast<int>(_switchPointsData.Count());
    while (_nextSwitchPointIndex < count) {
        const float q = KnotDistance(_switchPointsData[static_cast<size_t>(_nextSwitchPointIndex)].index);
        // A point fires when previous < q <= current, so one hit exactly is raised once: a step
        // from 0.29 to 0.30 raises a point at 0.30, and the step starting at 0.30 skips it. The
        // loop lets one long step raise several.
        if (previous >= q) {
            ++_nextSwitchPointIndex;
            continue;
        }
        if (current < q) return;
        // Advanced before the event, so a listener that causes another check does not meet the
        // same point again.
        ++_nextSwitchPointIndex;
        OnSwitchPointReached.Raise();
    }
}

void DrivingSpline::EvalForCurrentProgress() {
    const Engine::Spline* path = Path();
    if (path == nullptr) return;
    const float t = FiniteClamp01(_progress);
    glm::vec3 position, tangent, up;
    if (!path->Evaluate(t, position, tangent, up)) return;
    const glm::vec3 direction = NormalizedOrZero(tangent);
    const glm::vec3 ahead = NormalizedOrZero(path->EvaluateTangent(FiniteClamp01(_progress + _futureTangentTest)));
    const float angle = TurnAngle(direction, ahead);
    // A 20 degree turn ahead gives 0.725, and 40 degrees or more gives the floor of 0.45. Drive
    // and ApplyInput both use the result.
    _corneringSpeedMultiplier = 1.0f - CornerSlowdown * std::clamp(angle / CornerAngle, 0.0f, 1.0f);

    const auto* offsets = path->FindFloatData(OffsetsChannel);
    // The offsets channel is keyed by knot, so the distance has to be converted before the lookup.
    const float knot = path->ConvertNormalizedDistanceToIndex(t);
    const float maxOffset = std::max(offsets != nullptr ? offsets->Evaluate(knot, DefaultMaxOffset) : DefaultMaxOffset, 0.0f);
    // Steering is limited here, so a narrowing corridor also pushes the vehicle inwards without
    // any input.
    _offset = std::clamp(_offset, -maxOffset, maxOffset);

    DriveVehicle* vehicle = _vehicle.Get();
    if (vehicle == nullptr) return;
    const Engine::Transform& space = *GetTransform();
    const glm::vec3 local = position + _offset * glm::cross(direction, up);
    const glm::vec3 world = space.TransformPoint(local);
    vehicle->GetTransform()->SetPosition(world);
    // Placing the vehicle without driving leaves its rotation alone.
    if (_isDriving) RotateVehicle(world);
}

// Steers like a trailer: the heading runs from the remembered back point to the new position, and
// the back point is then set one vehicle length behind. The rear thus follows turns gradually. The
// caller must have checked the vehicle and already moved it to this position.
void DrivingSpline::RotateVehicle(const glm::vec3& position) {
    DriveVehicle* vehicle = _vehicle.Get();
    const glm::vec3 direction = NormalizedOrZero(position - _vehicleBackPointPosition);
    // Climbing gives a negative pitch: direction (0, 0.6, 0.8) yields about -37 degrees. Roll
    // stays 0.
    const float pitch = std::atan2(-direction.y, std::sqrt(direction.x * direction.x + direction.z * direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    Engine::Transform& transform = *vehicle->GetTransform();
    transform.SetRotation(Engine::Math::Euler(glm::vec3(glm::degrees(pitch), glm::degrees(yaw), 0.0f)));
    _vehicleBackPointPosition = transform.GetPosition() - transform.Forward() * vehicle->Length();
}

}  // namespace Tundralis::Gameplay
