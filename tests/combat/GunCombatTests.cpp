/*
 * Checks how much damage a gun's shot deals and which targets it reaches, for plain guns and for
 * shotguns. The guns come from the factory, built from settings whose damage table the test fills
 * in; GunCombat then either works out the damage of one shot or fills the fixture's `targets`
 * list. Damage also depends on a multiplier in the live remote configuration, so tests that change
 * it rely on the base fixture to undo the change. The shotgun tests place targets by angle and
 * distance and compare the names hit, in order.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/player/GunCombat.h"
#include "framework/PellumoConfig.h"
#include "items/Rarity.h"
#include "items/catalogue/RifleSettings.h"
#include "items/catalogue/ShotgunSettings.h"
#include "items/inventory/GunFactory.h"
#include "items/inventory/Rifle.h"
#include "items/inventory/Shotgun.h"
#include "spine/settings/remote/CombatRemoteSettings.h"
#include "tests/combat/CombatTargetFixture.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace GunCombatTestsLocal {

using Tundralis::Gameplay::GunDamage;
using Tundralis::Gameplay::GunDamageTypeValuePair;
using Tundralis::Gameplay::Enemies::DamagedTargets;
using Tundralis::Gameplay::Enemies::GunCombat;

// Puts the live remote configuration back after each test.
class GunTest : public ::testing::Test {
protected:
    GunTest() : _saved(Brask::PellumoConfig::remoteConfig()) {}
    // The copy was taken in the constructor, before the test body could write to the
    // configuration, and the destructor runs even when an ASSERT ends the body early. Tests that
    // expect 10 damage without calling SetMultiplier depend on no earlier multiplier being left
    // behind.
    ~GunTest() override { Brask::PellumoConfig::remoteConfig() = _saved; }

    static void SetMultiplier(float value) { Brask::PellumoConfig::remoteConfig().gunDamageMultiplier = value; }

    // Templated so that the factory receives the settings under their concrete class, not as the
    // base GunSettings.
    template <typename Settings>
    std::unique_ptr<Tundralis::Gun> MakeGun(Settings& settings, float damage) {
        // Gives the table a single Default row, which is the row the damage calculation looks for;
        // without it a shot deals 0 and logs an error.
        settings.SetDamage({GunDamageTypeValuePair{GunDamage::Default, damage}});
        return Tundralis::GunFactory::CreateGunFromSettings("gun-guid", Tundralis::Rarity::Common, settings, &remote, 0,
                                                            0, false);
    }

    Tests::TestHost host;
    Tundralis::CombatRemoteSettings remote;
    DamagedTargets targets;

private:
    Brask::RemoteGameConfig _saved;
};

struct RoundingCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    float damage;
    float multiplier;
    float dealt;
};

class GunDamageRounding : public GunTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(GunDamageRounding, RoundsTheMultipliedDamageHalfToEven) {
    SetMultiplier(GetParam().multiplier);
    Tundralis::GunSettings settings;
    // Two different forces, so that swapping knockback and death blow would fail the checks below.
    settings.SetForces(3.0f, 7.0f);
    auto gun = MakeGun(settings, GetParam().damage);
    const CombatDamage damage = GunCombat::CreateCombatDamage(*gun, nullptr, nullptr);
    EXPECT_EQ(damage.Value, GetParam().dealt);
    EXPECT_FALSE(damage.IsCrit);
    EXPECT_EQ(damage.KnockbackForce, 3.0f);
    EXPECT_EQ(damage.DeathBlowForce, 7.0f);
}

// The first three products are exact halves that float can hold: 12.5 goes down to 12, 13.5 up to
// 14 and 7.5 up to 8, each to the even neighbour. Only the 12.5 row tells this apart from rounding
// halves away from zero, which would give 13.
INSTANTIATE_TEST_SUITE_P(Guns, GunDamageRounding,
                         ::testing::Values(RoundingCase{"TenTimesOneAndAQuarterIsTwelve", 10.0f, 1.25f, 12.0f},
                                           RoundingCase{"TwentySevenHalvedIsFourteen", 27.0f, 0.5f, 14.0f},
                                           RoundingCase{"FifteenHalvedIsEight", 15.0f, 0.5f, 8.0f},
                                           RoundingCase{"AFractionRoundsToTheNearest", 10.4f, 1.0f, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One gun fires both shots, so the multiplier has to be read when the damage is created; a value
// stored in the gun at creation would give the same result twice.
TEST_F(GunTest, TheNextShotUsesAChangedRemoteMultiplier) {
    Tundralis::GunSettings settings;
    auto gun = MakeGun(settings, 10.0f);
    SetMultiplier(1.0f);
    EXPECT_EQ(GunCombat::CreateCombatDamage(*gun, nullptr, nullptr).Value, 10.0f);
    SetMultiplier(3.0f);
    EXPECT_EQ(GunCombat::CreateCombatDamage(*gun, nullptr, nullptr).Value, 30.0f);
}

TEST_F(GunTest, ATableWithoutADefaultRowLogsOnEveryShotAndDealsNothing) {
    Tundralis::GunSettings settings;
    // Calls the factory directly because MakeGun would add the Default row this test needs to be
    // absent.
    auto gun = Tundralis::GunFactory::CreateGunFromSettings("g", Tundralis::Rarity::Common, settings, &remote, 0, 0,
                                                            false);
    EXPECT_EQ(GunCombat::CreateCombatDamage(*gun, nullptr, nullptr).Value, 0.0f);
    EXPECT_EQ(GunCombat::CreateCombatDamage(*gun, nullptr, nullptr).Value, 0.0f);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
              std::vector<std::string>(2, "Damage value for type Default not found in settings."));
}

TEST_F(GunTest, TheFactoryPicksTheGunClassFromTheSettingsClass) {
    Tundralis::RifleSettings rifleSettings;
    // The burst values are read back through the created rifle below, which shows that they reach
    // it from the settings.
    rifleSettings.SetBurst(4, 0.8f);
    Tundralis::ShotgunSettings shotgunSettings;
    Tundralis::GunSettings plainSettings;
    auto rifle = MakeGun(rifleSettings, 1.0f);
    auto shotgun = MakeGun(shotgunSettings, 1.0f);
    auto plain = MakeGun(plainSettings, 1.0f);
    auto* asRifle = dynamic_cast<Tundralis::Rifle*>(rifle.get());
    ASSERT_NE(asRifle, nullptr);
    EXPECT_EQ(asRifle->ShootsInBurst(), 4);
    EXPECT_EQ(asRifle->TimeBetweenBursts(), 0.8f);
    EXPECT_NE(dynamic_cast<Tundralis::Shotgun*>(shotgun.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Tundralis::Rifle*>(plain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Tundralis::Shotgun*>(plain.get()), nullptr);
}

TEST_F(GunTest, APlainGunHitsOnlyTheAimedLiveTarget) {
    Tundralis::GunSettings settings;
    auto gun = MakeGun(settings, 10.0f);
    Character* player = MakePlayer(glm::vec3(0.0f));
    TestTarget* aimed = MakeTarget("Aimed", {0.0f, 0.0f, 3.0f});
    MakeTarget("Beside", {0.3f, 0.0f, 3.0f});
    GunCombat::GetDamagedTargets(*gun, *player, aimed, targets);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].first, aimed);
    EXPECT_EQ(targets[0].second.Value, 10.0f);
    EXPECT_EQ(targets[0].second.DamagedPart, aimed->MainDamageablePart());
    EXPECT_EQ(targets[0].second.DamageDealer, player->GetTransform());

    // The list still holds the entry from the first shot, so finding it empty shows that each call
    // starts the list afresh as well as that a target with no health is passed over.
    aimed->health = 0.0f;
    GunCombat::GetDamagedTargets(*gun, *player, aimed, targets);
    EXPECT_TRUE(targets.empty());
}

// A shotgun at the origin facing +Z with targets on its fan.
class ShotgunTest : public GunTest {
protected:
    ShotgunTest() {
        settings.SetRange(10.0f);
        // A spread of 30 reaches 15 degrees to either side of the aim: the tests below hit targets
        // at -15 and +15 and miss one at 25.
        settings.SetSpread(30.0f, 2.0f, 2, -1);
        gun = MakeGun(settings, 10.0f);
        player = MakePlayer(glm::vec3(0.0f));
    }
    // A target on the ray at `degrees`, `distance` away (the rays start 0.5 up).
    TestTarget* OnRay(const std::string& name, float degrees, float distance, float radius = 0.3f) {
        // The angle is measured from +Z towards +X, so negative angles lie on the left. For 15
        // degrees and distance 6 the target stands at about (1.55, 0.5, 5.80).
        const float r = glm::radians(degrees);
        return MakeTarget(name, {std::sin(r) * distance, 0.5f, std::cos(r) * distance}, radius);
    }
    // Keeps the order and any repeats of the hit list, so comparing against it also checks
    // sequence and that nobody is hit twice.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : targets) names.push_back(entry.first->Transform()->GetGameObject()->GetName());
        return names;
    }

    Tundralis::ShotgunSettings settings;
    std::unique_ptr<Tundralis::Gun> gun;
    Character* player = nullptr;
};

TEST_F(ShotgunTest, TheFanIsSymmetricAndSideTargetsFollowTheMainOneInCastOrder) {
    TestTarget* main = MakeTarget("Main", {0.0f, 0.0f, 6.0f}, 0.2f);
    // The right target is created before the left one, yet the left is expected first: the order
    // follows the rays from -15 to +15, not creation.
    OnRay("RightEdge", 15.0f, 6.0f, 0.2f);
    OnRay("LeftEdge", -15.0f, 6.0f, 0.2f);
    OnRay("Outside", 25.0f, 6.0f, 0.2f);
    GunCombat::GetDamagedTargets(*gun, *player, main, targets);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Main", "LeftEdge", "RightEdge"}));
    for (const auto& entry : targets) EXPECT_EQ(entry.second.Value, 10.0f);
}

TEST_F(ShotgunTest, PointBlankDoublesTheMainTargetOnlyAndATargetOnSeveralRaysIsHitOnce) {
    TestTarget* main = MakeTarget("Main", {0.0f, 0.0f, 1.5f}, 0.1f);
    // Wide enough for the rays at -5 and +5.
    OnRay("Wide", 0.0f, 6.0f, 0.9f);
    GunCombat::GetDamagedTargets(*gun, *player, main, targets);
    ASSERT_EQ(Names(), (std::vector<std::string>{"Main", "Wide"}));
    EXPECT_EQ(targets[0].second.Value, 20.0f);
    EXPECT_EQ(targets[1].second.Value, 10.0f);
}

TEST_F(ShotgunTest, AMainTargetOutsideTheFanIsStillHitOnceAndDeadSideTargetsAreSkipped) {
    // High above the fan's plane: the rays pass beneath it.
    TestTarget* main = MakeTarget("Main", {0.0f, 5.0f, 6.0f}, 0.1f);
    // Placed right on the +5 ray, so only its zero health can keep it out of the list.
    OnRay("Dead", 5.0f, 4.0f)->health = 0.0f;
    GunCombat::GetDamagedTargets(*gun, *player, main, targets);
    EXPECT_EQ(Names(), std::vector<std::string>{"Main"});
}

TEST_F(ShotgunTest, ASideTargetBehindAWallIsNotReached) {
    settings.SetSpread(30.0f, 2.0f, 2, 1 << 0);
    TestTarget* main = MakeTarget("Main", {0.0f, 0.0f, 8.0f}, 0.1f);
    auto* wall = Engine::GameObject::Create("Wall");
    wall->SetLayer(3);
    wall->GetTransform().SetPosition({0.0f, 0.5f, 3.0f});
    // The sphere spans z from 1 to 5 on the aim line, and the +5 ray passes about 0.26 from its
    // centre, so it stands between the player and the target at distance 6. Main is behind it too
    // but is still hit, since the aimed target does not need a ray to reach it.
    wall->AddComponent<Engine::SphereCollider>()->SetRadius(2.0f);
    OnRay("Behind", 5.0f, 6.0f);
    GunCombat::GetDamagedTargets(*gun, *player, main, targets);
    EXPECT_EQ(Names(), std::vector<std::string>{"Main"});
}

}  // namespace GunCombatTestsLocal
}  // namespace CombatTests
