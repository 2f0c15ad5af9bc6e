// The game's sound hooks and the thermo-suit sounds.
#include <gtest/gtest.h>

#include <memory>

#include "audio/core/AudioServices.h"
#include "audio/game/FlameThrowerSounds.h"
#include "audio/game/ISniperModeWindow.h"
#include "audio/game/SniperModeWindowSounds.h"
#include "audio/game/ThermoSuitAudioModel.h"
#include "audio/game/UiWindowSounds.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/mixer/MixerGuard.h"
#include "audio/modules/AudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/scene/AmbientPresetPlayer.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "audio/scene/IFootstepsProcessor.h"
#include "platform/audio/AudioMixer.h"
#include "player/character/CharacterAnimation.h"
#include "player/gathering/GatheringToolView.h"
#include "tests/audio/audio_fixture.h"
#include "ui_framework/entity/UIEntity.h"

namespace AudioTests {
namespace HooksTestsLocal {

// Checks that sound hooks turn game events into voices, mixer filter changes and ambience or
// footstep overrides. HooksTest provides a canonical mixer and a bound mixer control, registered
// as a service beside the playback, and each hook test raises an event by hand, steps time and
// reads voices or parameters. ScopeWindow and Footsteps stand in for the game's own objects, and
// ThermoSuitTest adds the services and the character that the suit model works on. Services are
// registered before the hooks are enabled or built.
class ScopeWindow : public Engine::Component, public Tundralis::Gameplay::ISniperModeWindow {
public:
    Engine::Event<>& OnScopeZoomIn() override { return zoomIn; }
    Engine::Event<>& OnScopeZoomOut() override { return zoomOut; }
    Engine::Event<> zoomIn;
    Engine::Event<> zoomOut;
};

class HooksTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        // The guard's state is static, so a canonical mixer left by an earlier test is dropped
        // before this one is set.
        KorvaneAudio::MixerGuard::Reset();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        // All four filters begin at 22000, the same value the tests expect once a muffle or a zoom
        // is released.
        for (const char* hz : {"GameSoundsFilter", "GameMusicFilter", "SniperModeFilterMusic", "SniperModeFilterSounds"})
            mixer.ExposeParameter(hz, 22000.0f);
        KorvaneAudio::MixerGuard::SetCanonical(&mixer);
        control = Engine::GameObject::Create("MixerControl")->AddComponent<KorvaneAudio::AudioMixerControl>();
        // The canonical mixer is set first, so the module can bind it without waiting for a later
        // frame.
        control->InitializeModule();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioMixerControl>(control);
    }
    void TearDown() override {
        // Drops the guard's pointer to this fixture's mixer before the base fixture is torn down.
        KorvaneAudio::MixerGuard::Reset();
        PlaybackTest::TearDown();
    }
    // The result of GetFloat is not checked, so ask only for the names exposed in SetUp.
    float Param(const char* name) const {
        float value = 0.0f;
        mixer.GetFloat(name, value);
        return value;
    }

    Engine::AudioMixer mixer;  // outlives the world's tweens
    KorvaneAudio::AudioMixerControl* control = nullptr;
};

TEST_F(HooksTest, AWindowThatMufflesMusicOnlyLeavesTheSoundsOpenAndReleasesOnHide) {
    Engine::GameObject* object = Engine::GameObject::Create("Window");
    // The component is configured while its object is inactive, so the entity and the flags are in
    // place when it is enabled.
    object->SetActive(false);
    auto* entity = object->AddComponent<Brask::UICore::UIEntity>();
    auto* sounds = object->AddComponent<Tundralis::Gameplay::UiWindowSounds>();
    sounds->SetUiEntity(entity);
    sounds->muffle = true;
    sounds->showSfx = MakeEffect();
    object->SetActive(true);
    entity->ShowingStarted.Raise();
    EXPECT_EQ(VoicesOf(sounds->showSfx), 1u);
    // 70 frames are about 1.17 s, long enough for the music filter to finish its fade to 1500.
    Step(70);
    EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 1500.0f);
    // Setting muffle alone closes the music filter; the sounds' filter keeps its starting value.
    EXPECT_FLOAT_EQ(Param("GameSoundsFilter"), 22000.0f);
    entity->HidingStarted.Raise(entity);
    Step(70);
    EXPECT_FLOAT_EQ(Param("GameMusicFilter"), 22000.0f);
}

TEST_F(HooksTest, ZoomingTheScopeInAndOutRestoresBothSniperFilters) {
    Engine::GameObject* object = Engine::GameObject::Create("Sniper");
    object->SetActive(false);
    auto* window = object->AddComponent<ScopeWindow>();
    auto* sounds = object->AddComponent<Tundralis::Gameplay::SniperModeWindowSounds>();
    sounds->SetSniperModeWindow(window);
    object->SetActive(true);
    // The two filters behave differently on zooming in: the music's is checked with no frame in
    // between, the sounds' only after 40 frames, about 0.67 s.
    window->zoomIn.Raise();
    EXPECT_FLOAT_EQ(Param("SniperModeFilterMusic"), -80.0f);  // at once
    Step(40);
    EXPECT_FLOAT_EQ(Param("SniperModeFilterSounds"), 250.0f);
    window->zoomOut.Raise();
    Step(40);
    EXPECT_FLOAT_EQ(Param("SniperModeFilterMusic"), 22000.0f);
    EXPECT_FLOAT_EQ(Param("SniperModeFilterSounds"), 22000.0f);
}

TEST_F(HooksTest, TheFlamethrowerLoopsWhileOutStopsWhenPutAwayAndIsSilentOnTheBack) {
    Engine::GameObject* object = Engine::GameObject::Create("Flamethrower");
    object->SetActive(false);
    auto* view = object->AddComponent<Tundralis::Gameplay::GatheringToolView>();
    auto* sounds = object->AddComponent<Tundralis::Gameplay::FlameThrowerSounds>();
    sounds->SetFlameThrower(view);
    sounds->flamethrowerPreloop = MakeEffect(0.5f);
    sounds->flamethrowerLoop = MakeEffect(2.0f);
    sounds->flamethrowerLoop->Loop = true;
    // With no fade-out, a stopped loop is gone after one frame. With a fade, its voice could still
    // be counted below.
    sounds->flamethrowerLoop->EnableFadeOut = false;
    object->SetActive(true);
    // Both events are raised before any frame runs, so the 0.5 s preloop and the loop are alive
    // together.
    view->AppearanceStarted.Raise();
    view->AppearanceCompleted.Raise();
    EXPECT_EQ(VoicesOf(sounds->flamethrowerPreloop), 1u);
    EXPECT_EQ(VoicesOf(sounds->flamethrowerLoop), 1u);
    // The loop would never end by itself, so a count of zero one frame later can only come from
    // this event.
    view->HidingStarted.Raise();
    Step(1);
    EXPECT_EQ(VoicesOf(sounds->flamethrowerLoop), 0u);  // stopped, not played again

    // One second outlasts the 0.5 s preloop, so a voice counted after this point would be a new
    // one.
    Step(60);
    view->Init(true, nullptr);  // carried on the back
    view->AppearanceStarted.Raise();
    view->AppearanceCompleted.Raise();
    EXPECT_EQ(VoicesOf(sounds->flamethrowerPreloop), 0u);
    EXPECT_EQ(VoicesOf(sounds->flamethrowerLoop), 0u);
}

// Records what the suit model asks of a footsteps processor without playing anything.
class Footsteps : public Engine::Component, public KorvaneAudio::IFootstepsProcessor {
public:
    void SetFootstepSoundsOverride(Engine::ScriptableObject* sounds) override { current = sounds; }
    void ClearFootstepSoundsOverride() override {
        current = nullptr;
        ++clears;
    }
    Engine::ScriptableObject* current = nullptr;
    // current is null both before an override and after a clear, so the number of clears is what
    // shows that a clear took place.
    int clears = 0;
};

// Registers the sound table and the ambience player beside the mixer, and gives the character the
// animation whose events the model follows.
class ThermoSuitTest : public HooksTest {
protected:
    void SetUp() override {
        HooksTest::SetUp();
        resources = Engine::GameObject::Create("Resources")->AddComponent<KorvaneAudio::AudioResources>();
        // The on and off sounds are different effects, so counting voices tells which change was
        // heard.
        table.ThermoSuitOn = MakeEffect();
        table.ThermoSuitOff = MakeEffect();
        resources->SetSounds(&table);
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioResources>(resources);
        ambience = Engine::GameObject::Create("Ambience")->AddComponent<KorvaneAudio::AmbientPresetPlayer>();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAmbientPresetPlayer>(ambience);
        character = Engine::GameObject::Create("Character");
        animation = character->AddComponent<Tundralis::Gameplay::CharacterAnimation>();
    }
    // Plays the start or the end of the suit handling through the animation, the same route by
    // which the model hears of it.
    void Handle(bool start) {
        if (start) animation->ThermoSuitStart();
        else animation->ThermoSuitEnd();
    }

    KorvaneAudio::Sounds table;
    // Tests compare its address only; its contents are left at their defaults.
    KorvaneAudio::AmbientSoundPreset cold;
    KorvaneAudio::AudioResources* resources = nullptr;
    KorvaneAudio::AmbientPresetPlayer* ambience = nullptr;
    Engine::GameObject* character = nullptr;
    Tundralis::Gameplay::CharacterAnimation* animation = nullptr;
};

TEST_F(ThermoSuitTest, EachStartOfTheHandlingPutsTheSuitOnOrTakesItOff) {
    // The processor sits on a child of the character, not on the character itself, and the model
    // has to find it there.
    Engine::GameObject* feet = Engine::GameObject::Create("Feet", &character->GetTransform());
    auto* footsteps = feet->AddComponent<Footsteps>();
    // Declared before the model, so it is destroyed after it. It serves here only as an address to
    // recognise, since the override takes any ScriptableObject.
    KorvaneAudio::AmbientSoundPreset suitSteps;
    Tundralis::Gameplay::ThermoSuitAudioModel model(character, animation, &cold, &suitSteps);
    Handle(true);
    EXPECT_TRUE(model.IsSuitOn());
    EXPECT_EQ(VoicesOf(table.ThermoSuitOn), 1u);
    EXPECT_EQ(ambience->BaselineOverride(), &cold);
    EXPECT_EQ(footsteps->current, &suitSteps);
    animation->ThermoSuitChanged.Raise();  // the flag did not change: nothing
    EXPECT_TRUE(model.IsSuitOn());
    Handle(false);  // the end of the handling does not count
    EXPECT_TRUE(model.IsSuitOn());
    // A second start takes the suit off: starts toggle, so the first puts it on and the next takes
    // it off. The end between them lets the flag change again.
    Handle(true);
    EXPECT_FALSE(model.IsSuitOn());
    EXPECT_EQ(VoicesOf(table.ThermoSuitOff), 1u);
    EXPECT_EQ(ambience->BaselineOverride(), nullptr);
    EXPECT_EQ(footsteps->current, nullptr);
    model.Dispose();
    // Taking the suit off cleared the override once, and Dispose clears it again although the suit
    // is already off.
    EXPECT_EQ(footsteps->clears, 2);
}

TEST_F(ThermoSuitTest, WithoutAFootstepsProcessorTheSuitStillChangesAndDisposeIsSafe) {
    Tundralis::Gameplay::ThermoSuitAudioModel model(character, animation, &cold, nullptr);
    Handle(true);
    Handle(false);
    // Two starts with an end between them mean on, then off, even with no processor to notify.
    Handle(true);
    EXPECT_FALSE(model.IsSuitOn());
    model.Dispose();
    // A second Dispose must do nothing.
    model.Dispose();
    // With neither character nor animation there is nothing to listen to, so the start that
    // follows leaves this model off.
    Tundralis::Gameplay::ThermoSuitAudioModel inert(nullptr, nullptr, &cold, nullptr);
    Handle(true);
    EXPECT_FALSE(inert.IsSuitOn());
}

}  // namespace HooksTestsLocal
}  // namespace AudioTests
