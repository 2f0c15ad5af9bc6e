#pragma once

namespace Engine {
struct Bounds;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A spawned companion as the zones steer it (Companion implements it).
class ICompanionControl {
public:
    virtual ~ICompanionControl() = default;
    // The target of the go-to-rest-point state; reset clears it and leaves the bed.
    virtual void SetRestPoint(Engine::Transform* restPoint) = 0;
    virtual void ResetRestPoint() = 0;
    // The waiting-idle request; with `force` from any state.
    virtual void SetIdleWaiting(bool isIdleWaiting, bool force) = 0;
    // Force-quits the state machine's current state.
    virtual void ForceQuitCurrentState() = 0;
    // Whether the current state is the waiting-idle state.
    virtual bool IsWaitingIdle() const = 0;
    // The force-unstuck request: teleports it out of the cold zone or to the player.
    virtual void RequestForceUnstuck() = 0;
    // The world box of its main renderer; false without one.
    virtual bool MainRendererBounds(Engine::Bounds& box) const = 0;
};

}  // namespace Tundralis::Gameplay
