// The audio host: service map, lazy modules, the facade and shared helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "audio/RegisterAudioTypes.h"
#include "audio/core/Audio.h"
#include "audio/core/AudioCore.h"
#include "audio/core/AudioMath.h"
#include "audio/core/AudioRuntimeFlags.h"
#include "audio/core/AudioServices.h"
#include "audio/core/AudioWaitCache.h"
#include "audio/modules/AudioPauseManager.h"
#include "audio/music/MusicPlayer.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/playback/SoundRoutineHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"
#include "tests/support/ShippedContent.h"

namespace AudioTests {
namespace CoreTestsLocal {

using KorvaneAudio::Audio;
using KorvaneAudio::AudioCore;
using KorvaneAudio::AudioServices;

// A module that counts its lifecycle.
class CountingMusicPlayer : public KorvaneAudio::MusicPlayer {
public:
    // The counters are public so that a test can tell one initialisation from several, which the
    // module's own flag cannot show.
    int inits = 0;
    int cleanups = 0;
    // Starts true so that reading false later proves InitModule ran and saw the flag still unset.
    bool sawItselfInitialised = true;
    // Outlives the module, which is freed with its core.
    int* cleanupsAfterFree = nullptr;

protected:
    // Notes the module's state from inside the hook: IsInitialized is still false here and turns
    // true only once the hook has returned.
    void InitModule() override {
        ++inits;
        sawItselfInitialised = IsInitialized();
    }
    // Counts twice, because the member counter dies with the module. A test that destroys the core
    // points cleanupsAfterFree at a local of its own and reads that.
    void CleanupModule() override {
        ++cleanups;
        if (cleanupsAfterFree != nullptr) ++*cleanupsAfterFree;
    }
};

// The service map is static and outlives a test, so it is emptied on both sides of each one. A
// core left registered would otherwise answer the next test's facade calls with a pointer into a
// host that no longer exists. The host is a member, so it is torn down after TearDown has run.
// Objects need a scene to live in, which SetUp creates before any core is built.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioServices::Clear();
        host.GetRuntime().CreateScene("Test");
    }
    void TearDown() override { AudioServices::Clear(); }

    // A core on a root object with a playback module and a music player.
    AudioCore* MakeCore(const char* name, CountingMusicPlayer** music = nullptr,
                        KorvaneAudio::AudioPlayback** playback = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The object stays inactive while it is put together, so the core does not wake before its
        // modules are assigned.
        object->SetActive(false);
        auto* modules = Engine::GameObject::Create("Modules", &object->GetTransform());
        auto* player = modules->AddComponent<CountingMusicPlayer>();
        auto* play = modules->AddComponent<KorvaneAudio::AudioPlayback>();
        auto* core = object->AddComponent<AudioCore>();
        core->SetPlaybackModule(play);
        core->SetMusicPlayerModule(player);
        // Activation is the moment the core wakes and registers its modules: tests ask the facade
        // right after this helper, with no frame in between.
        object->SetActive(true);
        if (music != nullptr) *music = player;
        if (playback != nullptr) *playback = play;
        return core;
    }

    Tests::TestHost host;
};

// Walks the facade through a core's whole life: null before, the module during, null again after.
// The empty log at the end shows that asking without a core is a quiet miss and not an error.
TEST_F(CoreTest, FacadeYieldsNothingBeforeACoreAndAfterItIsDestroyed) {
    EXPECT_EQ(Audio::MusicPlayer(), nullptr);
    EXPECT_EQ(Audio::Playback(), nullptr);
    EXPECT_EQ(AudioCore::GetCore(), nullptr);
    AudioCore* core = MakeCore("Core");
    EXPECT_NE(Audio::MusicPlayer(), nullptr);
    EXPECT_EQ(Audio::MixerControl(), nullptr);  // not assigned
    EXPECT_EQ(AudioCore::GetCore(), core);

    // Destruction is carried out in the frame step, but the facade must already answer null in
    // between, since a marked module is no longer to be used.
    Engine::Destroy(core->GetGameObject());
    EXPECT_EQ(Audio::MusicPlayer(), nullptr);  // destroyed counts as gone at once
    host.StepFrames(1);
    EXPECT_EQ(Audio::MusicPlayer(), nullptr);
    EXPECT_EQ(AudioCore::Instance(), nullptr);
    // The core takes its registrations out of the map when it goes, so no entry is left pointing
    // at a freed module.
    EXPECT_TRUE(AudioServices::IsEmpty());
    EXPECT_EQ(host.GetLog().Entries().size(), 0u);
}

// Initialisation is lazy and tied to the first read, whichever of the map, the core's getter or
// the facade makes it. The three must hand out the same pointer and share one initialisation.
TEST_F(CoreTest, FirstReadInitialisesAModuleOnceWhicheverWayItComes) {
    CountingMusicPlayer* music = nullptr;
    AudioCore* core = MakeCore("Core", &music);
    // Registering the module does not initialise it.
    EXPECT_EQ(music->inits, 0);
    KorvaneAudio::IMusicPlayer* viaTryGet = nullptr;
    // This is the first read, so it is the one that runs InitModule; the two below find the work
    // done.
    EXPECT_TRUE(AudioServices::TryGet(viaTryGet));
    EXPECT_EQ(core->MusicPlayer(), viaTryGet);
    EXPECT_EQ(Audio::MusicPlayer(), viaTryGet);
    EXPECT_EQ(music->inits, 1);
    EXPECT_FALSE(music->sawItselfInitialised);
    EXPECT_TRUE(music->IsInitialized());
}

// Playback is the exception to the lazy rule: nobody asks for it here, yet its engine exists after
// the core's first frame.
TEST_F(CoreTest, PlaybackIsMadeReadyWhenTheCoreStarts) {
    KorvaneAudio::AudioPlayback* playback = nullptr;
    MakeCore("Core", nullptr, &playback);
    // Waking the core is not enough; the engine is built in the frame that follows.
    EXPECT_EQ(playback->GetEngine(), nullptr);
    host.StepFrames(1);
    EXPECT_NE(playback->GetEngine(), nullptr);
    EXPECT_TRUE(playback->IsInitialized());
    EXPECT_EQ(Audio::Playback(), playback);
}

// A second core must give way without disturbing the first. It marks itself as soon as it is
// activated, and neither its arrival nor its removal may replace, initialise again or clean up the
// modules already registered.
TEST_F(CoreTest, SecondCoreDestroysItselfAndTheFirstKeepsServing) {
    CountingMusicPlayer* music = nullptr;
    AudioCore* first = MakeCore("First", &music);
    host.StepFrames(1);
    // Initialises the first core's player now, so that the count of 1 further down would reveal a
    // second run.
    Audio::MusicPlayer();
    AudioCore* second = MakeCore("Second");
    EXPECT_TRUE(second->IsMarkedForDestroy());
    host.StepFrames(1);
    EXPECT_EQ(AudioCore::Instance(), first);
    EXPECT_EQ(Audio::MusicPlayer(), music);
    EXPECT_EQ(music->inits, 1);
    EXPECT_EQ(music->cleanups, 0);
    EXPECT_NE(Audio::Playback(), nullptr);
    // The surviving core has moved itself out of the test scene into the persistent one, where a
    // scene change does not remove it.
    EXPECT_EQ(first->GetGameObject()->GetScene(), &host.GetRuntime().PersistentScene());
}

TEST_F(CoreTest, DestroyingTheCoreTearsDownInitialisedModulesAndANewCoreStartsAfresh) {
    CountingMusicPlayer* music = nullptr;
    KorvaneAudio::AudioPlayback* playback = nullptr;
    AudioCore* core = MakeCore("Core", &music, &playback);
    host.StepFrames(1);
    // Reads the player once so that it is initialised and has something to tear down.
    Audio::MusicPlayer();
    int cleanups = 0;
    // The counter is a local of the test, so it can still be read after the module is gone.
    music->cleanupsAfterFree = &cleanups;
    Engine::Destroy(core->GetGameObject());
    host.StepFrames(1);
    // The module is freed with its core: only what outlives it can be read.
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(Audio::MusicPlayer(), nullptr);

    // The next core gets modules of its own, and its player is initialised from the start: nothing
    // of the former core's state is carried over.
    CountingMusicPlayer* next = nullptr;
    MakeCore("Next", &next);
    EXPECT_NE(Audio::MusicPlayer(), nullptr);
    EXPECT_EQ(next->inits, 1);
}

TEST(AudioServicesMap, RegistersResolvesReplacesAndClears) {
    AudioServices::Clear();
    // A type local to the test gives the map a key that no other test can have registered.
    struct Service {
        int value;
    };
    Service a{1}, b{2};
    Service* out = nullptr;
    EXPECT_FALSE(AudioServices::TryGet(out));
    AudioServices::Register<Service>(&a);
    EXPECT_EQ(AudioServices::Get<Service>(), &a);
    int calls = 0;
    // Registering the same type again replaces the earlier entry, here a plain pointer by a
    // factory. The factory runs when the service is asked for, once for this single ask.
    AudioServices::Register<Service>(std::function<Service*()>([&] {
        ++calls;
        return &b;
    }));
    EXPECT_EQ(AudioServices::Resolve<Service>(), &b);
    EXPECT_EQ(calls, 1);
    // A factory may yield null. TryGet then reports failure, although the type does have an entry
    // in the map.
    AudioServices::Register<Service>(std::function<Service*()>([] { return static_cast<Service*>(nullptr); }));
    EXPECT_FALSE(AudioServices::TryGet(out));
    AudioServices::Clear();
    EXPECT_EQ(AudioServices::Get<Service>(), nullptr);
}

// The facade keeps each type's entry between asks: every registration and
// clear since must show in the next answer, and a cleared entry is never called.
TEST(AudioServicesMap, AKeptLookUpFollowsEveryChangeOfTheMap) {
    AudioServices::Clear();
    struct Service {
        int value;
    };
    struct Other {
        int value;
    };
    Service a{1}, b{2};
    Other other{3};
    EXPECT_EQ(AudioServices::Get<Service>(), nullptr);  // a miss, kept
    AudioServices::Register<Service>(&a);
    EXPECT_EQ(AudioServices::Get<Service>(), &a);
    EXPECT_EQ(AudioServices::Get<Service>(), &a);
    // The kept entry now points at something the map has dropped. The next ask must miss, and the
    // registration after it must show the new object and not the old one.
    AudioServices::Clear();
    EXPECT_EQ(AudioServices::Get<Service>(), nullptr);
    AudioServices::Register<Service>(&b);
    EXPECT_EQ(AudioServices::Get<Service>(), &b);
    // A registration of another type changes the map too; the kept entry for Service has to come
    // through that unharmed.
    AudioServices::Register<Other>(&other);
    EXPECT_EQ(AudioServices::Get<Service>(), &b);
    EXPECT_EQ(AudioServices::Get<Other>(), &other);
    // After this the map holds an entry again, but not for Service, so a kept look-up may not take
    // a filled map as proof that its own entry still stands.
    AudioServices::Clear();
    AudioServices::Register<Other>(&other);
    EXPECT_EQ(AudioServices::Get<Service>(), nullptr);
    EXPECT_EQ(AudioServices::Get<Other>(), &other);
    AudioServices::Clear();
}

TEST(AudioMathConversions, DecibelsAndBack) {
    struct Case {
        float linear;
        float db;
    };
    // The conversion is 20 * log10(linear): half gives -6.0206. Zero has no logarithm and takes
    // the floor of -80, and 0.00001, which would be -100, is raised to the same floor.
    for (const Case c : {Case{0.0f, -80.0f}, Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.00001f, -80.0f}})
        EXPECT_NEAR(KorvaneAudio::AudioMath::LinearToDb(c.linear), c.db, 1e-3f) << c.linear;
    // The way back is limited to -80..0 dB: -100 counts as -80, which is 10^-4, and +6 counts as
    // 0, so the result does not rise above 1.
    EXPECT_NEAR(KorvaneAudio::AudioMath::DbToLinear(-100.0f), 0.0001f, 1e-7f);
    EXPECT_FLOAT_EQ(KorvaneAudio::AudioMath::DbToLinear(6.0f), 1.0f);
    EXPECT_NEAR(KorvaneAudio::AudioMath::DbToLinear(-6.0206f), 0.5f, 1e-4f);
}

TEST(AudioRuntimeFlagsSuppression, NeverShortensARunningSuppression) {
    Tests::TestHost host;
    // The suppression times are static, so values left by an earlier test must go first.
    KorvaneAudio::AudioRuntimeFlags::Reset();
    host.StepFrames(1, 1.0f);
    const float start = Engine::Time::UnscaledTime();
    KorvaneAudio::AudioRuntimeFlags::SuppressRoomOcclusion(2.0f);
    host.StepFrames(1, 1.0f);
    // One second in, a half-second request would end at start + 1.5, ahead of the running start +
    // 2. The later end is kept, and the negative request changes nothing either.
    KorvaneAudio::AudioRuntimeFlags::SuppressRoomOcclusion(0.5f);
    KorvaneAudio::AudioRuntimeFlags::SuppressRoomOcclusion(-5.0f);
    EXPECT_FLOAT_EQ(KorvaneAudio::AudioRuntimeFlags::RoomOcclusionSuppressedUntil, start + 2.0f);
    EXPECT_TRUE(KorvaneAudio::AudioRuntimeFlags::IsRoomOcclusionSuppressed());
    // The clock now stands at exactly start + 2. The end itself is no longer suppressed.
    host.StepFrames(1, 1.0f);
    EXPECT_FALSE(KorvaneAudio::AudioRuntimeFlags::IsRoomOcclusionSuppressed());
    // With nothing running, a negative duration must not start a suppression.
    KorvaneAudio::AudioRuntimeFlags::SuppressAirAbsorption(-1.0f);
    EXPECT_FALSE(KorvaneAudio::AudioRuntimeFlags::IsAirAbsorptionSuppressed());
}

TEST(AudioWaitCacheShared, ScaledWaitsAreSharedPerDuration) {
    // The cache is keyed by duration, and comparing addresses proves that one object is shared
    // where equal values would not. For the real-time wait only the duration is checked.
    const Engine::WaitForSeconds& a = KorvaneAudio::AudioWaitCache::ForSeconds(0.25f);
    const Engine::WaitForSeconds& b = KorvaneAudio::AudioWaitCache::ForSeconds(0.25f);
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &KorvaneAudio::AudioWaitCache::ForSeconds(0.5f));
    EXPECT_FLOAT_EQ(KorvaneAudio::AudioWaitCache::ForRealtimeSeconds(3.0f).Seconds(), 3.0f);
}

}  // namespace CoreTestsLocal
}  // namespace AudioTests

namespace AudioTests {
namespace CoreTestsLocal {

TEST(AudioCoreTemplate, ShippedTemplateBuildsAPersistentCoreWithPlayback) {
    // The template names its components by type, so the types must be known before it is loaded.
    // This test has no fixture and therefore empties the service map itself.
    KorvaneAudio::RegisterAudioTypes(Engine::TypeRegistry::Global());
    AudioServices::Clear();
    const std::filesystem::path content = Tests::ShippedContentDir();
    // Stops here if the content is not found, so that a wrong path is not mistaken for a broken
    // template.
    ASSERT_TRUE(std::filesystem::exists(content / "templates/audioCore.json"));
    Tests::TestHost host(content);
    host.GetRuntime().CreateScene("Test");
    Engine::GameObject* audio = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("audioCore"));
    ASSERT_NE(audio, nullptr);
    // Instantiating alone is enough to wake the core and make it the instance; only the playback
    // engine waits for the frame below.
    EXPECT_EQ(AudioCore::Instance(), audio->GetComponent<AudioCore>());
    host.StepFrames(1);
    // The facade hands out the interface, and the engine is reached only through the concrete
    // class, hence the cast.
    auto* playback = dynamic_cast<KorvaneAudio::AudioPlayback*>(Audio::Playback());
    ASSERT_NE(playback, nullptr);
    EXPECT_NE(playback->GetEngine(), nullptr);
    EXPECT_EQ(audio->GetScene(), &host.GetRuntime().PersistentScene());
    EXPECT_EQ(host.GetLog().Entries().size(), 0u);
    Engine::Destroy(audio);
    host.StepFrames(1);
    EXPECT_EQ(Audio::Playback(), nullptr);
}

}  // namespace CoreTestsLocal
}  // namespace AudioTests

namespace AudioTests {
namespace CoreTestsLocal {

// A pause module that records what the playback side asks of it.
TEST(AudioCorePauseModule, PlaybackFollowsThePauseModule) {
    AudioServices::Clear();
    Tests::TestHost host;
    host.GetRuntime().CreateScene("Test");
    Engine::GameObject* object = Engine::GameObject::Create("Core");
    object->SetActive(false);
    auto* pause = object->AddComponent<KorvaneAudio::AudioPauseManager>();
    auto* playback = object->AddComponent<KorvaneAudio::AudioPlayback>();
    // Small, different pool sizes make the registered count exact: 3 + 2 = 5.
    playback->initial2DSourcePoolSize = 3;
    playback->initial3DSourcePoolSize = 2;
    auto* core = object->AddComponent<AudioCore>();
    core->SetPlaybackModule(playback);
    core->SetPauseManagerModule(pause);
    object->SetActive(true);
    // The pools are built in this first frame and register their sources with the pause module,
    // which therefore has to be assigned before the object is activated.
    host.StepFrames(1);
    ASSERT_NE(playback->GetEngine(), nullptr);
    EXPECT_EQ(pause->RegisteredCount(), 5u);  // every pooled source

    KorvaneAudio::SoundEffect effect;
    Engine::AudioClip clip("clip", 5.0f);
    effect.Clips.push_back(&clip);
    Engine::AudioSource* source = playback->Play(KorvaneAudio::SoundPlayRequest::Create2D(&effect));
    ASSERT_NE(source, nullptr);
    // A global pause reaches the voice already playing and also turns away new requests: Play
    // returns null until the resume.
    pause->PauseAllAudio();
    const KorvaneAudio::Voice* voice = playback->GetEngine()->GetVoicePool().GetVoiceForSource(source);
    EXPECT_TRUE(voice->IsGloballyPaused);
    EXPECT_EQ(playback->Play(KorvaneAudio::SoundPlayRequest::Create2D(&effect)), nullptr);
    pause->ResumeAllAudioWithoutReset();
    EXPECT_FALSE(voice->IsGloballyPaused);
    EXPECT_NE(playback->Play(KorvaneAudio::SoundPlayRequest::Create2D(&effect)), nullptr);

    // The effect and the clip are locals declared after the host and so die before it. Destroying
    // the core here ends playback while both still exist.
    Engine::Destroy(object);
    host.StepFrames(1);
    EXPECT_EQ(AudioServices::Get<KorvaneAudio::IAudioPlayback>(), nullptr);
}

}  // namespace CoreTestsLocal
}  // namespace AudioTests

namespace AudioTests {
namespace CoreTestsLocal {

TEST(SoundRoutineHelperInstance, OnePersistentHostIsMadeOnDemandAndDuplicatesGo) {
    Tests::TestHost host;
    host.GetRuntime().CreateScene("Test");
    // The instance is static, so one left by an earlier test has to be forgotten before a new one
    // can be made on demand.
    KorvaneAudio::SoundRoutineHelper::ResetStatic();
    KorvaneAudio::SoundRoutineHelper* helper = KorvaneAudio::SoundRoutineHelper::GetOrCreateInstance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(KorvaneAudio::SoundRoutineHelper::GetOrCreateInstance(), helper);
    EXPECT_EQ(helper->GetGameObject()->GetScene(), &host.GetRuntime().PersistentScene());

    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<KorvaneAudio::SoundRoutineHelper>();
    // A helper added by hand finds the instance taken and marks its whole game object for
    // destruction, not just itself.
    EXPECT_TRUE(second->IsMarkedForDestroy());
    EXPECT_EQ(KorvaneAudio::SoundRoutineHelper::Instance(), helper);
    // Quitting the application clears the instance, so Instance answers null from then on.
    host.GetRuntime().SendApplicationQuit();
    EXPECT_EQ(KorvaneAudio::SoundRoutineHelper::Instance(), nullptr);
}

}  // namespace CoreTestsLocal
}  // namespace AudioTests
