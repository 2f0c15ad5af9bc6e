/*
 * Tests scene components that build meshes, find renderers in a volume, swap materials for a
 * light, or animate a transform. Mesh tests compare vertex and index counts with numbers worked
 * out from the outline or line. Components with settings to apply first are often added to an
 * inactive object, configured and then activated. Most animators are driven through Advance() with
 * chosen time steps, which gives exact positions without running frames; the paused-game test
 * steps the host instead, because it depends on the global time scale.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestHost.h"
#include "world/scene/ConstantFloat.h"
#include "world/scene/ConstantHover.h"
#include "world/scene/ConstantRotation.h"
#include "world/scene/ConstantRotationSine.h"
#include "world/scene/ConstantScale.h"
#include "world/scene/CustomLightRenderMarker.h"
#include "world/scene/CylinderMesh.h"
#include "world/scene/MeshGenerator.h"
#include "world/scene/RendererMarker.h"

namespace MeshesMarkersAndAnimatorsTestsLocal {

using namespace Tundralis::Gameplay;

// The height of 5 is deliberate: generated vertices must lie at 0 or at the lift, so the outline's
// own y must not come through.
const std::vector<glm::vec3> Square{{0, 5, 0}, {0, 5, 1}, {1, 5, 1}, {1, 5, 0}};  // clockwise by x dz

// A vertex count of 0 means that no mesh is expected at all. The triangle field counts triangles,
// not indices, hence the factor of 3 in the test.
struct PolygonCase {
    const char* name;
    std::vector<glm::vec3> points;
    float lift;
    size_t vertices;
    size_t triangles;
};

class Polygon : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Polygon, HasItsVerticesAndTriangles) {
    const auto mesh = MeshGenerator::GeneratePolygonMesh(GetParam().points, GetParam().lift);
    if (GetParam().vertices == 0) {
        EXPECT_EQ(mesh, nullptr);
        return;
    }
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Vertices().size(), GetParam().vertices);
    EXPECT_EQ(mesh->Triangles().size(), GetParam().triangles * 3);
    EXPECT_EQ(mesh->Normals().size(), GetParam().vertices);
    for (const glm::vec3& vertex : mesh->Vertices()) EXPECT_TRUE(vertex.y == 0.0f || vertex.y == GetParam().lift);
}

// Raising the square doubles its 4 vertices to 8 and adds two wall triangles for each of the 4
// edges to the 2 of its face, 10 in all. A lift of exactly 0.01 still counts as flat, and two
// points enclose no area, so the result is null.
INSTANTIATE_TEST_SUITE_P(Outlines, Polygon,
                         ::testing::Values(PolygonCase{"RaisedSquare", Square, 2.0f, 8, 8 + 2},
                                           PolygonCase{"FlatSquare", Square, 0.0f, 4, 2},
                                           PolygonCase{"LiftOfOneHundredthIsFlat", Square, 0.01f, 4, 2},
                                           PolygonCase{"TwoPointsMakeNothing", {{0, 0, 0}, {1, 0, 0}}, 1.0f, 0, 0}),
                         [](const ::testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

TEST(PolygonWinding, FollowsTheOutlinesTurn) {
    std::vector<glm::vec3> reversed(Square.rbegin(), Square.rend());
    EXPECT_TRUE(MeshGenerator::IsClockwise(Square));
    EXPECT_FALSE(MeshGenerator::IsClockwise(reversed));
    // An empty outline has no turn and reports false.
    EXPECT_FALSE(MeshGenerator::IsClockwise({}));
    const auto clockwise = MeshGenerator::GeneratePolygonMesh(Square, 0.0f);
    const auto counter = MeshGenerator::GeneratePolygonMesh(reversed, 0.0f);
    EXPECT_EQ(std::vector<std::uint32_t>(clockwise->Triangles().begin(), clockwise->Triangles().begin() + 3),
              (std::vector<std::uint32_t>{0, 1, 2}));
    // The reversed outline starts (1,0), (1,1), (0,1) in x and z, so taking its points in the
    // order 0, 2, 1 turns the same way as 0, 1, 2 does on the original.
    EXPECT_EQ(std::vector<std::uint32_t>(counter->Triangles().begin(), counter->Triangles().begin() + 3),
              (std::vector<std::uint32_t>{0, 2, 1}));
    // Both face up: the winding keeps the polygon's front the same.
    EXPECT_EQ(glm::sign(clockwise->Normals()[0].y), glm::sign(counter->Normals()[0].y));
    // The wall comes first in the index list. Edge 0-1 and its partners 4 and 5 at the other
    // height form a quad, split into (0,1,4) and (1,5,4).
    const auto raised = MeshGenerator::GeneratePolygonMesh(Square, 1.0f);
    EXPECT_EQ(std::vector<std::uint32_t>(raised->Triangles().begin(), raised->Triangles().begin() + 6),
              (std::vector<std::uint32_t>{0, 1, 4, 1, 5, 4}));
}

TEST(MeshGeneratorTest, FillsItsObjectOnceAndKeepsAMeshAlreadyThere) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("Floor");
    // Kept inactive until the points are set, so the generator does not become active with an
    // empty outline.
    object->SetActive(false);
    auto* generator = object->AddComponent<MeshGenerator>();
    generator->Points = Square;
    object->SetActive(true);
    auto* filter = object->GetComponent<Engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->GetSharedMesh(), nullptr);
    // Eight vertices show that the generator's default lift raises the square, as no lift is set
    // here. The test adds neither a filter nor a renderer, so both come from the generator.
    EXPECT_EQ(filter->GetSharedMesh()->Vertices().size(), 8u);
    EXPECT_NE(object->GetComponent<Engine::MeshRenderer>(), nullptr);
}

class CylinderFixture : public ::testing::Test {
protected:
    // Builds a cylinder along the given points with ring vertices around each ring. The line, the
    // filter and the ring size are in place before activation, and one frame is stepped so that
    // the mesh has been built when the caller reads it.
    CylinderMesh* Make(std::vector<glm::vec3> points, int ring) {
        auto* object = Engine::GameObject::Create("Rope");
        object->SetActive(false);
        object->AddComponent<Engine::LineRenderer>()->SetPositions(std::move(points));
        object->AddComponent<Engine::MeshFilter>();
        auto* cylinder = object->AddComponent<CylinderMesh>();
        cylinder->verticeCount = ring;
        object->SetActive(true);
        host.StepFrames(1);
        return cylinder;
    }
    Tests::TestHost host;
};

TEST_F(CylinderFixture, ThreePointsMakeTwoRingsAndATip) {
    CylinderMesh* cylinder = Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 4);
    const auto& mesh = cylinder->BuiltMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Vertices().size(), 2u * 4u + 1u);
    // The two rings are joined by 4 quads, making 8 triangles; 3 more bring the total to 11, or 33
    // indices.
    EXPECT_EQ(mesh->Triangles().size(), (1u * 4u * 2u + 3u) * 3u);
    // The full turn divided among 4 ring vertices: 360 / 4 = 90 degrees.
    EXPECT_FLOAT_EQ(cylinder->angle, 90.0f);
    // The first ring lies half the width (curve 1) around the first point.
    EXPECT_NEAR(glm::length(mesh->Vertices()[0]), 0.5f, 1e-5f);
    EXPECT_EQ(mesh->Vertices().back(), glm::vec3(2, 0, 0));
    host.StepFrames(2);
    EXPECT_EQ(mesh->Vertices().size(), 9u);  // rebuilt, not grown
}

// One cylinder has enough ring vertices but a single point, the other has two points but only 2
// ring vertices. Both keep a mesh object with no vertices. The first has run for 5 frames and the
// second for 4 by the time of the count, so two errors mean one per cylinder.
TEST_F(CylinderFixture, ALineTooShortOrTooFewRingVerticesBuildNothingAndLogOnce) {
    CylinderMesh* single = Make({{0, 0, 0}}, 8);
    CylinderMesh* flat = Make({{0, 0, 0}, {1, 0, 0}}, 2);
    host.StepFrames(3);
    EXPECT_TRUE(single->BuiltMesh()->Vertices().empty());
    EXPECT_TRUE(flat->BuiltMesh()->Vertices().empty());
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 2u);
}

class MarkerFixture : public ::testing::Test {
protected:
    // No mesh is assigned; the tests rely on bounds one unit wide, times the scale, centred on the
    // position.
    Engine::MeshRenderer* Renderer(const std::string& name, glm::vec3 position, float scale = 1.0f, int layer = 0) {
        auto* object = Engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(glm::vec3(scale));
        return object->AddComponent<Engine::MeshRenderer>();
    }
    // Returns an active marker centred on the origin: a box of side 4 or a sphere of radius 2. Its
    // shape and mask are set before activation. The tests create their renderers first and read
    // the result without stepping a frame.
    RendererMarker* Marker(bool box) {
        auto* object = Engine::GameObject::Create("Marker");
        object->SetActive(false);
        auto* marker = object->AddComponent<RendererMarker>();
        if (box)
            marker->SetBox({0, 0, 0}, {4, 4, 4});
        else
            marker->SetSphere({0, 0, 0}, 2.0f);
        // Mask 1 has only bit 0 set, so layer 0 is searched and a renderer on layer 3 is passed
        // over.
        marker->SetSearchMask(1);
        object->SetActive(true);
        return marker;
    }
    static std::vector<std::string> Names(const std::vector<Engine::MeshRenderer*>& renderers) {
        std::vector<std::string> names;
        for (const auto* renderer : renderers) names.push_back(renderer->GetGameObject()->GetName());
        return names;
    }
    Tests::TestHost host;
};

TEST_F(MarkerFixture, ASphereTakesBoundsCentresStrictlyInsideItsRadius) {
    Renderer("Inside", {1.9f, 0, 0});
    Renderer("OnTheRadius", {0, 0, 2.0f});
    // At scale 10 its bounds reach from x = -2 to 8 and cover the sphere's centre, yet only their
    // own centre at 3 counts.
    Renderer("LargeButCentredOutside", {3, 0, 0}, 10.0f);
    // Only 1 away from the centre, so nothing but its layer can keep it out.
    Renderer("OtherLayer", {0, 1, 0}, 1.0f, 3);
    EXPECT_EQ(Names(Marker(false)->Renderers()), (std::vector<std::string>{"Inside"}));
}

TEST_F(MarkerFixture, ABoxTakesEveryRendererThatTouchesIt) {
    Renderer("Touching", {2.5f, 0, 0});  // its bounds start at x = 2, the box's border
    // Its bounds start at 2.6 - 0.5 = 2.1, just past the border at 2.
    Renderer("Apart", {2.6f, 0, 0});
    Renderer("Centre", {0, 0, 0});
    RendererMarker* marker = Marker(true);
    // Results are expected in creation order, not by distance.
    EXPECT_EQ(Names(marker->Renderers()), (std::vector<std::string>{"Touching", "Centre"}));
    EXPECT_EQ(marker->LastBox().GetSize(), glm::vec3(4.0f));
}

TEST_F(MarkerFixture, TheLightMarkerCopiesEachSharedMaterialOnceAndSwapsBack) {
    auto shared = std::make_shared<Engine::Material>(nullptr, "Rock");
    Engine::MeshRenderer* a = Renderer("A", {0.5f, 0, 0});
    Engine::MeshRenderer* b = Renderer("B", {-0.5f, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    RendererMarker* marker = Marker(false);
    auto* light = marker->GetGameObject()->AddComponent<CustomLightRenderMarker>();
    // The values are set before the first frame, so the copy made there already carries the
    // strength of 0.8.
    light->SetLightValues({0, 2, 0}, Engine::Color::White(), 5.0f, 0.8f);
    host.StepFrames(1);  // starts with the light on
    // Two renderers with one material between them must give one original and one copy, not a pair
    // for each renderer.
    ASSERT_EQ(light->OriginalMaterials().size(), 1u);
    ASSERT_EQ(light->UpdatedMaterials().size(), 1u);
    // The shared material must not take the light's 0.8, or other users of it would be lit as
    // well.
    EXPECT_FLOAT_EQ(shared->GetFloat("_LightStrength"), -1.0f);
    const auto& copy = light->UpdatedMaterials()[0];
    EXPECT_FLOAT_EQ(copy->GetFloat("_LightStrength"), 0.8f);
    EXPECT_EQ(a->GetSharedMaterials()[0], copy);
    EXPECT_EQ(b->GetSharedMaterials()[0], copy);
    light->SetEnabled(false);
    EXPECT_EQ(a->GetSharedMaterials()[0], shared);
    EXPECT_FALSE(light->LightOn());
}

TEST(ConstantFloatTest, RisesByItsDeltaOverItsDurationAndComesBack) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("Buoy");
    object->GetTransform().SetLocalPosition({0, 1, 0});
    object->SetActive(false);
    auto* bob = object->AddComponent<ConstantFloat>();
    // The first value is the duration and the second the rise: y goes from 1 to 3 in one second.
    bob->Configure(1.0f, 2.0f);
    object->SetActive(true);
    // It starts going backward from 0, so the first frame only turns it round (to -0.25).
    bob->Advance(0.25f);
    EXPECT_FLOAT_EQ(object->GetTransform().GetLocalPosition().y, 1.0f);
    // Five steps of 0.25 lead from -0.25 to 1.0, the full duration. One step of the five only
    // makes up for the turn at the start.
    for (int i = 0; i < 5; ++i) bob->Advance(0.25f);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().y, 3.0f, 1e-5f);  // up by the delta after the duration
    for (int i = 0; i < 2; ++i) bob->Advance(0.25f);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().y, 2.0f, 1e-5f);
    for (int i = 0; i < 2; ++i) bob->Advance(0.25f);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().y, 1.0f, 1e-5f);  // back over the same time
    // Four steps are enough this time, because the way back ended at exactly 0 and not at -0.25.
    for (int i = 0; i < 4; ++i) bob->Advance(0.25f);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().y, 3.0f, 1e-5f);  // and again
}

TEST(SwingingAnimatorsTest, TheNetTurnFollowsTheSine) {
    Tests::TestHost host;
    auto* swing = Engine::GameObject::Create("Sign")->AddComponent<ConstantRotationSine>();
    swing->rotation = {0, 90, 0};
    swing->time = 2.0f;
    // Five steps make 0.5 s of the 2 s period, where the sine is 1 and the turn is the full 90
    // degrees.
    for (int i = 0; i < 5; ++i) swing->Advance(0.1f);  // a quarter period
    EXPECT_NEAR(Engine::Math::ToEuler(swing->GetTransform()->GetLocalRotation()).y, 90.0f, 0.01f);
    EXPECT_NEAR(swing->GetTimeNorm(), 0.25f, 1e-5f);
    for (int i = 0; i < 10; ++i) swing->Advance(0.1f);  // three quarters: the far side
    // At 1.5 s the sine is -1, and the turn of -90 degrees is read back as 270.
    EXPECT_NEAR(Engine::Math::ToEuler(swing->GetTransform()->GetLocalRotation()).y, 270.0f, 0.01f);

    auto* hover = Engine::GameObject::Create("Lamp")->AddComponent<ConstantHover>();
    hover->angles = {0, 0, 30};
    // The rate is in radians per second: after one second the sine of half pi is 1, which gives
    // the whole 30 degrees.
    hover->rate = {0, 0, glm::half_pi<float>()};
    hover->Advance(1.0f);
    EXPECT_NEAR(Engine::Math::ToEuler(hover->GetTransform()->GetLocalRotation()).z, 30.0f, 0.01f);
}

TEST(ConstantScaleTest, ALongStepLosesOnlyOnePeriod) {
    Tests::TestHost host;
    auto* scale = Engine::GameObject::Create("Pulse")->AddComponent<ConstantScale>();
    // The curve runs from 1 at time 0 to 2 at time 1, so half a second gives 1.5.
    scale->curve = Engine::AnimationCurve::Linear(0, 1, 1, 2);
    scale->Advance(0.5f);
    EXPECT_FLOAT_EQ(scale->GetTransform()->GetLocalScale().x, 1.5f);
    scale->Advance(2.0f);
    // The time reaches 0.5 + 2.0 = 2.5 and drops by one period of 1 to 1.5. A full wrap would
    // leave 0.5 and a scale of 1.5 instead of 2.
    EXPECT_FLOAT_EQ(scale->t, 1.5f);
    EXPECT_FLOAT_EQ(scale->GetTransform()->GetLocalScale().y, 2.0f);  // the curve held at its end
}

}  // namespace MeshesMarkersAndAnimatorsTestsLocal

namespace MeshesMarkersAndAnimatorsTestsLocal {

using namespace Tundralis::Gameplay;

// With no target set, the component turns its own object. Two half-second steps at 90 degrees per
// second add up to a quarter turn about y, which takes forward from +z to +x.
TEST(ConstantRotationTest, SpinsItsTargetAboutItsOwnAxesByDegreesPerSecond) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("Fan");
    auto* spin = object->AddComponent<ConstantRotation>();
    spin->rotation = {0.0f, 90.0f, 0.0f};
    spin->Advance(0.5f);
    spin->Advance(0.5f);
    const glm::vec3 forward = object->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST(ConstantRotationTest, TurnsAnAuthoredTargetAndNotItself) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("Axle");
    auto* wheel = Engine::GameObject::Create("Wheel");
    auto* spin = object->AddComponent<ConstantRotation>();
    // Half a turn points the wheel's forward to -z, while the axle that carries the component
    // keeps facing +z.
    spin->target = Engine::Ref<Engine::Transform>(&wheel->GetTransform());
    spin->rotation = {0.0f, 180.0f, 0.0f};
    spin->Advance(1.0f);
    EXPECT_NEAR(wheel->GetTransform().Forward().z, -1.0f, 1e-4f);
    EXPECT_NEAR(object->GetTransform().Forward().z, 1.0f, 1e-4f);
}

TEST(ConstantRotationTest, UnscaledKeepsTurningWhileTheGameIsPaused) {
    Tests::TestHost host;
    auto* scaled = Engine::GameObject::Create("Scaled");
    auto* unscaled = Engine::GameObject::Create("Unscaled");
    scaled->AddComponent<ConstantRotation>()->rotation = {0.0f, 90.0f, 0.0f};
    auto* real = unscaled->AddComponent<ConstantRotation>();
    real->rotation = {0.0f, 90.0f, 0.0f};
    real->useUnscaledDelta = true;
    Engine::Time::SetTimeScale(0.0f);
    // Ten frames of 0.1 s make one second of unscaled time, a quarter turn, while the scaled delta
    // stays 0.
    host.StepFrames(10, 0.1f);
    // The time scale is global, so it is set back to 1 before the test ends; otherwise later tests
    // would run with time stopped.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(scaled->GetTransform().Forward().z, 1.0f, 1e-4f);
    EXPECT_NEAR(unscaled->GetTransform().Forward().x, 1.0f, 1e-3f);
}

}  // namespace MeshesMarkersAndAnimatorsTestsLocal
