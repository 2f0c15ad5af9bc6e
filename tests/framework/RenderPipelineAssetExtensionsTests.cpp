/*
 * Checks finding and switching renderer features in a RenderPipelineAsset by class and name. The
 * search covers all renderer data of the asset and accepts a feature only if both its kind and its
 * exact name match. The fixture builds an asset in memory full of near misses, while the last test
 * lets RenderPipeline read one from JSON, good and bad.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/animation/RenderPipelineAssetExtensions.h"
#include "platform/render/RenderPipeline.h"
#include "tests/support/TestHost.h"

namespace RenderPipelineAssetExtensionsTestsLocal {

using Brask::RenderPipelineAssetExtensions;
using Engine::FullScreenPassFeature;
using Engine::RenderObjectsFeature;

// T fixes the dynamic type that the lookups select by; the caller gets the base pointer that the
// feature list stores.
template <typename T>
std::unique_ptr<Engine::RendererFeature> Feature(const std::string& name, bool active) {
    auto feature = std::make_unique<T>();
    feature->name = name;
    feature->isActive = active;
    return feature;
}

// Two renderers: the first holds a full-screen "Outline" and a render-objects
// "characterbehind"; the second the render-objects "CharacterBehind" and "Outline".
class RenderPipelineAssetExtensionsTest : public ::testing::Test {
protected:
    // Only the second renderer's "Outline" starts active, so the flag alone tells which of the two
    // features of that name was found.
    RenderPipelineAssetExtensionsTest() {
        auto& list = asset.EditRendererDataList();
        list.emplace_back();
        list.back().name = "Forward";
        list.back().rendererFeatures.push_back(Feature<FullScreenPassFeature>("Outline", false));
        list.back().rendererFeatures.push_back(Feature<RenderObjectsFeature>("characterbehind", false));
        list.emplace_back();
        list.back().name = "Mobile";
        list.back().rendererFeatures.push_back(Feature<RenderObjectsFeature>("CharacterBehind", false));
        list.back().rendererFeatures.push_back(Feature<RenderObjectsFeature>("Outline", true));
    }
    // The asset keeps ownership. The list is dereferenced unchecked, so this is for tests that
    // still have renderer data.
    Engine::RendererFeature* At(size_t data, size_t feature) {
        return (*asset.RendererDataList())[data].rendererFeatures[feature].get();
    }
    Engine::RenderPipelineAsset asset;
};

TEST_F(RenderPipelineAssetExtensionsTest, TheNameMustMatchExactlyAcrossRendererData) {
    Engine::RendererFeature* found =
        RenderPipelineAssetExtensions::EnableRenderFeature<RenderObjectsFeature>(&asset, "CharacterBehind", true);
    EXPECT_EQ(found, At(1, 0)) << "the lower-case one on the first renderer is another name";
    EXPECT_TRUE(At(1, 0)->isActive);
    EXPECT_FALSE(At(0, 1)->isActive);
}

TEST_F(RenderPipelineAssetExtensionsTest, OnlyFeaturesOfTheRequestedKindMatch) {
    EXPECT_TRUE(RenderPipelineAssetExtensions::IsRenderFeatureActive<RenderObjectsFeature>(&asset, "Outline"))
        << "the full-screen Outline comes first but is another kind";
    EXPECT_FALSE(RenderPipelineAssetExtensions::IsRenderFeatureActive<FullScreenPassFeature>(&asset, "Outline"));
    // "CharacterBehind" exists only as a render-objects feature, so asking for a full-screen one
    // of that name finds nothing.
    EXPECT_EQ(RenderPipelineAssetExtensions::EnableRenderFeature<FullScreenPassFeature>(&asset, "CharacterBehind", true),
              nullptr);
}

TEST_F(RenderPipelineAssetExtensionsTest, AnAssetWithoutRendererDataFindsNothing) {
    asset.ClearRendererDataList();
    EXPECT_EQ(RenderPipelineAssetExtensions::EnableRenderFeature<RenderObjectsFeature>(&asset, "Outline", true), nullptr);
    EXPECT_FALSE(RenderPipelineAssetExtensions::IsRenderFeatureActive<RenderObjectsFeature>(&asset, "Outline"));
    // A null asset is a valid argument and reads as not active.
    EXPECT_FALSE(RenderPipelineAssetExtensions::IsRenderFeatureActive<RenderObjectsFeature>(nullptr, "Outline"));
}

TEST(RenderPipelineFile, ReadsRendererDataWithFeatureKindsAndRefusesUnknownKinds) {
    Tests::TestHost host;
    // The second feature leaves out "active" and is expected to be active below, so that is the
    // default.
    host.WriteContent("render/RenderPipeline.json", R"({"rendererData": [
        {"name": "Forward", "features": [{"type": "FullScreenPass", "name": "Vignette", "active": false},
                                          {"type": "RenderObjects", "name": "CharacterBehind"}]}]})");
    // Drops the asset held so far, so that CurrentAsset() reads the file just written; the file
    // must therefore come first.
    Engine::RenderPipeline::Reset();
    auto* asset = &Engine::RenderPipeline::CurrentAsset();
    EXPECT_TRUE(RenderPipelineAssetExtensions::IsRenderFeatureActive<RenderObjectsFeature>(asset, "CharacterBehind"));
    EXPECT_NE(dynamic_cast<FullScreenPassFeature*>(Engine::RenderPipeline::FindFeature("Vignette")), nullptr);
    host.WriteContent("render/RenderPipeline.json",
                      R"({"rendererData": [{"features": [{"type": "Bloom", "name": "Glow"}]}]})");
    Engine::RenderPipeline::Reset();
    // One unknown kind costs the asset its whole renderer data, not just the feature concerned,
    // and the error names the kind.
    EXPECT_EQ(Engine::RenderPipeline::CurrentAsset().RendererDataList(), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "unknown renderer feature type 'Bloom'"));
    // Keeps the asset read from this test's content from reaching later tests.
    Engine::RenderPipeline::Reset();
}

}  // namespace RenderPipelineAssetExtensionsTestsLocal
