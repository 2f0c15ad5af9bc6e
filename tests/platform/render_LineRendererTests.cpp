/*
 * Loads a LineRenderer from a JSON template through the runtime and checks that its material,
 * colours, loop flag, space, points and width arrive, then compares with the defaults of one added
 * in code.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "tests/support/TestHost.h"

namespace LineRendererTestsLocal {

// A line renderer is a renderer: its material, colours and loop come from content with its points.
TEST(LineRendererTest, ReadsItsMaterialColoursLoopAndPointsFromContent) {
    Tests::TestHost host;
    // The types must be registered before the template is instantiated, since its "$type" names
    // Engine.LineRenderer.
    Engine::RegisterPlatformRenderTypes(Engine::TypeRegistry::Global());
    // The template refers to this material by its path, so both files are in place before anything
    // is loaded.
    host.WriteContent("materials/Ring.json", R"({"shader": "Tundralis/Unlit", "colors": {"_BaseColor": [1, 1, 1, 0]}})");
    host.WriteContent("templates/Ring.json", R"({"name": "Ring", "components": [{"$type": "Engine.LineRenderer", "fields": {
        "materials": ["materials/Ring.json"], "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0.5], "loop": true,
        "useWorldSpace": false, "positions": [0, 0, 0, 1, 0, 0], "widthMultiplier": 0.2}}]})");
    Engine::Runtime& runtime = host.GetRuntime();
    Engine::GameObject* ring = runtime.Instantiate(runtime.LoadTemplate("Ring"));
    auto* line = ring->GetComponent<Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->GetSharedMaterial(), nullptr);
    EXPECT_EQ(line->GetSharedMaterial()->GetColor("_BaseColor"), Engine::Color(1, 1, 1, 0));
    EXPECT_EQ(line->GetStartColor(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(line->GetEndColor(), Engine::Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(line->GetLoop());
    EXPECT_FALSE(line->UseWorldSpace());
    // Positions are a flat list of x, y, z triples: six numbers make two points, (0,0,0) and
    // (1,0,0).
    EXPECT_EQ(line->GetPositionCount(), 2);
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 0.2f);

    // Left out, a line is white end to end and open.
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<Engine::LineRenderer>();
    EXPECT_EQ(plain->GetStartColor(), Engine::Color::White());
    EXPECT_FALSE(plain->GetLoop());
}

}  // namespace LineRendererTestsLocal
