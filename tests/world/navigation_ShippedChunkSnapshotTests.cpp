/*
 * Loads a shipped road chunk's baked navigation tiles into a live navigation service and checks
 * that a path can be found on them. The service settings come from the shipped scene JSON, the
 * chunk from its template, and the path-find model loads the chunk's snapshot into the service's
 * graph. The service must be active and the chunk moved into place before the load starts, because
 * the queried points are world positions around the moved chunk.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/async/Task.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshSnapshot.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "world/navigation/PathFindModel.h"

namespace ShippedChunkSnapshotTestsLocal {

// E1's navigation service, as the scene authors it.
nlohmann::json StoryNavigationFields() {
    std::ifstream file(Tests::ShippedContentDir() / "scenes" / "E1_TheBeginning.json");
    // With exceptions off, a missing or malformed file yields a discarded value. That is not an
    // object, so the caller gets JSON null and its assertion stops the test.
    const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
    if (!scene.is_object()) return nullptr;
    for (const nlohmann::json& object : scene.value("objects", nlohmann::json::array()))
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.value("$type", "") == "Engine.NavigationService") return component.value("fields", nlohmann::json());
    return nullptr;
}

float Length(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    // Starting at 1 makes an empty or single-corner path measure 0. Corners (0,0,0), (3,0,0),
    // (3,0,4) give 3 + 4 = 7.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// The road chunk placed away from the origin in a scene whose navigation
// service has E1's settings and no tiles yet, as an expedition scene starts.
TEST(ShippedChunkSnapshot, TheRoadChunksBakedTilesLoadWhereTheChunkStandsAndLeadRoundItsSnowBank) {
    Engine::RegisterPlatformPhysicsTypes(Engine::TypeRegistry::Global());
    Engine::RegisterPlatformNavigationTypes(Engine::TypeRegistry::Global());
    Tundralis::SceneObjectsRegistry::Clear();
    Tests::TestHost host(Tests::ShippedContentDir());
    const nlohmann::json fields = StoryNavigationFields();
    ASSERT_TRUE(fields.is_object()) << "E1 has no navigation service";
    auto* navigation = Engine::GameObject::Create("Navigation");
    // Inactive while the component is added, so the service has read its fields before it is
    // activated.
    navigation->SetActive(false);
    auto* service = navigation->AddComponent<Engine::NavigationService>();
    Engine::FieldReader reader(&fields, nullptr, "Navigation");
    service->ReadFields(reader);
    navigation->SetActive(true);

    Engine::GameObject* chunk = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Expeditions/E1_RoadChunk"));
    ASSERT_NE(chunk, nullptr);
    chunk->GetTransform().SetPosition({200, 0, -60});
    const auto* snapshot = chunk->GetComponent<Engine::NavmeshSnapshot>();
    ASSERT_NE(snapshot, nullptr);
    ASSERT_NE(snapshot->Data(), nullptr);
    host.StepFrames(1);

    Tundralis::ScenesModel scenes{nullptr};
    Tundralis::Gameplay::PathFindModel model(scenes);
    ASSERT_TRUE(model.HasGraphSettingsTemplate());
    Engine::Task<void> load = model.LoadNavmeshFromNavmeshTemplateAsync(snapshot, nullptr);
    load.Start();
    host.StepFrames(3);
    ASSERT_TRUE(load.IsCompleted());
    // The streamed front() is evaluated only when the expectation fails, so it never runs on an
    // empty list.
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Error).empty()) << host.GetLog().Messages(Engine::LogLevel::Error).front();
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 9);

    // Either side of the snow bank (x -24..12 at the chunk's z 0): round its open end.
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(service->Graph()->FindPath({194, 0, -68}, {194, 0, -52}, corners));
    // The bank spans world x 176..212 at z -60, and the straight line between the points is only
    // 16 long. Either end is 18 away in x, so a detour takes about 2 * sqrt(18² + 8²) = 39, and 30
    // tells the two apart.
    EXPECT_GT(Length(corners), 30.0f);
    EXPECT_NEAR(corners.back().z, -52.0f, 0.5f);
    model.Dispose();
    Tundralis::SceneObjectsRegistry::Clear();
}

}  // namespace ShippedChunkSnapshotTestsLocal
