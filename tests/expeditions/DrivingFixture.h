#pragma once

#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingSpline.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {

// A driving path with its vehicle in a fresh world. The default path runs
// straight along +z for 40 units, a knot a unit, with stops at knots 0 and 30.
class DrivingFixture : public ::testing::Test {
protected:
    DrivingFixture() {
        Engine::GameObject* vehicleObject = Engine::GameObject::Create("Vehicle");
        vehicle = vehicleObject->AddComponent<Tundralis::Gameplay::DriveVehicle>();
        spline = Engine::GameObject::Create("Path")->AddComponent<Tundralis::Gameplay::DrivingSpline>();
        spline->SetVehicle(vehicle);
    }

    static std::vector<glm::vec3> Straight(int units) {
        std::vector<glm::vec3> points;
        for (int i = 0; i <= units; ++i) points.emplace_back(0.0f, 0.0f, static_cast<float>(i));
        return points;
    }

    void BuildStraight(std::vector<float> switches = {}, std::vector<float> offsets = {}) {
        ASSERT_TRUE(spline->BuildPath(Straight(40), {0, 30}, offsets, switches));
    }

    // Sets the frame time the ride reads.
    static void Frame(float delta) { Engine::Time::BeginFrame(delta); }

    // Moves a fresh leg from progress 0 to `units` along the path in one step.
    void JumpFromStart(float units) {
        const float length = spline->SplineContainer().Get(0)->GetLength();
        const float firstSpeed = 5.0f / length * Tundralis::Gameplay::DrivingSpline::StartSpeedFactor;
        spline->Drive(units / length / firstSpeed);
        spline->Drive(0.0f);
    }

    Tests::TestHost host;
    Brask::BraskLogCapture brask;
    Tundralis::Gameplay::DriveVehicle* vehicle = nullptr;
    Tundralis::Gameplay::DrivingSpline* spline = nullptr;
};

}  // namespace ExpeditionsTests
