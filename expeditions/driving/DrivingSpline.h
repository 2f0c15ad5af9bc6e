#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/splines/SplineContainer.h"
#include "platform/splines/SplineData.h"
#include "spine/gameplay/IDrivingPath.h"

namespace Tundralis::Gameplay {

class DriveVehicle;
class DrivingStarter;

// Moves the expedition vehicle along its path from stop to stop: the speed
// profile of a leg, slowing in corners, the sideways corridor, stops and
// switch points. The path's knots are in this object's space.
class DrivingSpline : public Engine::Component, public Expeditions::IDrivingPath {
public:
    ENGINE_CLASS(DrivingSpline, Component)
    static constexpr float AccelerationDistance = 4.0f;
    static constexpr float DecelerationDistance = 2.0f;
    static constexpr float TurnTestDistance = 1.5f;
    static constexpr float CenterPullStrength = 1.0f;
    static constexpr float StartSpeedFactor = 0.1f;
    static constexpr float CornerAngle = 40.0f;
    static constexpr float CornerSlowdown = 0.55f;
    static constexpr float DefaultMaxOffset = 3.0f;
    static constexpr float MinKnotSpacing = 0.05f;
    static constexpr const char* StopsChannel = "stops";
    static constexpr const char* OffsetsChannel = "offsets";
    static constexpr const char* SwitchPointsChannel = "switchPoints";
    static inline const char* const NotEnoughPointsMessage = "[Expedition] Not enough points to create a spline";
    static inline const char* const NoPathMessage = "[Expedition] The driving path has no spline to place stops on";
    static inline const char* const NoStopDataMessage = "No stop data found in the spline.";
    static inline const char* const RefusedPathMessage =
        "[DrivingSpline] The path of '{0}' cannot be driven: {1} knots, length {2}";

    Engine::Event<> OnStop;
    Engine::Event<> OnSwitchPointReached;
    // The joystick is held; the driving model sets it each frame.
    bool IsEngaged = false;

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::SplineContainer& SplineContainer() { return _spline; }
    const Engine::SplineContainer& SplineContainer() const { return _spline; }
    DriveVehicle* GetVehicle() const { return _vehicle.Get(); }
    void SetVehicle(DriveVehicle* vehicle);
    Engine::Component* Vehicle() const override;
    const std::vector<Engine::Ref<DrivingStarter>>& Stops() const { return _stops; }
    void SetStops(std::vector<Engine::Ref<DrivingStarter>> stops) { _stops = std::move(stops); }
    // The driven spline of the container; null before a path is built.
    const Engine::Spline* Path() const { return _spline.Get(_splineIndex); }
    void SetSpeeds(float speed, float horizontalSpeed, float engagedSpeedMultiplier);

    bool IsDriving() const { return _isDriving; }
    std::int32_t CurrentStopIndex() const { return _currentStopIndex; }
    void SetCurrentStopIndex(std::int32_t index) { _currentStopIndex = index; }
    float Progress() const { return _progress; }
    float NextStopProgress() const { return _nextStopProgress; }
    bool HasNextStop() const { return _hasNextStop; }
    float Offset() const { return _offset; }
    float AccelerationMultiplier() const { return _accelerationMultiplier; }
    float CorneringSpeedMultiplier() const { return _corneringSpeedMultiplier; }
    int NextSwitchPointIndex() const { return _nextSwitchPointIndex; }

    // Replaces the path with one through `worldPoints` (a point within 0.05 of
    // the last kept one is dropped, and the stop, offset and switch-point
    // indexes move onto the kept knots), its three data channels and its
    // stop markers "STOP [k]", marker k driving to stop k + 1. False, logged,
    // with fewer than two points left.
    bool BuildPath(const std::vector<glm::vec3>& worldPoints, const std::vector<std::int32_t>& stopIndexes,
                   const std::vector<float>& offsets, const std::vector<float>& switchPointIndexes);

    // Places the vehicle at that progress (clamped to 0..1) without driving.
    void InitializeDrivingSpline(float progress);
    // Starts a leg; false, logged, on a path under two knots or of no length.
    bool Activate();
    void Deactivate();
    // Moves on to the next stop when a marker exists for it.
    void ProgressDrive();
    // The marker at the current stop; null past the list.
    DrivingStarter* CurrentDrive() const;
    // Normalised distance of the current stop's data point (clamped to the points; 0 without).
    float GetPreviousStopProgress() const;
    void ApplyInput(glm::vec2 input);
    void ApplyLeanAnimation(float sideLean, float forwardLean);
    // One frame of a leg; Update runs it with the frame time while driving.
    void Drive(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    float KnotDistance(float knotIndex) const;
    void RefreshNextSwitchPointIndex();
    void CheckSwitchPoints(float previous, float current);
    void EvalForCurrentProgress();
    void RotateVehicle(const glm::vec3& position);
    glm::vec3 BackPointPosition() const;

    Engine::SplineContainer _spline;
    Engine::Ref<DriveVehicle> _vehicle;
    float _speed = 5.0f;
    float _horizontalSpeed = 2.5f;
    float _engagedSpeedMultiplier = 1.2f;
    int _splineIndex = 0;
    std::vector<Engine::Ref<DrivingStarter>> _stops;
    // An authored path, built on creation (the expedition loader builds the rest).
    std::vector<glm::vec3> _splinePoints;
    std::vector<std::int32_t> _stopIndexes;
    std::vector<float> _offsets;
    std::vector<float> _switchPointIndexes;

    bool _isDriving = false;
    std::int32_t _currentStopIndex = 0;
    int _nextSwitchPointIndex = 0;
    float _progress = 0.0f;
    float _offset = 0.0f;
    float _normalizedSpeed = 0.0f;
    float _accelerationT = 0.0f;
    float _decelerationT = 0.0f;
    float _futureTangentTest = 0.0f;
    float _totalLength = 0.0f;
    float _progressStart = 0.0f;
    bool _hasNextStop = false;
    float _nextStopProgress = 1.0f;
    Engine::SplineDataPoint<glm::vec4> _stopAt;
    float _corneringSpeedMultiplier = 1.0f;
    float _accelerationMultiplier = 1.0f;
    glm::vec3 _vehicleBackPointPosition{0.0f};
    Engine::SplineData<glm::vec4> _stopsData;
    Engine::SplineData<glm::vec4> _switchPointsData;
    Engine::SplineData<float> _maxOffsetData;
};

}  // namespace Tundralis::Gameplay
