/*
 * Checks how a snowfall model drives particle systems through the scene component it is given.
 * Each test builds a model on the fixture's component, changes the multiplier or effect type, then
 * reads the result back from the emission settings of the systems. The fixture's two effect
 * mappings and one strength mapping are the shared starting state, so a test that needs another
 * setup edits them before it constructs the model.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestHost.h"
#include "world/temperature/AmbientSnowfall.h"
#include "world/temperature/AmbientSnowfallModel.h"

namespace AmbientSnowfallTestsLocal {

using Tundralis::Gameplay::AmbientSnowfall;
using Tundralis::Gameplay::AmbientSnowfallModel;
using Strength = AmbientSnowfall::SnowfallStrength;
using Vfx = AmbientSnowfall::SnowfallVfxType;

// A scene snowfall: a dynamic default system with one connected system, and
// a cold-zone system with its authored emission.
class AmbientSnowfallTest : public ::testing::Test {
protected:
    AmbientSnowfallTest() {
        auto* object = Engine::GameObject::Create("Snowfall");
        defaultMain = System("DefaultMain");
        defaultFlakes = System("DefaultFlakes");
        coldMain = System("ColdMain");
        // 33 differs from both the mapped rate 7 and the unmapped rate 10, so a computed rate
        // written here by mistake would show up.
        coldMain->Emission().rateOverTime = 33.0f;
        snowfall = object->AddComponent<AmbientSnowfall>();
        // The null beside the flakes makes each test with an active default effect also cover an
        // empty slot in the connected list. The final flag turns on dynamic emission, which lets
        // strength and multiplier set the rate.
        snowfall->VfxTypeMapping().push_back({Vfx::Default, defaultMain, {defaultFlakes, nullptr}, true});
        snowfall->VfxTypeMapping().push_back({Vfx::ColdZone, coldMain, {}, false});
        snowfall->StrengthMapping().push_back({Strength::Light, 7});
    }
    static Engine::ParticleSystem* System(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::ParticleSystem>();
    }

    // Members are constructed before the constructor body runs, so the host already exists when
    // the first game object is created.
    Tests::TestHost host;
    AmbientSnowfall* snowfall = nullptr;
    Engine::ParticleSystem* defaultMain = nullptr;
    Engine::ParticleSystem* defaultFlakes = nullptr;
    Engine::ParticleSystem* coldMain = nullptr;
};

struct EmissionCase {
    const char* name;
    Strength strength;
    float multiplier;
    int emission;
    bool running;
};

class SnowfallEmission : public AmbientSnowfallTest, public ::testing::WithParamInterface<EmissionCase> {};

// Light maps to 7, so a multiplier of 0.5 gives 3.5 and an emission of 3. Heavy has no mapping and
// uses 10, so 0.05 gives 0.5, which floors to 0 and switches emission off. Light at -2 would be
// -14 but must come out as 0.
TEST_P(SnowfallEmission, IsTheFloorOfTheMappedRateTimesTheMultiplierAndOffBelowOne) {
    const EmissionCase& c = GetParam();
    AmbientSnowfallModel model(snowfall, c.strength, "E1_TheBeginning");
    model.SetSnowfallMultiplier(c.multiplier);
    EXPECT_EQ(snowfall->LastAppliedEmission(), c.emission);
    // The rate is expected to be written even when emission is off, so the switched-off cases must
    // read 0 here.
    EXPECT_FLOAT_EQ(defaultMain->Emission().rateOverTime, static_cast<float>(c.emission));
    EXPECT_EQ(defaultMain->Emission().enabled, c.running);
    EXPECT_EQ(defaultFlakes->Emission().enabled, c.running) << "connected systems follow the main one";
    EXPECT_FALSE(coldMain->Emission().enabled) << "the other effect type stays off";
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Strengths, SnowfallEmission,
    ::testing::Values(EmissionCase{"UnmappedHeavyIsTenPerSecond", Strength::Heavy, 1.0f, 10, true},
                      EmissionCase{"MappedLightAtHalfIsFloored", Strength::Light, 0.5f, 3, true},
                      EmissionCase{"TinyMultiplierSwitchesOff", Strength::Heavy, 0.05f, 0, false},
                      EmissionCase{"NoneIsOff", Strength::None, 1.0f, 0, false},
                      EmissionCase{"NegativeMultiplierIsZero", Strength::Light, -2.0f, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmbientSnowfallTest, TheColdZoneTypeSwapsTheSystemsAndDefaultRestoresThem) {
    AmbientSnowfallModel model(snowfall, Strength::Medium, "E1_TheBeginning");
    model.SetSnowfallVFXType(Vfx::ColdZone);
    EXPECT_TRUE(coldMain->Emission().enabled);
    EXPECT_FLOAT_EQ(coldMain->Emission().rateOverTime, 33.0f) << "without dynamic emission the authored rate stays";
    EXPECT_FALSE(defaultMain->Emission().enabled);
    EXPECT_FALSE(defaultFlakes->Emission().enabled);
    model.SetSnowfallVFXType(Vfx::Default);
    EXPECT_TRUE(defaultMain->Emission().enabled);
    // Medium is unmapped and no multiplier was set, so the rate is the plain 10.
    EXPECT_FLOAT_EQ(defaultMain->Emission().rateOverTime, 10.0f);
    EXPECT_FALSE(coldMain->Emission().enabled);
}

TEST_F(AmbientSnowfallTest, WithoutAMappingForTheTypeEverySystemGoesOff) {
    // The cold-zone entry was pushed last, so this removes it and leaves only the default one.
    snowfall->VfxTypeMapping().pop_back();
    AmbientSnowfallModel model(snowfall, Strength::Medium, "E1_TheBeginning");
    model.SetSnowfallVFXType(Vfx::ColdZone);
    EXPECT_FALSE(defaultMain->Emission().enabled);
    EXPECT_FALSE(defaultFlakes->Emission().enabled);
    // Comparing addresses requires the lookup to return the stored entry itself, not a copy.
    EXPECT_EQ(snowfall->GetSnowfallVfx(Vfx::ColdZone), &snowfall->VfxTypeMapping().front())
        << "the lookup falls back to the first mapping";
}

TEST_F(AmbientSnowfallTest, ASceneWithoutSnowfallIsLoggedByNameAndTheModelStillRuns) {
    AmbientSnowfallModel model(nullptr, Strength::Light, "E2_TheRoad");
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "[AmbientSnowfallModel] No AmbientSnowfall component found in scene E2_TheRoad"));
    // With a null component both setters must still return normally, and the multiplier must be
    // kept in the model.
    model.SetSnowfallMultiplier(2.0f);
    model.SetSnowfallVFXType(Vfx::ColdZone);
    EXPECT_FLOAT_EQ(model.SnowfallMultiplier(), 2.0f);
}

}  // namespace AmbientSnowfallTestsLocal
