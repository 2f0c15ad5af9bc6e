// One frame of the game's audio with everything at work: a music sub-state
// crossfade every second, a three-layer ambience preset, stingers, and room
// occlusion with air absorption over 64 playing 3D voices; and proof that
// the steady state allocates nothing (every operator new in this program
// counts).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioCore.h"
#include "audio/core/AudioServices.h"
#include "audio/music/MusicPlayer.h"
#include "audio/music/MusicState.h"
#include "audio/music/StingerCue.h"
#include "audio/music/StingerPlayer.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/playback/SoundSettings3D.h"
#include "audio/scene/AcousticPropagationProcessor.h"
#include "audio/scene/AmbientPresetPlayer.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "audio/scene/RoomOcclusionId.h"
#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "platform/FrameServices.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace {

constexpr int PlayingVoices = 64;
constexpr float FrameDelta = 1.0f / 60.0f;

using KorvaneAudio::SoundEffect;

// Owns every asset the audio components use through raw pointers; the components and emitters
// belong to the runtime's scene. Assets therefore have to live until the runtime has been
// destroyed.
struct World {
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    std::vector<std::unique_ptr<SoundEffect>> effects;
    std::vector<std::unique_ptr<KorvaneAudio::MusicSubState>> subs;
    std::unique_ptr<KorvaneAudio::MusicState> theme;
    std::unique_ptr<KorvaneAudio::AmbientSoundPreset> preset;
    std::vector<std::unique_ptr<KorvaneAudio::StingerCue>> cues;
    // One settings object serves all 64 loops by address, so a change here would reach every one
    // of them.
    KorvaneAudio::SoundSettings3D settings3D;
    std::unique_ptr<Engine::Runtime> runtime;
    KorvaneAudio::AudioPlayback* playback = nullptr;
    KorvaneAudio::MusicPlayer* music = nullptr;
    KorvaneAudio::StingerPlayer* stingers = nullptr;
    std::vector<Engine::Transform*> emitters;

    World() {
        // The scattered layers draw at random, so a fixed seed keeps the load alike between runs.
        Engine::Random::InitState(5);
        KorvaneAudio::AudioServices::Clear();
        runtime = std::make_unique<Engine::Runtime>(std::filesystem::temp_directory_path());
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");

        // Two rooms; the listener stands in the first, half the emitters in the second.
        Room("Hall", glm::vec3(0.0f));
        // The boxes are 20 units wide, so the rooms span x -10 to 10 and 20 to 40 with a gap of 10
        // between them.
        Room("Cellar", glm::vec3(30.0f, 0.0f, 0.0f));
        Engine::GameObject* ears = Engine::GameObject::Create("Ears");
        ears->AddComponent<Engine::AudioListener>();
        auto* acoustics = Engine::GameObject::Create("Acoustics")->AddComponent<KorvaneAudio::AcousticPropagationProcessor>();
        // Accepts every layer, so the room boxes are found without being given a layer of their
        // own.
        acoustics->roomLayerMask = Engine::Physics::AllLayers;

        Engine::GameObject* object = Engine::GameObject::Create("Audio");
        // Kept inactive until the pool sizes are set and the core knows its modules.
        object->SetActive(false);
        playback = object->AddComponent<KorvaneAudio::AudioPlayback>();
        playback->initial2DSourcePoolSize = 32;
        // Above the 64 looping emitters, which leaves 32 sources spare.
        playback->initial3DSourcePoolSize = 96;
        music = object->AddComponent<KorvaneAudio::MusicPlayer>();
        stingers = object->AddComponent<KorvaneAudio::StingerPlayer>();
        auto* ambience = object->AddComponent<KorvaneAudio::AmbientPresetPlayer>();
        auto* core = object->AddComponent<KorvaneAudio::AudioCore>();
        core->SetPlaybackModule(playback);
        core->SetMusicPlayerModule(music);
        object->SetActive(true);
        playback->Init();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);

        theme = std::make_unique<KorvaneAudio::MusicState>();
        theme->StateName = "Theme";
        // The theme lists its sub-states by raw pointer while subs owns them. Their names must
        // match the strings that Frame passes to ApplySubState.
        for (const char* name : {"Calm", "Work"}) {
            subs.push_back(std::make_unique<KorvaneAudio::MusicSubState>());
            subs.back()->SubStateName = name;
            subs.back()->Clip = Clip(90.0f);
            theme->SubStates.push_back(subs.back().get());
        }
        // The state is registered before music is applied, because ApplyMusic finds it by its
        // name.
        music->RegisterState(theme.get());
        music->InitializeModule();
        music->ApplyMusic("Theme", 0.5f, 0.5f, 0.0f, false);

        preset = std::make_unique<KorvaneAudio::AmbientSoundPreset>();
        for (int layer = 0; layer < 3; ++layer) {
            KorvaneAudio::SoundLayer sound;
            // Layer 0 loops a steady bed and the other two scatter short sounds at random
            // intervals, so the number of active voices keeps varying.
            sound.PlaybackMode = layer == 0 ? KorvaneAudio::LayerPlaybackMode::Loop : KorvaneAudio::LayerPlaybackMode::Scatter;
            sound.MinTimeBetweenPlays = 0.2f;
            sound.MaxTimeBetweenPlays = 0.6f;
            sound.SoundEffects = {Effect(layer == 0 ? 4.0f : 0.3f), Effect(0.3f)};
            preset->SoundLayers.push_back(sound);
        }
        ambience->InitializeModule();
        ambience->UpdatePreset(preset.get());

        for (int i = 0; i < 2; ++i) {
            cues.push_back(std::make_unique<KorvaneAudio::StingerCue>());
            cues.back()->CueId = i == 0 ? "Found" : "Danger";
            cues.back()->Priority = i;
            cues.back()->Sound = Effect(0.8f);
            // Frame asks for a stinger every 20 frames (0.33 s), which is longer than the global
            // cooldown, but for the same cue every 40 frames (0.67 s), which is shorter than this
            // one. The run thus includes requests made while a cue is still cooling down.
            cues.back()->PerCueCooldown = 1.0f;
            cues.back()->GlobalCooldown = 0.25f;
        }
        stingers->InitializeModule();

        settings3D.UseRoomOcclusion = true;
        settings3D.RoomOcclusionVolumeMultiplier = 0.3f;
        settings3D.EnableAirAbsorption = true;
        // The farthest emitter reaches x 33.5, z 7, about 34 units from the listener. That is
        // inside both this distance and the 40 units for air absorption, so distance alone puts no
        // voice out of range.
        settings3D.MaxDistance = 60.0f;
        settings3D.MaxAirAbsorptionDistance = 40.0f;
        for (int i = 0; i < PlayingVoices; ++i) {
            // Each voice has an effect and clip of its own, played once, so the loops do not
            // compete for one effect's concurrency limit.
            SoundEffect* loop = Effect(60.0f);
            loop->Loop = true;
            loop->SoundSettings3D = &settings3D;
            Engine::GameObject* emitter = Engine::GameObject::Create("Emitter");
            emitters.push_back(&emitter->GetTransform());
            // Place looks the emitter up by index, so it must follow the push_back, and it
            // precedes Play so the voice starts at its proper position.
            Place(i, 0);
            playback->Play(KorvaneAudio::SoundPlayRequest::Create3D(loop, &emitter->GetTransform()));
        }
    }

    static void Room(const char* key, glm::vec3 center) {
        Engine::GameObject* room = Engine::GameObject::Create(key);
        room->GetTransform().SetPosition(center);
        auto* box = room->AddComponent<Engine::BoxCollider>();
        box->SetSize(glm::vec3(20.0f));
        // A trigger marks out the room's volume without acting as a solid obstacle.
        box->SetIsTrigger(true);
        room->AddComponent<KorvaneAudio::RoomOcclusionId>()->RoomKey = key;
    }

    Engine::AudioClip* Clip(float length) {
        clips.push_back(std::make_unique<Engine::AudioClip>("clip", length));
        return clips.back().get();
    }
    SoundEffect* Effect(float length) {
        effects.push_back(std::make_unique<SoundEffect>());
        effects.back()->Clips.push_back(Clip(length));
        return effects.back().get();
    }
    // Half in each room, drifting so rooms and cutoffs keep changing.
    void Place(int i, int frame) {
        // A sawtooth of 16 frames: x climbs 0.5 a frame, then drops back by 7.5. Emitter 1 starts
        // at 30 + 0.5 - 4 = 26.5, reaches 33.5 at frame 14 and returns to 26 at frame 15. Even
        // emitters run from -4 to 3.5.
        const float x = (i % 2 == 0 ? 0.0f : 30.0f) + float((frame + i) % 16) * 0.5f - 4.0f;
        emitters[std::size_t(i)]->SetPosition(glm::vec3(x, 0.0f, float(i % 8)));
    }

    // Positions, music and stingers are all set before the step, so the same frame's update works
    // on them. Frame numbers should rise by one per call, as the schedule is derived from them.
    void Frame(int frame) {
        for (int i = 0; i < PlayingVoices; ++i) Place(i, frame);
        // Frame 0 asks for Work, 60 for Calm and 120 for Work again, so each request names the
        // other sub-state and never the current one.
        if (frame % 60 == 0) music->ApplySubState(frame % 120 == 0 ? "Work" : "Calm", 0.5f, 0.5f, true);
        // Dividing by 20 counts the requests and the remainder alternates the cues: frame 0 plays
        // Found, 20 Danger, 40 Found.
        if (frame % 20 == 0) stingers->PlayStinger(cues[std::size_t(frame / 20 % 2)].get());
        runtime->Step(FrameDelta);
    }

    ~World() {
        // Destroyed by hand before the registry is cleared, while the music, preset, cues and
        // settings its components point to are still alive.
        runtime.reset();
        KorvaneAudio::AudioServices::Clear();
    }
};

void BM_GameAudioFrame(benchmark::State& state) {
    World world;
    int frame = 0;
    // Warm: pools, tables and tweens at full size. The scattered layers' random
    // overlaps take a while to reach the voice pool's peak.
    for (; frame < 4000; ++frame) world.Frame(frame);

    auto step = [&] {
        // The count carries on from the warm-up, so the schedule has no jump: frame 4000 plays
        // Found, and the next sub-state change falls on frame 4020, to Calm.
        world.Frame(frame++);
        benchmark::DoNotOptimize(world.playback);
    };
    BenchAllocations::RunSteadyFrames(state, step, "the steady state allocated on the heap");
    // Taken once the measured frames are over, so the listing is not counted among their
    // allocations.
    state.counters["voices"] = benchmark::Counter(double(world.playback->EnumerateActiveVoices().size()));
}
BENCHMARK(BM_GameAudioFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
