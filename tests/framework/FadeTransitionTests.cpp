/*
 * Plays FadeTransition on a small model frame by frame and checks which materials its renderers
 * carry on the way. Play() puts transparent materials in place, brings alpha down to 0 by half the
 * duration, calls the callback there and has the regular materials back at the end; Stop() brings
 * them back early. Particle renderers take no part. The last test covers RenderFeatureHelper,
 * which switches a feature of the global RenderPipeline.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/animation/FadeTransition.h"
#include "framework/animation/RenderFeatureHelper.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "tests/support/TestHost.h"

namespace FadeTransitionTestsLocal {

using Brask::FadeTransition;

constexpr float kFrame = 0.02f;

// A model with a body renderer (two materials) and a particle system.
class FadeTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = Engine::GameObject::Create("Dog");
        body = Engine::GameObject::Create("Body", &model->GetTransform())->AddComponent<Engine::MeshRenderer>();
        body->SetSharedMaterials({std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "Fur"),
                                  std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "Eyes")});
        sparks = Engine::GameObject::Create("Sparks", &model->GetTransform())->AddComponent<Engine::ParticleSystemRenderer>();
        sparks->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("Particles")));
        // Shared pointers compare by address, so a later match with this list means the very same
        // materials are back, not equal copies.
        regular = body->GetSharedMaterials();
        fade = model->AddComponent<FadeTransition>();
    }

    // Reads whatever material the renderer carries now, so during a fade this is the alpha of the
    // transparent one and not of "Fur".
    float BodyAlpha() const { return body->GetSharedMaterial()->GetColor(FadeTransition::Color1()).a; }
    bool Transparent() const {
        return body->GetSharedMaterial()->GetShader() == Engine::Shader::Find(FadeTransition::TransparentShader);
    }

    Tests::TestHost host;
    Engine::GameObject* model = nullptr;
    Engine::MeshRenderer* body = nullptr;
    Engine::ParticleSystemRenderer* sparks = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> regular;
    FadeTransition* fade = nullptr;
    std::vector<std::string> calls;
};

TEST_F(FadeTransitionTest, HalfTheDurationFadesOutTheOtherHalfBackWithTheRegularMaterials) {
    const auto sparksMaterial = sparks->GetSharedMaterials();
    // The alpha goes into the text at the moment of the call, which proves that the callback runs
    // when the body is fully faded out.
    fade->Play(0.4f, [this] { calls.push_back("out " + std::to_string(BodyAlpha())); });
    host.StepFrames(5, kFrame);  // 0.1 s
    EXPECT_TRUE(Transparent());
    EXPECT_GT(BodyAlpha(), 0.0f);
    EXPECT_LT(BodyAlpha(), 1.0f);
    // Half of 0.4 s is 0.2 s, so 11 frames pass the middle by one frame, and 21 frames pass the
    // end by one. The spare frame keeps float rounding from deciding the result.
    host.StepFrames(6, kFrame);  // 0.22 s
    EXPECT_EQ(calls, std::vector<std::string>{"out " + std::to_string(0.0f)});
    host.StepFrames(10, kFrame);  // 0.42 s
    EXPECT_EQ(body->GetSharedMaterials(), regular);
    EXPECT_EQ(sparks->GetSharedMaterials(), sparksMaterial);
    EXPECT_EQ(fade->FadeRenderers().size(), 1u);
}

TEST_F(FadeTransitionTest, AReplayKeepsTheFirstCallbackUntilTheRenderersChange) {
    fade->Play(0.2f, [this] { calls.push_back("first"); });
    host.StepFrames(15, kFrame);
    fade->Play(0.2f, [this] { calls.push_back("second"); });
    host.StepFrames(15, kFrame);
    // The second Play() found the same renderers and kept the first callback. The collar added
    // next changes the set, which forces a rebuild and lets the third callback in.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
    Engine::GameObject::Create("Collar", &model->GetTransform())->AddComponent<Engine::MeshRenderer>();
    fade->Play(0.2f, [this] { calls.push_back("third"); });
    host.StepFrames(15, kFrame);
    EXPECT_EQ(calls.back(), "third");
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info, "Rebuild fade renderers."));
    EXPECT_EQ(fade->FadeRenderers().size(), 2u);
}

TEST_F(FadeTransitionTest, StopHalfWayRestoresTheMaterialsWithoutTheMidPointCallback) {
    fade->Stop();  // nothing running: nothing happens
    fade->Play(0.4f, [this] { calls.push_back("out"); });
    host.StepFrames(5, kFrame);
    fade->Stop();
    EXPECT_EQ(body->GetSharedMaterials(), regular);
    // Stopped at 0.1 s, before the middle at 0.2 s. Another 0.4 s would carry a fade that was
    // still running well past it.
    host.StepFrames(20, kFrame);
    EXPECT_TRUE(calls.empty());
}

TEST(RenderFeatureHelperTest, SwitchesTheFeatureAndReadsFalseWithoutIt) {
    Tests::TestHost host;
    // The pipeline is global, so features left by another test must go before the helper is asked
    // about a missing one.
    Engine::RenderPipeline::Reset();
    Brask::RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(true);
    EXPECT_FALSE(Brask::RenderFeatureHelper::IsCharacterVisibilityThroughObstaclesEnabled());
    // Added as active, so that the switch to false below is a visible change.
    Engine::RenderPipeline::AddFeature("CharacterBehind", true);
    Brask::RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(false);
    EXPECT_FALSE(Engine::RenderPipeline::FindFeature("CharacterBehind")->isActive);
    Brask::RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(true);
    EXPECT_TRUE(Brask::RenderFeatureHelper::IsCharacterVisibilityThroughObstaclesEnabled());
    Engine::RenderPipeline::Reset();
}

}  // namespace FadeTransitionTestsLocal
