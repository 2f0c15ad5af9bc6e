/*
 * Checks what a sound wave source reports, both for an instant wave and for a trigger capsule that
 * grows over time, and how the detector lists sources by kind. Source builds one emitter and
 * subscribes to its report, so a finished wave shows up as one number in reported, the count of
 * colliders hit. Seconds moves the host forward so that waves can run out. The last test repeats
 * the instant case with the shipped templates and layer table instead of hand-made objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/RegisterAudioTypes.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/SoundWaveSource.h"
#include "combat/enemies/SoundWavesDetectorModel.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/Character.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "world/RegisterWorldTypes.h"

namespace CombatTests {
namespace SoundWavesTestsLocal {

using namespace Tundralis::Gameplay::SoundWaveDetection;

// A layer number; the tests shift it into a mask, 1 << 10 = 1024, before passing it to a source.
constexpr int EnemyLayer = 10;

class SoundWaveTest : public ::testing::Test {
protected:
    // Clears the static registry on both sides of a test, so sources do not carry over between
    // tests.
    SoundWaveTest() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~SoundWaveTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Only an expanding source gets a capsule; an instant one is set up with a null wave.
    SoundWaveSource* Source(bool instant, float delay, const std::string& id = "gun-1",
                            SoundWaveSourceType type = SoundWaveSourceType::Gun) {
        auto* object = Engine::GameObject::Create("Gun");
        // Inactive until Setup has run, so the source does not start without its settings.
        object->SetActive(false);
        Engine::CapsuleCollider* wave = nullptr;
        if (!instant) {
            wave = object->AddComponent<Engine::CapsuleCollider>();
            // The rest radius that the expanding wave test expects to see again once the wave is
            // over.
            wave->SetRadius(0.5f);
        }
        auto* source = object->AddComponent<SoundWaveSource>();
        source->Setup(type, id, instant, delay, wave);
        object->SetActive(true);
        // The subscription is kept in the fixture so it lasts beyond this call. Only the size of
        // the span is recorded, so nothing refers to the colliders afterwards.
        reports.emplace_back(source->OnWaveHitAll,
                             [this](std::span<Engine::Collider* const> hit) { reported.push_back(hit.size()); });
        return source;
    }
    void Creature(glm::vec3 at, int layer = EnemyLayer) {
        auto* object = Engine::GameObject::Create("Creature");
        object->SetLayer(layer);
        object->GetTransform().SetPosition(at);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    }
    // Assumes 90 frames a second and rounds to the nearest frame: 0.1 s gives 9 frames, 0.5 s
    // gives 45.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    Tests::TestHost host;
    std::vector<Engine::Subscription> reports;
    std::vector<std::size_t> reported;
};

TEST_F(SoundWaveTest, TwoShotsDuringOneWaveMakeOneReportAndAnEmptyWaveStillReports) {
    SoundWaveSource* gun = Source(true, 0.5f);
    gun->OnSoundPlayed(20.0f, 1 << EnemyLayer);
    Seconds(0.1f);
    // Nine frames into a wave of 0.5 s, so the first one is still running and this shot must not
    // start another.
    gun->OnSoundPlayed(20.0f, 1 << EnemyLayer);
    Seconds(1.0f);
    // The expected list has one element of value zero, which differs from an empty list: a report
    // was made and it held no collider.
    EXPECT_EQ(reported, std::vector<std::size_t>{0}) << "no enemy in range: one empty report";
    EXPECT_FALSE(gun->InstantWaveInProgress());
}

TEST_F(SoundWaveTest, AnInstantWaveReportsAtMostTenCollidersOnTheAskedLayers) {
    // Twelve creatures on a grid of 4 by 3. The last, i = 11, stands at (3, 0, 2), about 3.6 from
    // the gun and well inside the range of 15, so the ten reported below are the cap and not the
    // supply.
    for (int i = 0; i < 12; ++i) Creature(glm::vec3(static_cast<float>(i % 4), 0.0f, static_cast<float>(i / 4)));
    Creature(glm::vec3(1.0f, 0.0f, 1.0f), 3);
    Creature(glm::vec3(40.0f, 0.0f, 0.0f));
    SoundWaveSource* gun = Source(true, 0.2f);
    gun->OnSoundPlayed(15.0f, 1 << EnemyLayer);
    Seconds(0.5f);
    EXPECT_EQ(reported, std::vector<std::size_t>{10});
}

TEST_F(SoundWaveTest, AnExpandingWaveGrowsToItsRangeThenRestsKeepingItsListeners) {
    SoundWaveSource* horn = Source(false, 1.0f, "horn-1", SoundWaveSourceType::None);
    auto* wave = horn->GetGameObject()->GetComponent<Engine::CapsuleCollider>();
    // The fixture never marks the capsule as a trigger, so the source has done it by now.
    ASSERT_TRUE(wave->IsTrigger());
    int touched = 0;
    Engine::Subscription single(horn->OnWaveHitSingle, [&touched](Engine::Collider&) { ++touched; });
    horn->OnSoundPlayed(8.0f, 1 << EnemyLayer);
    EXPECT_EQ(horn->LookupLayerMask(), 1 << EnemyLayer);
    Seconds(0.5f);
    EXPECT_GT(wave->GetRadius(), 4.0f) << "out-quad: past half the growth at half the time";
    // Brings the total to 1.2 s, past the wave's 1 s. A lookup mask of zero then means that no
    // wave is running.
    Seconds(0.7f);
    EXPECT_EQ(horn->LookupLayerMask(), 0);
    EXPECT_FLOAT_EQ(wave->GetRadius(), 0.5f) << "back to its rest radius for the next wave";
    // Contacts between waves are not reported; the listener is still there for the next one.
    Engine::Collider& enemy = *wave;
    horn->OnTriggerEnter(enemy);
    // A mask of ~0 has every bit set, so the layer of the collider passed next does not matter.
    // The contact before this call met an empty mask, which is why touched ends at 1 and not 2.
    horn->OnSoundPlayed(8.0f, ~0);
    horn->OnTriggerEnter(enemy);
    EXPECT_EQ(touched, 1);
}

TEST_F(SoundWaveTest, TheDetectorListsRegisteredSourcesByKindEachOnce) {
    SoundWaveSource* gun = Source(true, 0.5f, "gun-1");
    SoundWaveSource* other = Source(true, 0.5f, "other-1", SoundWaveSourceType::None);
    SoundWavesDetectorModel detector(nullptr);
    detector.RegisterSource(gun);
    const SoundWavesDetectorModel::Sources* guns = nullptr;
    ASSERT_TRUE(detector.TryGetSourcesBytType(SoundWaveSourceType::Gun, guns));
    EXPECT_EQ(*guns, SoundWavesDetectorModel::Sources{gun});
    detector.UnregisterSource(other);
    // Once a kind has no sources left the lookup returns false, rather than true with an empty
    // list.
    EXPECT_FALSE(detector.TryGetSourcesBytType(SoundWaveSourceType::None, guns));
    // The first argument is the mask and the second a layer number that wraps at 32: 36 acts as
    // layer 4, which 1 << 3 lacks, and 35 acts as layer 3, which it has.
    EXPECT_FALSE(SoundWaveSource::IsLayerInMask(1 << 3, 35 + 1)) << "bit 4 of the mask";
    EXPECT_TRUE(SoundWaveSource::IsLayerInMask(1 << 3, 35));
}

// The shipped avatar's gun source on the shipped game's layers: a shot's wave
// over the enemy layer reaches the shipped wolf within its range, not the one
// beyond it, nor the avatar.
TEST(ShippedGunshotWave, TheAvatarsGunSourceReachesTheWolfInRangeOnTheEnemyLayer) {
    Tundralis::SceneObjectsRegistry::Clear();
    Tests::TestHost host(Tests::ShippedContentDir());
    // The layer table is static, so it is set before any template is loaded and emptied again at
    // the end, or later tests would inherit it.
    Engine::LayerMask::Set(Tests::ShippedLayers());
    // Templates name their components by type, so the types have to be registered before
    // LoadTemplate.
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformBtTypes(types);
    Engine::RegisterPlatformPhysicsTypes(types);
    Engine::RegisterPlatformAnimationTypes(types);
    Engine::RegisterPlatformNavigationTypes(types);
    Engine::RegisterPlatformRenderTypes(types);
    Brask::RegisterFrameworkTypes(types);
    KorvaneAudio::RegisterAudioTypes(types);
    Tundralis::RegisterPlayerTypes(types);
    Tundralis::Gameplay::RegisterWorldTypes(types);
    Tundralis::RegisterCombatTypes(types);
    Engine::Runtime& runtime = host.GetRuntime();
    Engine::GameObject* avatar = Engine::Instantiate(runtime.LoadTemplate("Character"));
    // The cast gives null when the template names no source or one of another class, so the
    // assertion has to come before the first use.
    auto* source = dynamic_cast<SoundWaveSource*>(avatar->GetComponent<Tundralis::Gameplay::Character>()->GunSoundSource());
    ASSERT_NE(source, nullptr) << "the avatar template names its gun sound source";
    EXPECT_EQ(source->SourceType(), SoundWaveSourceType::Gun);
    Engine::GameObject* near = Engine::Instantiate(runtime.LoadTemplate("Wolf"));
    // At 6 this wolf is inside the wave's range of 12; the other, at 20, is outside.
    near->GetTransform().SetPosition({0, 0, 6});
    Engine::GameObject* far = Engine::Instantiate(runtime.LoadTemplate("Wolf"));
    far->GetTransform().SetPosition({0, 0, 20});
    host.StepFrames(1);
    std::vector<Engine::GameObject*> heard;
    Engine::Subscription wave(source->OnWaveHitAll, [&heard](std::span<Engine::Collider* const> hit) {
        for (Engine::Collider* collider : hit) heard.push_back(collider->GetGameObject());
    });
    source->OnSoundPlayed(12.0f, Engine::LayerMask::GetMask({"Enemy"}));
    host.StepFrames(2);
    // Exact equality also shows that the near wolf contributes a single collider, since a second
    // one would list it twice.
    EXPECT_EQ(heard, std::vector<Engine::GameObject*>{near});
    Engine::LayerMask::Set({});
    Tundralis::SceneObjectsRegistry::Clear();
}

}  // namespace SoundWavesTestsLocal
}  // namespace CombatTests
