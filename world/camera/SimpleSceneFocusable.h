#pragma once

#include "crafting/ICameraFocusable.h"
#include "crafting/LocationArea.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// The plainest thing the camera can frame: its own transform, on the floor
// it is authored on (field "LocationArea": 0 or "MainFloor", 1 or
// "Basement"; MainFloor when missing).
class SimpleSceneFocusable : public Engine::Component, public ICameraFocusable {
public:
    ENGINE_CLASS(SimpleSceneFocusable, Component)

    Engine::Transform* FocusPoint() const override { return GetTransform(); }
    LocationArea GetLocationArea() const override { return _locationArea; }
    void SetLocationArea(LocationArea area) override { _locationArea = area; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    LocationArea _locationArea = LocationArea::MainFloor;
};

}  // namespace Tundralis::Gameplay
