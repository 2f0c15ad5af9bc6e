// A gun view's shot: the muzzle effect on the barrel tip, the static one left
// where the shot was fired, and the shot's event for the gun sound.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/RegisterAudioTypes.h"
#include "audio/core/AudioServices.h"
#include "audio/game/GunSound.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/Voice.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/player/GunView.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "tests/audio/audio_fixture.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace GunViewTestsLocal {

using Tundralis::Gameplay::DestructibleVfxInfo;
using Tundralis::Gameplay::GunView;
using Tundralis::Gameplay::IVisualEffects;
using Tundralis::Gameplay::VisualEffectInfo;
using Tundralis::Gameplay::VisualEffectType;

// Stands in for the effects player and keeps a copy of each request, so that the test can inspect
// them after the shot has returned.
class RecordingEffects : public IVisualEffects {
public:
    void Play(const VisualEffectInfo& info) override { played.push_back(info); }
    void Play(const DestructibleVfxInfo&) override {}
    std::vector<VisualEffectInfo> played;
};

struct ShotCase {
    const char* name;
    VisualEffectType onShoot;
    VisualEffectType staticOnShoot;
    // The effects expected, in the order they are requested; a type of None adds no entry.
    std::vector<VisualEffectType> played;
};

class GunViewShot : public ::testing::TestWithParam<ShotCase> {
protected:
    Tests::TestHost host;
};

// The gun stands at (1, 1, 0), its tip half a unit ahead.
TEST_P(GunViewShot, EffectsStartAtTheTipAndOnlyTheMuzzleFlashFollowsIt) {
    const ShotCase& c = GetParam();
    auto* gun = Engine::GameObject::Create("Rifle");
    gun->GetTransform().SetPosition({1, 1, 0});
    auto* tip = Engine::GameObject::Create("Tip", &gun->GetTransform());
    // With the gun unrotated at (1, 1, 0), this puts the tip at (1, 1, 0.5) in the world, the
    // position both effects must report.
    tip->GetTransform().SetLocalPosition({0, 0, 0.5f});
    auto* view = gun->AddComponent<GunView>();
    view->Setup(&tip->GetTransform(), c.onShoot, c.staticOnShoot);
    std::vector<glm::vec3> shots;
    // Declared after `shots`, which the handler writes to by reference, so the subscription is
    // destroyed first.
    Engine::Subscription heard(view->GunShootVfxPlayedEvent, [&shots](glm::vec3 at) { shots.push_back(at); });
    RecordingEffects effects;

    view->PlayShootEffects(&effects);
    // Must stop the test on a mismatch, because the loop indexes the recorded list by the expected
    // count.
    ASSERT_EQ(effects.played.size(), c.played.size());
    for (size_t i = 0; i < c.played.size(); ++i) {
        const VisualEffectInfo& info = effects.played[i];
        EXPECT_EQ(info.Type, c.played[i]);
        EXPECT_EQ(info.Position, glm::vec3(1, 1, 0.5f));
        // The type tells the two effects apart, which works because no case uses the same type for
        // both. The muzzle effect is parented to the tip with its local position reset; the static
        // one has no parent, so later movement of the gun leaves it in place.
        const bool follows = info.Type == c.onShoot;
        EXPECT_EQ(info.Parent, follows ? &tip->GetTransform() : nullptr);
        EXPECT_EQ(info.ResetLocalPosition, follows);
    }
    // The event carries the gun's own position, not the tip's, and is raised once even in the
    // Silent case, where no effect plays.
    EXPECT_EQ(shots, std::vector<glm::vec3>{glm::vec3(1, 1, 0)}) << "the gun sound plays from the view";

    // Without an effects player nothing more is recorded, but the event is still raised, bringing
    // the count to two.
    view->PlayShootEffects(nullptr);
    EXPECT_EQ(effects.played.size(), c.played.size());
    EXPECT_EQ(shots.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GunViewShot,
    ::testing::Values(ShotCase{"FlashAndSmoke", VisualEffectType::RifleShot, VisualEffectType::RepeaterShotStatic,
                               {VisualEffectType::RifleShot, VisualEffectType::RepeaterShotStatic}},
                      ShotCase{"FlashOnly", VisualEffectType::ShotgunShot, VisualEffectType::None,
                               {VisualEffectType::ShotgunShot}},
                      ShotCase{"SmokeOnly", VisualEffectType::None, VisualEffectType::ShotgunShotStatic,
                               {VisualEffectType::ShotgunShotStatic}},
                      ShotCase{"Silent", VisualEffectType::None, VisualEffectType::None, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rifle as the catalogue ships it, over a playback module the audio facade reaches.
class ShippedRifleSound : public ::testing::Test {
protected:
    void SetUp() override {
        // Services are held statically, so anything registered earlier is dropped before this test
        // sets up its own.
        KorvaneAudio::AudioServices::Clear();
        auto& types = Engine::TypeRegistry::Global();
        // The type registry is global and outlives a single test, so each group is registered only
        // when a type belonging to it is absent.
        if (!types.Contains("Tundralis.Gameplay.GunSound")) KorvaneAudio::RegisterAudioTypes(types);
        if (!types.Contains("Tundralis.Gameplay.GunView")) Tundralis::RegisterCombatTypes(types);
        host.GetRuntime().CreateScene("Test");
        playback = Engine::GameObject::Create("Audio")->AddComponent<KorvaneAudio::AudioPlayback>();
        playback->SetListenerManager(&listener);
        playback->Init();
        // The cast makes the argument match the interface under which the module is registered and
        // looked up.
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(
            static_cast<KorvaneAudio::IAudioPlayback*>(playback));
    }
    // Runs before the fixture's members are destroyed, so the static registration is gone by the
    // time the host goes away.
    void TearDown() override { KorvaneAudio::AudioServices::Clear(); }

    // Gives one entry per active voice, so an effect playing twice at once appears twice.
    std::vector<const KorvaneAudio::SoundEffect*> Playing() {
        std::vector<const KorvaneAudio::SoundEffect*> playing;
        for (const KorvaneAudio::Voice* voice : playback->GetEngine()->GetVoicePool().EnumerateActiveVoices())
            playing.push_back(voice->Effect.Get());
        return playing;
    }

    Tests::TestHost host{Tests::ShippedContentDir()};
    // Built from the host's runtime, so it must stay declared after `host`.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    AudioTests::TestListener listener;
    KorvaneAudio::AudioPlayback* playback = nullptr;
};

TEST_F(ShippedRifleSound, EachShotOfTheRifleViewPlaysItsShotSoundAndNothingPlaysBefore) {
    Engine::GameObject* rifle = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("RifleView"));
    // A frame passes before the checks, so the later test for silence also covers the rifle's
    // spawn and first update.
    host.StepFrames(1, AudioTests::Frame);
    auto* view = rifle->GetComponent<GunView>();
    auto* sound = rifle->GetComponent<Tundralis::Gameplay::GunSound>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(sound, nullptr);
    // Both this and the component checks above must end the test on failure, since the pointers
    // are dereferenced next.
    ASSERT_NE(sound->shootSfx, nullptr) << "the shot sound resolves from the catalogue";
    EXPECT_FALSE(sound->shootSfx->Clips.empty());
    EXPECT_TRUE(Playing().empty());

    // No effects player is needed: the sound follows the view's shot event, which is raised
    // without one.
    view->PlayShootEffects(nullptr);
    EXPECT_EQ(Playing(), std::vector<const KorvaneAudio::SoundEffect*>{sound->shootSfx});
    view->PlayShootEffects(nullptr);
    // No frame is stepped between the two shots, so the first voice is still active and the second
    // shot adds another instead of replacing it.
    EXPECT_EQ(Playing().size(), 2u) << "a burst's shots overlap";
}

}  // namespace GunViewTestsLocal
}  // namespace CombatTests
