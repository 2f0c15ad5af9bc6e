#pragma once

#include "crafting/ICameraFocusable.h"
#include "crafting/LocationArea.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// A point that raises its event when called; a one-time point only once per
// scene life.
class TriggerPoint : public Engine::Component, public ICameraFocusable {
public:
    ENGINE_CLASS(TriggerPoint, Component)
    // Dropped by ClearEvent (chunk owners detach through it before reuse).
    Engine::Event<> TriggerEvent;
    // The scene's own listeners, run after TriggerEvent; ClearEvent keeps them.
    Engine::Event<> OnTriggered;

    void CallTrigger();
    void ClearEvent();

    bool OneTimeEvent() const { return oneTimeEvent; }
    void SetOneTimeEvent(bool value) { oneTimeEvent = value; }
    bool WasTriggered() const { return wasTriggered; }

    Engine::Transform* FocusPoint() const override { return GetTransform(); }
    LocationArea GetLocationArea() const override { return _locationArea; }
    void SetLocationArea(LocationArea area) override { _locationArea = area; }
    void SetArea(LocationArea area) override { _locationArea = area; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    bool oneTimeEvent = false;
    bool wasTriggered = false;

private:
    LocationArea _locationArea = LocationArea::MainFloor;
};

}  // namespace Tundralis::Gameplay
