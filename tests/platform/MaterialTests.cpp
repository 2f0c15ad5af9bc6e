/*
 * Checks which state materials and property blocks share and which they copy, and how pipeline
 * features and debug lines are held. Tests that need content write it through a TestHost before
 * anything loads it. Two renderers can point at one loaded material until one asks for its own.
 * The pipeline and the debug lines are static state, so their tests clear it before and after use.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/render/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "tests/support/TestHost.h"

namespace MaterialTestsLocal {

TEST(MaterialTest, ARenderersOwnCopyLeavesTheSharedMaterialAlone) {
    Tests::TestHost host;
    host.WriteContent("materials/Coat.json",
                      R"({"shader": "Tundralis/Lit", "floats": {"_Alpha": 1}, "colors": {"_BaseColor": [1, 0, 0]},
                          "keywords": ["_USE_FAKE_LIGHT"]})");
    auto* first = Engine::GameObject::Create("A")->AddComponent<Engine::MeshRenderer>();
    auto* second = Engine::GameObject::Create("B")->AddComponent<Engine::MeshRenderer>();
    const auto shared = Engine::Material::Load("materials/Coat.json");
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
    EXPECT_EQ(shared->GetShader(), Engine::Shader::Find("Tundralis/Lit"));
    EXPECT_TRUE(shared->IsKeywordEnabled("_USE_FAKE_LIGHT"));
    // Three numbers are enough for a color: [1, 0, 0] comes back with an alpha of 1.
    EXPECT_EQ(shared->GetColor("_BaseColor"), Engine::Color(1, 0, 0, 1));

    // This call gives the first renderer its own material, so the writes below must not reach the
    // shared one, which the second renderer still reads with _Alpha at 1.
    Engine::Material* own = first->GetMaterial();
    ASSERT_NE(own, shared.get());
    own->SetFloat("_Alpha", 0.25f);
    own->DisableKeyword("_USE_FAKE_LIGHT");
    EXPECT_EQ(first->GetMaterial(), own);  // made once
    EXPECT_FLOAT_EQ(second->GetSharedMaterial()->GetFloat("_Alpha"), 1.0f);
    EXPECT_TRUE(second->GetSharedMaterial()->IsKeywordEnabled("_USE_FAKE_LIGHT"));
}

TEST(MaterialTest, PropertyBlocksAreCopiedInAndOut) {
    Tests::TestHost host;
    auto* renderer = Engine::GameObject::Create("A")->AddComponent<Engine::MeshRenderer>();
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    block.SetFloat("_OverlayRatio", 0.5f);
    // Filling a block that was read from the renderer changes nothing there, because the block is
    // no live view of it.
    EXPECT_FALSE(renderer->HasPropertyBlock());
    renderer->SetPropertyBlock(block);
    // Changed after the block was handed over: the renderer must still give back 0.5, not 0.9.
    block.SetFloat("_OverlayRatio", 0.9f);
    Engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_OverlayRatio"), 0.5f);
}

TEST(MaterialTest, ABadDocumentNamesItsFieldAndPathsStayInContent) {
    Tests::TestHost host;
    host.WriteContent("materials/Bad.json", R"({"colors": {"_BaseColor": [1, 0]}})");
    try {
        Engine::Material::Load("materials/Bad.json");
        // Reached only when the load throws nothing. FAIL also leaves the test, so the path check
        // below is then skipped.
        FAIL() << "accepted";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.File(), "materials/Bad.json");
        EXPECT_EQ(error.Field(), "colors._BaseColor");
    }
    EXPECT_THROW(Engine::Material::Load("../outside.json"), Engine::ContentError);
}

TEST(RenderPipelineTest, FeaturesComeFromTheContentsPipelineFile) {
    Tests::TestHost host;
    host.WriteContent("render/RenderPipeline.json", R"({"features": [{"name": "CharacterBehind", "active": true}]})");
    // The reset has to come after the file is written and before the first lookup, so that the
    // features are taken from this content.
    Engine::RenderPipeline::Reset();
    ASSERT_NE(Engine::RenderPipeline::FindFeature("CharacterBehind"), nullptr);
    EXPECT_TRUE(Engine::RenderPipeline::FindFeature("CharacterBehind")->isActive);
    EXPECT_EQ(Engine::RenderPipeline::FindFeature("Other"), nullptr);
    Engine::RenderPipeline::Reset();
}

TEST(DebugTest, LinesAreKeptUpToTheLimit) {
    Engine::Debug::ClearLines();
    // Ten lines more than the limit are drawn, with end.x running from 0 to MaxLines + 9.
    for (size_t i = 0; i < Engine::Debug::MaxLines + 10; ++i)
        Engine::Debug::DrawLine({0, 0, 0}, {static_cast<float>(i), 0, 0});
    EXPECT_LE(Engine::Debug::Lines().size(), Engine::Debug::MaxLines);
    // The newest line must survive, so room is made by dropping older lines and not by refusing
    // new ones.
    EXPECT_FLOAT_EQ(Engine::Debug::Lines().back().end.x, static_cast<float>(Engine::Debug::MaxLines + 9));
    Engine::Debug::ClearLines();
}

}  // namespace MaterialTestsLocal
