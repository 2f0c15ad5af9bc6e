/*
 * Sets up a playback module inside a test engine with fixed randomness, a movable listener and a
 * frame clock that advances only when a test calls Step. SetUp creates the module, lets the
 * derived fixture adjust it through Configure and only then runs Init. The Make helpers own the
 * assets and hand out raw pointers, which stay valid until the fixture is destroyed. Tests usually
 * create an effect, play it, step and then look at the voice pool.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "audio/core/AudioRuntimeFlags.h"
#include "audio/core/AudioServices.h"
#include "audio/modules/IActiveListenerManager.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/PolyGroup.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundSettings3D.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tests/support/TestHost.h"

namespace AudioTests {

// One step at 60 frames per second, so Step(30) is half a second of game time.
constexpr float Frame = 1.0f / 60.0f;

// The listener the tests move around (a stand-in for the listener module).
class TestListener : public KorvaneAudio::IActiveListenerManager {
public:
    // Tests write this between steps and the playback module reads it through GetListenerPosition.
    // It is independent of the transform below, which stays null unless a test sets it.
    glm::vec3 position = glm::vec3(0.0f);
    Engine::Transform* transform = nullptr;
    glm::vec3 GetListenerPosition() override { return position; }
    Engine::Transform* GetListenerTransform() override { return transform; }
};

// A playback module on its own object, initialised, with a listener at the
// origin. Assets are owned here and outlive the engine world.
class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneAudio::AudioServices::Clear();
        KorvaneAudio::AudioRuntimeFlags::Reset();
        // A fixed seed makes the random choices in playback the same on each run.
        Engine::Random::InitState(7);
        host = std::make_unique<Tests::TestHost>();
        host->GetRuntime().CreateScene("Test");
        module = Engine::GameObject::Create("Audio");
        playback = module->AddComponent<KorvaneAudio::AudioPlayback>();
        Configure(*playback);
        playback->SetListenerManager(&listener);
        playback->Init();
    }
    // The host goes first, while the clips, effects and listener its components point to still
    // exist. The time scale is static, so a test that slowed time would otherwise slow those after
    // it.
    void TearDown() override {
        host.reset();
        KorvaneAudio::AudioServices::Clear();
        Engine::Time::SetTimeScale(1.0f);
    }

    // Pool sizes and the cap before Init.
    virtual void Configure(KorvaneAudio::AudioPlayback&) {}

    // These reach through the engine object of the playback module, so they are meant for use once
    // SetUp has run Init.
    KorvaneAudio::SoundEffectManager& Manager() { return *playback->GetEngine(); }
    KorvaneAudio::VoicePool& Voices() { return playback->GetEngine()->GetVoicePool(); }

    Engine::AudioClip* MakeClip(float length) {
        clips.push_back(std::make_unique<Engine::AudioClip>("clip" + std::to_string(clips.size()), length));
        return clips.back().get();
    }

    KorvaneAudio::SoundEffect* MakeEffect(float clipLength = 1.0f, int clipCount = 1) {
        effects.push_back(std::make_unique<KorvaneAudio::SoundEffect>());
        KorvaneAudio::SoundEffect* effect = effects.back().get();
        // The effect is already in the list when it is named, so names start at "effect1", whereas
        // clips start at "clip0".
        effect->SetName("effect" + std::to_string(effects.size()));
        for (int i = 0; i < clipCount; ++i) effect->Clips.push_back(MakeClip(clipLength));
        return effect;
    }

    // A looping 3D effect that goes virtual beyond `distance`.
    KorvaneAudio::SoundEffect* MakeDistantLoop(float distance) {
        KorvaneAudio::SoundEffect* effect = MakeEffect(2.0f);
        effect->Loop = true;
        // With the check ignored the distance would play no part, so it is switched on here to
        // make the limit below count.
        effect->IgnoreDistanceCheck = false;
        effect->VirtualizeMaxDistance = distance;
        return effect;
    }

    KorvaneAudio::PolyGroup* MakeGroup() {
        groups.push_back(std::make_unique<KorvaneAudio::PolyGroup>());
        return groups.back().get();
    }

    KorvaneAudio::SoundSettings3D* MakeSettings() {
        settings.push_back(std::make_unique<KorvaneAudio::SoundSettings3D>());
        return settings.back().get();
    }

    Engine::Transform* MakeObject(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return &object->GetTransform();
    }

    void Step(int frames = 1, float delta = Frame) { host->StepFrames(frames, delta); }

    std::size_t ActiveCount() { return Voices().EnumerateActiveVoices().size(); }
    std::size_t VirtualCount() { return Voices().GetVirtualVoices().size(); }
    std::size_t VoicesOf(const KorvaneAudio::SoundEffect* effect) { return Voices().GetVoicesForEffect(effect).size(); }

    // Declared before the host: assets go after the engine world.
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    std::vector<std::unique_ptr<KorvaneAudio::SoundEffect>> effects;
    std::vector<std::unique_ptr<KorvaneAudio::PolyGroup>> groups;
    std::vector<std::unique_ptr<KorvaneAudio::SoundSettings3D>> settings;
    // Playback holds a pointer to this listener, so it too is declared before the host and
    // destroyed after it.
    TestListener listener;
    std::unique_ptr<Tests::TestHost> host;
    // Both belong to the engine world and not to the fixture; they dangle once the host has been
    // reset.
    Engine::GameObject* module = nullptr;
    KorvaneAudio::AudioPlayback* playback = nullptr;
};

}  // namespace AudioTests
