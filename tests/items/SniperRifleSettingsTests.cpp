/*
 * Checks sniper rifle settings read from a catalogue, and the table that finds a swappable part by
 * its slot. The fixture loads the catalogue on the first request and casts the item found to the
 * rifle class. The last test needs no catalogue: it builds a settings object by hand and replaces
 * its part list to see the table follow.
 */
#include <gtest/gtest.h>

#include "items/catalogue/SniperRifleSettings.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {
namespace SniperRifleSettingsTestsLocal {

using Tundralis::UI::SniperSwappableComponentId;

// One rifle with every field authored (its reticle listed twice), one left at the class defaults.
const char* const SnipersCatalogue = R"({
    "_sniperRifles": [
        {"$type": "Tundralis.SniperRifleSettings", "_id": "Sniper_14", "_category": "Equipment",
         "_equipmentSlot": "Sniper", "_startingLevel": 2, "_startingSniperLevel": 14, "Damage": 44.5,
         "KnockbackForce": 3, "DeathBlowForce": 9, "FovChangeTime": 0.3, "ScopeFadeTime": 0.1, "RecoilOffset": -5,
         "RecoilKickTime": 0.1, "RecoilRecoverTime": 0.4, "ShootSound": "Audio/Sounds/SniperShot",
         "ShotVfx": "SniperShot", "ShotHitVfx": 59,
         "_swappableComponents": [
            {"Id": "Reticle", "Visual": "Sprites/Sniper/Reticle_Red"},
            {"Id": "Bullet", "Visual": "Sprites/Sniper/Bullet_Ap"},
            {"Id": "Reticle", "Visual": "Sprites/Sniper/Reticle_Green"}]},
        {"$type": "Tundralis.SniperRifleSettings", "_id": "Sniper_42", "_category": "Equipment",
         "_equipmentSlot": "Sniper"}]
})";

class SniperRifleSettingsTest : public InventoryFixture {
protected:
    // Null stands for a failed load, an unknown id or an item of another class, so each test
    // asserts on the result first. The catalogue is kept after the first successful call and later
    // calls reuse it.
    const Tundralis::SniperRifleSettings* Rifle(Tundralis::ItemId id) {
        if (items == nullptr) items = LoadCatalogue(SnipersCatalogue);
        return items != nullptr ? dynamic_cast<const Tundralis::SniperRifleSettings*>(items->Get(id)) : nullptr;
    }
    const Tundralis::ItemsSettings* items = nullptr;
};

TEST_F(SniperRifleSettingsTest, AuthoredValuesAreReadAndTheShotCycleIsKickPlusRecovery) {
    const auto* rifle = Rifle(Tundralis::ItemId::Sniper_14);
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->StartingLevel(), 2);
    EXPECT_EQ(rifle->StartingSniperLevel(), 14);
    EXPECT_EQ(rifle->Damage(), 44.5f);
    EXPECT_EQ(rifle->KnockbackForce(), 3.0f);
    EXPECT_EQ(rifle->DeathBlowForce(), 9.0f);
    EXPECT_EQ(rifle->FovChangeTime(), 0.3f);
    EXPECT_EQ(rifle->ScopeFadeTime(), 0.1f);
    EXPECT_EQ(rifle->RecoilOffset(), -5.0f);
    // The cycle is the kick time plus the recovery time, 0.1 + 0.4 = 0.5. The sum may round, hence
    // the tolerant comparison, while the values read straight from the content are compared
    // exactly.
    EXPECT_FLOAT_EQ(rifle->ShootTime(), 0.5f);
    EXPECT_EQ(rifle->ShootSound().RuntimeKey(), "Audio/Sounds/SniperShot");
    // This sound is not authored, and its reference then reports an invalid key.
    EXPECT_FALSE(rifle->ActivateScopeSound().RuntimeKeyIsValid());
    EXPECT_EQ(rifle->ShotVfx(), Tundralis::Gameplay::VisualEffectType::SniperShot);
    // Authored as the number 59, while the shot effect above is authored by name; enum fields
    // accept both forms.
    EXPECT_EQ(rifle->ShotHitVfx(), Tundralis::Gameplay::VisualEffectType::SniperShotHit);
}

TEST_F(SniperRifleSettingsTest, ARifleLeftAtItsDefaultsHasTheDesignersBaseValues) {
    const auto* rifle = Rifle(Tundralis::ItemId::Sniper_42);
    ASSERT_NE(rifle, nullptr);
    // The entry holds only type, id, category and slot, so what follows are the class's own
    // values.
    EXPECT_EQ(rifle->Damage(), 30.0f);
    EXPECT_EQ(rifle->KnockbackForce(), 2.0f);
    EXPECT_EQ(rifle->DeathBlowForce(), 2.0f);
    EXPECT_EQ(rifle->FovChangeTime(), 0.15f);
    EXPECT_EQ(rifle->ScopeFadeTime(), 0.2f);
    EXPECT_EQ(rifle->RecoilOffset(), -3.0f);
    // Neither recoil time is authored, so this checks only that the two defaults add up to 0.8.
    EXPECT_FLOAT_EQ(rifle->ShootTime(), 0.8f);
    EXPECT_EQ(rifle->ShotVfx(), Tundralis::Gameplay::VisualEffectType::None);
    EXPECT_EQ(rifle->Rifle(), nullptr);
    // With no parts authored the lookup gives null for each of these slots, so a caller must be
    // ready for a rifle without them.
    for (auto id : {SniperSwappableComponentId::Reticle, SniperSwappableComponentId::Bullet,
                    SniperSwappableComponentId::TopAttachment, SniperSwappableComponentId::BottomAttachment})
        EXPECT_EQ(rifle->GetSwappableComponent(id), nullptr);
}

TEST_F(SniperRifleSettingsTest, PartsAreFoundBySlotAPartListedTwiceKeepsItsFirstEntryAndIsReported) {
    const auto* rifle = Rifle(Tundralis::ItemId::Sniper_14);
    ASSERT_NE(rifle, nullptr);
    const auto* reticle = rifle->GetSwappableComponent(SniperSwappableComponentId::Reticle);
    ASSERT_NE(reticle, nullptr);
    // The content lists Reticle_Red before Reticle_Green, and the table keeps the entry it meets
    // first.
    EXPECT_EQ(reticle->Visual, "Sprites/Sniper/Reticle_Red");
    const auto* bullet = rifle->GetSwappableComponent(SniperSwappableComponentId::Bullet);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Visual, "Sprites/Sniper/Bullet_Ap");
    EXPECT_EQ(rifle->GetSwappableComponent(SniperSwappableComponentId::TopAttachment), nullptr);
    // The list itself stays as authored, with both reticles and the bullet; only the lookup table
    // drops the repeated one. Code that walks the list will therefore still see the second
    // reticle.
    EXPECT_EQ(rifle->SwappableComponents().size(), 3u);
    // Only a warning, and the rifle remains usable. The text names the rifle and the part so that
    // the entry can be found in the content.
    EXPECT_TRUE(host.GetLog().Contains(
        Engine::LogLevel::Warning,
        "Sniper rifle Sniper_14 lists the part Reticle more than once; the first entry is kept."));
}

TEST_F(SniperRifleSettingsTest, ReplacingThePartsRebuildsTheTable) {
    Tundralis::SniperRifleSettings rifle;
    rifle.SetSwappableComponents({{SniperSwappableComponentId::TopAttachment, "Sprites/Top"}});
    // This lookup takes place between the two replacements, so a table that was filled once and
    // never refreshed would be caught below.
    EXPECT_EQ(rifle.GetSwappableComponent(SniperSwappableComponentId::Reticle), nullptr);
    ASSERT_NE(rifle.GetSwappableComponent(SniperSwappableComponentId::TopAttachment), nullptr);
    rifle.SetSwappableComponents({{SniperSwappableComponentId::Reticle, "Sprites/Reticle"}});
    // The second list replaces the first and is not merged with it, so a part found a moment ago
    // is gone.
    EXPECT_EQ(rifle.GetSwappableComponent(SniperSwappableComponentId::TopAttachment), nullptr);
    ASSERT_NE(rifle.GetSwappableComponent(SniperSwappableComponentId::Reticle), nullptr);
    EXPECT_EQ(rifle.GetSwappableComponent(SniperSwappableComponentId::Reticle)->Visual, "Sprites/Reticle");
}

}  // namespace SniperRifleSettingsTestsLocal
}  // namespace ItemsTests
