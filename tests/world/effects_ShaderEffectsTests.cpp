/*
 * Checks the material effects by stepping frames and reading the blend value and colour back from
 * the renderers' materials. ShaderBlink pulses the blend and ShaderFlash jumps it up and fades it,
 * both on materials the renderer holds, while ShaderConstantBlink schedules repeated blinks on the
 * ShaderBlink beside it. The tests cover the timing, the ownership of material copies and the
 * clean-up when an object dies. The last test goes through the camera, which starts blinks and
 * flashes on focused objects.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "player/destructibles/DestructibleObject.h"
#include "tests/support/TestHost.h"
#include "tests/world/camera_fixture.h"
#include "world/effects/HighlightGroup.h"
#include "world/effects/ShaderBlink.h"
#include "world/effects/ShaderConstantBlink.h"
#include "world/effects/ShaderFlash.h"

namespace ShaderEffectsTestsLocal {

using Tundralis::Gameplay::ShaderBlink;
using Tundralis::Gameplay::ShaderConstantBlink;
using Tundralis::Gameplay::ShaderFlash;

// Short against the effects: a 0.2 s flash spans 18 frames, so the sampled blend stays close to
// the curve.
constexpr float Frame = 1.0f / 90.0f;
constexpr const char* Blend = "_Color_Interpolation";

// An object whose renderer holds `materials` materials of the game's shader.
Engine::MeshRenderer* MakeRendered(const std::string& name, int materials = 1) {
    auto* object = Engine::GameObject::Create(name);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    std::vector<std::shared_ptr<Engine::Material>> shared;
    for (int i = 0; i < materials; ++i) {
        // Made inside the loop so that each slot has its own instance and a test can tell whether
        // an effect reached all of them.
        auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Tundralis/Lit"));
        // The blend starts at 0, so a value above it can only come from an effect.
        material->SetFloat(Blend, 0.0f);
        shared.push_back(material);
    }
    renderer->SetSharedMaterials(shared);
    return renderer;
}

// Asks the renderer on each call instead of keeping a material, so it also reads the right one
// after the materials were swapped.
float BlendOf(Engine::MeshRenderer* renderer, size_t index = 0) {
    return renderer->GetMaterials()[index]->GetFloat(Blend);
}

class ShaderEffectsTest : public ::testing::Test {
protected:
    // Rounds to the nearest whole frame: 0.3 s is 27 frames. The half guards against a quotient
    // slightly under the whole number.
    void Run(float seconds) { host.StepFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }
    Tests::TestHost host;
};

// The number passed to Blink counts legs of 0.3 s, not full pulses: four legs are up, down, up,
// down, 1.2 s in all. The samples fall at the first peak of 0.8 (0.3 s), the first return to 0
// (0.6 s), just before the end (1.15 s) and just after it (1.25 s).
TEST_F(ShaderEffectsTest, BlinkOfFourPulsesForOnePointTwoSecondsAndEndsAtZero) {
    Engine::MeshRenderer* renderer = MakeRendered("Crate", 2);
    auto* blink = renderer->GetGameObject()->AddComponent<ShaderBlink>();
    blink->Setup({renderer});
    int ended = 0;
    blink->BlinkEnded.Subscribe([&] { ++ended; });
    blink->Blink(4);
    Run(0.3f);
    EXPECT_NEAR(BlendOf(renderer, 1), 0.8f, 0.02f);
    EXPECT_EQ(renderer->GetMaterials()[0]->GetColor("_Color_To_Interpolate"), Engine::Color(1, 1, 1, 1));
    Run(0.3f);
    EXPECT_NEAR(BlendOf(renderer), 0.0f, 0.02f);
    Run(0.55f);
    EXPECT_TRUE(blink->IsBlinking());
    EXPECT_EQ(ended, 0);
    Run(0.1f);
    EXPECT_FALSE(blink->IsBlinking());
    // A listener that wants one call per blink has to allow for this: the crate has two materials.
    EXPECT_EQ(ended, 2);  // once per material
    EXPECT_FLOAT_EQ(BlendOf(renderer, 0), 0.0f);
    EXPECT_FLOAT_EQ(BlendOf(renderer, 1), 0.0f);
}

TEST_F(ShaderEffectsTest, KilledBlinkResetsItsMaterials) {
    Engine::MeshRenderer* renderer = MakeRendered("Crate");
    auto* blink = renderer->GetGameObject()->AddComponent<ShaderBlink>();
    blink->Setup({renderer});
    blink->Blink(3);
    Run(0.2f);
    // Without a blend clearly above 0 here, the final check would pass even if nothing had been
    // reset.
    ASSERT_GT(BlendOf(renderer), 0.1f);
    // Holding the pointer keeps the material alive after its renderer is gone, so its last value
    // can still be read.
    std::shared_ptr<Engine::Material> material = renderer->GetMaterials()[0];
    Engine::Destroy(renderer->GetGameObject());
    host.StepFrames(1, Frame);
    EXPECT_FLOAT_EQ(material->GetFloat(Blend), 0.0f);
}

TEST_F(ShaderEffectsTest, ABlinkAfterTheRendererGotNewMaterialsBlinksTheNewOnes) {
    Engine::MeshRenderer* renderer = MakeRendered("Crate");
    auto* blink = renderer->GetGameObject()->AddComponent<ShaderBlink>();
    blink->Setup({renderer});
    blink->Blink(2);
    // Two legs take 0.6 s, so the first blink is over and its materials are already cached when
    // the swap comes.
    Run(0.7f);
    ASSERT_FALSE(blink->IsBlinking());
    // A skin swap hands the renderer other materials between two blinks.
    Engine::MeshRenderer* skin = MakeRendered("Skin");
    renderer->SetSharedMaterials(skin->GetSharedMaterials());
    blink->Blink(2);
    Run(0.3f);
    EXPECT_NEAR(BlendOf(renderer), 0.8f, 0.02f);
    // One entry, not two: the new material replaces the cached one instead of being added to it.
    ASSERT_EQ(blink->CachedMaterials().size(), 1u);
    EXPECT_EQ(blink->CachedMaterials()[0], renderer->GetMaterials()[0]);
}

// The copies a blink or a flash works on are made as the scene wakes, not on
// the first blink or hit (a frame of play must not allocate them).
TEST_F(ShaderEffectsTest, AuthoredBlinksAndFlashesOwnTheirMaterialCopiesOnceAwake) {
    // The registry is global and outlives a test, so each type is registered only if an earlier
    // test has not done it.
    auto& types = Engine::TypeRegistry::Global();
    if (!types.Contains("Engine.MeshRenderer")) types.Register<Engine::MeshRenderer>("Engine.MeshRenderer");
    if (!types.Contains("Tundralis.Gameplay.ShaderBlink")) types.Register<ShaderBlink>("Tundralis.Gameplay.ShaderBlink");
    if (!types.Contains("Tundralis.Gameplay.ShaderFlash")) types.Register<ShaderFlash>("Tundralis.Gameplay.ShaderFlash");
    host.WriteContent("materials/Bark.json", R"({"shader": "Tundralis/Lit"})");
    // Pine lists the same material file twice on purpose: two slots of one source must still end
    // up as two separate copies.
    host.WriteContent("scenes/Grove.json", R"({"objects": [
      {"name": "Pine", "components": [
        {"$type": "Engine.MeshRenderer", "fields": {"materials": ["materials/Bark.json", "materials/Bark.json"]}},
        {"$type": "Tundralis.Gameplay.ShaderBlink", "fields": {"_renderers": ["Pine"]}}]},
      {"name": "Stump", "components": [
        {"$type": "Engine.MeshRenderer", "fields": {"materials": ["materials/Bark.json"]}},
        {"$type": "Tundralis.Gameplay.ShaderFlash", "fields": {"_renderers": ["Stump"]}}]}]})");
    host.GetRuntime().LoadScene("Grove");
    // The loaded material itself, against which the renderers' materials are compared to show that
    // they are copies.
    const std::shared_ptr<Engine::Material> shared = Engine::Material::Load("materials/Bark.json");
    auto* pine = host.GetRuntime().FindObjectsOfType<ShaderBlink>().front();
    const auto& pineMaterials = pine->GetGameObject()->GetComponent<Engine::MeshRenderer>()->GetSharedMaterials();
    ASSERT_EQ(pineMaterials.size(), 2u);
    EXPECT_NE(pineMaterials[0], shared);
    EXPECT_NE(pineMaterials[0], pineMaterials[1]);
    // The component must animate exactly the copies the renderer draws; a second set of copies
    // would blink unseen.
    EXPECT_EQ(pine->CachedMaterials(), pineMaterials);
    auto* stump = host.GetRuntime().FindObjectsOfType<ShaderFlash>().front();
    const auto& stumpMaterials = stump->GetGameObject()->GetComponent<Engine::MeshRenderer>()->GetSharedMaterials();
    ASSERT_EQ(stumpMaterials.size(), 1u);
    EXPECT_NE(stumpMaterials[0], shared);
    EXPECT_EQ(stump->CachedMaterials(), stumpMaterials);
}

TEST_F(ShaderEffectsTest, FlashJumpsToPointNineAndFadesOutInPointTwoSeconds) {
    Engine::MeshRenderer* renderer = MakeRendered("Enemy");
    auto* flash = renderer->GetGameObject()->AddComponent<ShaderFlash>();
    flash->Setup({renderer});
    flash->Flash(Engine::Color(1, 0, 0, 1));
    // A tiny step applies the flash while using up only 0.0001 of its 0.2 s, so the starting value
    // can be read almost unfaded.
    host.StepFrames(1, 0.0001f);
    EXPECT_NEAR(BlendOf(renderer), 0.9f, 0.01f);
    EXPECT_EQ(renderer->GetMaterials()[0]->GetColor("_Color_To_Interpolate"), Engine::Color(1, 0, 0, 1));
    Run(0.1f);
    const float midway = BlendOf(renderer);
    // Wide bounds: the flash must be fading at half time, but the shape of the fade is left open.
    EXPECT_GT(midway, 0.05f);
    EXPECT_LT(midway, 0.85f);

    // A second flash restarts from 0.9 with its own colour.
    flash->Flash(Engine::Color(0, 0, 1, 1));
    host.StepFrames(1, 0.0001f);
    EXPECT_NEAR(BlendOf(renderer), 0.9f, 0.01f);
    EXPECT_EQ(renderer->GetMaterials()[0]->GetColor("_Color_To_Interpolate"), Engine::Color(0, 0, 1, 1));
    // 19 frames, about 0.211 s, just past the fade counted from the second flash.
    Run(0.21f);
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_FLOAT_EQ(BlendOf(renderer), 0.0f);
}

TEST_F(ShaderEffectsTest, InterpolationKeywordIsSwitchedOnOnlyWhereTheShaderHasIt) {
    Engine::Shader::DeclareLocalKeyword("Tundralis/Blended", "_USE_COLOR_INTERPOLATION");
    Engine::Material blended(Engine::Shader::Find("Tundralis/Blended"));
    blended.SetFloat(Blend, 0.0f);
    blended.SetFloat("_UseColorInterpolation", 0.0f);
    // Has the blend property, but its shader declares no such keyword, so there is nothing to
    // switch on.
    Engine::Material plain(Engine::Shader::Find("Tundralis/Plain"));
    plain.SetFloat(Blend, 0.0f);
    // The reverse case: the shader declares the keyword, but this material was never given the
    // blend value, so the keyword must stay off.
    Engine::Material unrelated(Engine::Shader::Find("Tundralis/Blended"));
    ShaderFlash::EnsureInterpKeyword(&blended);
    ShaderFlash::EnsureInterpKeyword(&plain);
    ShaderFlash::EnsureInterpKeyword(&unrelated);
    EXPECT_TRUE(blended.IsKeywordEnabled("_USE_COLOR_INTERPOLATION"));
    EXPECT_FLOAT_EQ(blended.GetFloat("_UseColorInterpolation"), 1.0f);
    EXPECT_FALSE(plain.IsKeywordEnabled("_USE_COLOR_INTERPOLATION"));
    EXPECT_FALSE(unrelated.IsKeywordEnabled("_USE_COLOR_INTERPOLATION"));
}

class ConstantBlinkTest : public ShaderEffectsTest {
protected:
    ConstantBlinkTest() {
        renderer = MakeRendered("Log");
        Engine::GameObject* object = renderer->GetGameObject();
        // The object is inactive while it is assembled, so ShaderConstantBlink wakes only once the
        // blink has its renderer and the destructible is in place. Activating it earlier would let
        // it start on a half-built object.
        object->SetActive(false);
        blink = object->AddComponent<ShaderBlink>();
        blink->Setup({renderer});
        destructible = object->AddComponent<Tundralis::Gameplay::DestructibleObject>();
        constant = object->AddComponent<ShaderConstantBlink>();
        object->SetActive(true);
    }
    Engine::MeshRenderer* renderer = nullptr;
    ShaderBlink* blink = nullptr;
    Tundralis::Gameplay::DestructibleObject* destructible = nullptr;
    ShaderConstantBlink* constant = nullptr;
};

// The pause is counted from the end of a blink. About 1.25 s in, the first one is over and the
// next is due near 2.25 s, so the samples at about 2.15 s and 2.35 s lie on either side of it.
TEST_F(ConstantBlinkTest, BlinksAgainOneSecondAfterEachBlink) {
    EXPECT_TRUE(blink->IsBlinking());
    Run(1.25f);
    EXPECT_FALSE(blink->IsBlinking());
    // NextBlinkTime is a point on the scaled clock, not a remaining delay, hence the subtraction.
    EXPECT_NEAR(constant->NextBlinkTime() - Engine::Time::ScaledTime(), 1.0f, 0.1f);
    Run(0.9f);
    EXPECT_FALSE(blink->IsBlinking());
    Run(0.2f);
    EXPECT_TRUE(blink->IsBlinking());
}

// The hit comes 0.5 s in, during the first blink. The samples are then 1.0, 2.8 and 3.1 s after
// the hit, so the blink may start only between the last two.
TEST_F(ConstantBlinkTest, DamageWaitsThreeSecondsAndDestructionStopsIt) {
    Run(0.5f);
    destructible->DamageReceived.Raise();
    const float hitAt = Engine::Time::ScaledTime();
    Run(1.0f);
    EXPECT_FALSE(blink->IsBlinking());  // the running blink played out, no cooldown blink
    Run(1.8f);
    EXPECT_FALSE(blink->IsBlinking());
    Run(0.3f);
    EXPECT_TRUE(blink->IsBlinking());
    // Shows that the wait runs from the hit itself, not from the end of the blink it interrupted.
    EXPECT_GE(Engine::Time::ScaledTime() - hitAt, 3.0f);

    destructible->Destroyed.Raise(destructible);
    // Longer than a blink plus either delay, 1 s or 3 s, so a blink still scheduled would have
    // begun by now.
    Run(6.0f);
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_EQ(constant->NextBlinkTime(), ShaderConstantBlink::NotScheduled);
}

// ---- the camera's blink of a reached target ----

TEST(ReachedTargetBlinkTest, TheFocusedObjectBlinksUnlessAConstantBlinkIsOnIt) {
    CameraTests::CameraFixture f;
    Engine::MeshRenderer* crate = MakeRendered("Crate");
    crate->GetTransform()->SetPosition({5, 0, 0});
    auto* crateBlink = crate->GetGameObject()->AddComponent<ShaderBlink>();
    crateBlink->Setup({crate});
    auto* target = crate->GetGameObject()->AddComponent<Tundralis::Gameplay::TriggerPoint>();
    Engine::MeshRenderer* enemy = MakeRendered("Enemy");
    auto* enemyFlash = enemy->GetGameObject()->AddComponent<ShaderFlash>();
    enemyFlash->Setup({enemy});
    auto* second = enemy->GetGameObject()->AddComponent<Tundralis::Gameplay::TriggerPoint>();

    f.model->FocusObject(CameraTests::CameraFixture::List({target, second}), false, false);
    f.RunUntil("Reached Crate");
    EXPECT_TRUE(crateBlink->IsBlinking());
    EXPECT_TRUE(enemyFlash->IsFlashing());
    f.RunUntil("UnFocus");

    // The first target's constant blink suppresses every blink of the focus.
    crate->GetGameObject()->AddComponent<ShaderConstantBlink>();
    // Lets the blink that the new component starts on the crate play out, so that the second focus
    // begins with the crate at rest.
    f.Run(1.3f);
    ASSERT_FALSE(crateBlink->IsBlinking());
    f.model->FocusObject(CameraTests::CameraFixture::List({target, second}), false, false);
    f.RunUntil("Reached Crate");
    // Only the enemy is checked, since the crate's ShaderBlink can now also be started by its own
    // constant blink.
    EXPECT_FALSE(enemyFlash->IsFlashing());
}

}  // namespace ShaderEffectsTestsLocal
