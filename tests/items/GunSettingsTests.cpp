/*
 * Loads a small catalogue of two guns and checks what their settings objects hand back, once for
 * authored fields and once for class defaults. Each test loads the catalogue anew through the
 * fixture, finds the gun by its id and casts it to its concrete class, so an entry of the wrong
 * $type ends the test as a null pointer before a field is read.
 */
#include <gtest/gtest.h>

#include "items/catalogue/GunSettings.h"
#include "items/catalogue/RifleSettings.h"
#include "items/catalogue/ShotgunSettings.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {
namespace GunSettingsTestsLocal {

using Tundralis::Gameplay::GunDamage;

// Guns as designers author them: a rifle with every field, a shotgun left at its class defaults.
const char* const GunsCatalogue = R"({
    "_guns": [
        {"$type": "Tundralis.RifleSettings", "_id": "Rifle_m", "_category": "Equipment", "_equipmentSlot": "Gun",
         "_timeBeforeFirstShot": 0.5, "_timeBetweenShots": 0.2, "_range": 8, "_knockbackForce": 2,
         "_deathBlowForce": 30, "_soundWaveRange": 12, "_shootsInBurst": 5, "_timeBetweenBursts": 1.5,
         "_damage": [{"_damageType": "Default", "_damageValue": 18}, {"_damageType": 0, "_damageValue": 99}]},
        {"$type": "Tundralis.ShotgunSettings", "_id": "Shotgun_classic", "_category": "Equipment",
         "_equipmentSlot": "Gun"}]
})";

class GunSettingsTest : public InventoryFixture {};

TEST_F(GunSettingsTest, AuthoredFieldsAreReadAndTheFirstRowOfADamageTypeWins) {
    const auto* items = LoadCatalogue(GunsCatalogue);
    ASSERT_NE(items, nullptr);
    const auto* rifle = dynamic_cast<const Tundralis::RifleSettings*>(items->Get(Tundralis::ItemId::Rifle_m));
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->TimeBeforeFirstShot(), 0.5f);
    EXPECT_EQ(rifle->TimeBetweenShots(), 0.2f);
    EXPECT_EQ(rifle->Range(), 8.0f);
    EXPECT_EQ(rifle->KnockbackForce(), 2.0f);
    EXPECT_EQ(rifle->DeathBlowForce(), 30.0f);
    EXPECT_EQ(rifle->SoundWaveRange(), 12.0f);
    EXPECT_EQ(rifle->ShootsInBurst(), 5);
    EXPECT_EQ(rifle->TimeBetweenBursts(), 1.5f);
    // Both damage rows mean the same type, one by the name "Default" and one by the number 0. The
    // lookup returns 18 from the first row, and the later 99 never shows.
    EXPECT_EQ(rifle->GetDamage(GunDamage::Default), 18.0f);
}

TEST_F(GunSettingsTest, UnsetFieldsTakeTheClassDefaults) {
    const auto* items = LoadCatalogue(GunsCatalogue);
    ASSERT_NE(items, nullptr);
    const auto* shotgun =
        dynamic_cast<const Tundralis::ShotgunSettings*>(items->Get(Tundralis::ItemId::Shotgun_classic));
    ASSERT_NE(shotgun, nullptr);
    // The catalogue gives this gun only its type, id, category and slot, so the numbers below come
    // from the class itself and change with its defaults.
    EXPECT_EQ(shotgun->TimeBeforeFirstShot(), 0.3f);
    EXPECT_EQ(shotgun->TimeBetweenShots(), 0.3f);
    EXPECT_EQ(shotgun->Range(), 0.0f);
    EXPECT_EQ(shotgun->SpreadAngle(), 30.0f);
    EXPECT_EQ(shotgun->DistanceToFullDamageOnMainTarget(), 2.0f);
    EXPECT_EQ(shotgun->FullDamageMultiplier(), 2);
    EXPECT_EQ(shotgun->PassingMask(), -1);
    // With no rows authored the list is empty; no default row is made up.
    EXPECT_TRUE(shotgun->Damage().empty());
}

}  // namespace GunSettingsTestsLocal
}  // namespace ItemsTests
