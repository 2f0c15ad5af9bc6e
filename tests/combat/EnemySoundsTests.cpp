/*
 * Checks which sounds an enemy starts for hits, death, attacks, bites and aggro, and that they
 * stop following its events once it is released. The fixture registers the playback module with
 * the audio services, then builds a wolf and a set of effects with distinct names. Tests hand over
 * the effects, call Spawn, and then cause damage or raise events. Results are read as the names of
 * the active voices, in starting order, so sounds from earlier steps stay in the expected lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/core/AudioServices.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/Voice.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemySounds.h"
#include "combat/enemies/WolfSounds.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/TypeRegistry.h"
#include "tests/audio/audio_fixture.h"
#include "tests/combat/EnemyTestSupport.h"

namespace CombatTests {
namespace EnemySoundsTestsLocal {

// A spawned wolf with sounds, over a playback module the audio facade reaches.
class EnemySoundsTest : public AudioTests::PlaybackTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the playback object registered on the next line
        // comes from it.
        AudioTests::PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(
            static_cast<KorvaneAudio::IAudioPlayback*>(playback));
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        wolfSettings.Edit()._baseHp = 100.0f;
        player = MakePlayer(glm::vec3(10.0f, 0.0f, 0.0f));
        EnemyParts parts;
        // Asks the helper for a sound component, which is fetched from the finished enemy below.
        parts.sounds = true;
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts);
        sounds = enemy->GetGameObject()->GetComponent<EnemySounds>();
        // The effects are just prepared here. Each test decides whether to pass them to the
        // component, so one can also run with none set.
        effects.bodyHit = Named("BodyHit");
        effects.bodyHitAddon = Named("Addon");
        effects.death = Named("Death");
        effects.attack = Named("Attack");
        effects.dealDamageToChar = Named("Bite");
        effects.agro = Named("Growl");
    }

    KorvaneAudio::SoundEffect* Named(const std::string& name) {
        KorvaneAudio::SoundEffect* effect = MakeEffect(5.0f);
        effect->SetName(name);
        return effect;
    }
    // The sounds playing, in the order they started.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const KorvaneAudio::Voice* voice : Voices().EnumerateActiveVoices())
            if (voice->Effect) names.push_back(voice->Effect->GetName());
        return names;
    }
    // The models go in before Init, and the same order is repeated on each respawn after a
    // Dispose.
    void Spawn() {
        enemy->InjectModels(nullptr, &drops, nullptr);
        enemy->Init(player, &wolfSettings);
    }
    void Hit(float value) {
        enemy->ApplyDamage(CombatDamage(value, false, 0.0f, nullptr, player->GetTransform(), 0.0f), false, false, false);
    }

    WolfSettings wolfSettings;
    RecordingDrops drops;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    EnemySounds* sounds = nullptr;
    EnemySounds::Effects effects;
};

TEST_F(EnemySoundsTest, AKillingHitPlaysTheBodyHitThenItsAddOnThenTheDeath) {
    sounds->SetEffects(effects);
    Spawn();
    Hit(20.0f);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"BodyHit", "Addon"}));
    // The first hit took 20 of 100 health, so this one kills. The expected list holds the two
    // sounds of the first hit followed by three new ones.
    Hit(500.0f);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"BodyHit", "Addon", "BodyHit", "Addon", "Death"}));
}

TEST_F(EnemySoundsTest, EachEventPlaysItsOwnSoundAndAggroOnlyWhenItTurnsOn) {
    sounds->SetEffects(effects);
    Spawn();
    EnemyEventController& events = enemy->Events();
    events.AttackTriggered.Raise(*enemy);
    events.DamageCharacter.Raise(*enemy);
    // Losing aggro must add nothing, so the list still has two names. Raising the same event with
    // true then adds Growl.
    events.OnAggroChanged.Raise(*enemy, false);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Attack", "Bite"}));
    events.OnAggroChanged.Raise(*enemy, true);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Attack", "Bite", "Growl"}));
}

TEST_F(EnemySoundsTest, NothingPlaysBeforeTheSpawnOrAfterTheRelease) {
    sounds->SetEffects(effects);
    sounds->Dispose();  // before any Init: nothing to remove
    Spawn();
    enemy->Dispose();
    // A second spawn and release, so that a listener left behind by either round would be heard in
    // the checks below.
    Spawn();
    enemy->Dispose();
    Hit(20.0f);
    enemy->Events().AttackTriggered.Raise(*enemy);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(EnemySoundsTest, ASpawnAfterAReleasePlaysEachSoundOnce) {
    sounds->SetEffects(effects);
    Spawn();
    enemy->Dispose();
    // If the release had left the old listener in place, this spawn would add a second one and the
    // attack would be listed twice.
    Spawn();
    enemy->Events().AttackTriggered.Raise(*enemy);
    EXPECT_EQ(Playing(), std::vector<std::string>{"Attack"});
}

TEST_F(EnemySoundsTest, UnsetSoundsPlayNothingAndTheAddOnStaysAcrossSpawns) {
    // SetEffects is not called, so the hit and the attack below run with every effect null and
    // must be silent.
    Spawn();
    Hit(20.0f);
    enemy->Events().AttackTriggered.Raise(*enemy);
    EXPECT_TRUE(Playing().empty());
    // Set between two spawns. It has to survive Dispose and the next Init, and it plays even
    // though the body hit itself is unset.
    sounds->SetBodyHitAddon(effects.bodyHitAddon);
    enemy->Dispose();
    Spawn();
    Hit(20.0f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"Addon"});
}

// A wolf whose sound component is made by its authored type name, as the
// wolf template names it.
TEST_F(EnemySoundsTest, TheWolfsOwnSoundComponentIsTheEnemySoundComponent) {
    EnemyParts parts;
    Enemy* wolf = MakeEnemy<Enemy>("AuthoredWolf", ContractTree, parts, [](Engine::GameObject& object) {
        auto component =
            Engine::TypeRegistry::Global().Create<Engine::Component>("Tundralis.Gameplay.WolfSounds");
        // Create hands over ownership, which moves into the object; the raw pointer returned is
        // for setup. The static_cast holds because the named type is an enemy component.
        auto* added = static_cast<EnemyComponent*>(object.AttachComponent(std::move(component)));
        added->SetActiveAtStartup(true);
    });
    auto* wolfSounds = wolf->GetEnemyComponentOfType<Tundralis::Gameplay::WolfSounds>();
    ASSERT_NE(wolfSounds, nullptr);
    ASSERT_EQ(wolf->GetEnemyComponentOfType<EnemySounds>(), wolfSounds);  // what the theme's override looks for
    EnemySounds::Effects wolfEffects = effects;
    // Cleared in the struct and then given through the setter, so the Addon heard below can have
    // come from SetBodyHitAddon alone.
    wolfEffects.bodyHitAddon = nullptr;
    wolfSounds->SetEffects(wolfEffects);
    wolfSounds->SetBodyHitAddon(effects.bodyHitAddon);

    wolf->InjectModels(nullptr, &drops, nullptr);
    wolf->Init(player, &wolfSettings);
    // 500 damage against 100 health kills in a single hit, so each of the three sounds is listed
    // once.
    wolf->ApplyDamage(CombatDamage(500.0f, false, 0.0f, nullptr, player->GetTransform(), 0.0f), false, false, false);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"BodyHit", "Addon", "Death"}));
}

}  // namespace EnemySoundsTestsLocal
}  // namespace CombatTests
