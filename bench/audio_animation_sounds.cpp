// A frame of sounds driven by animation: 50 walking characters whose walk
// clips raise two footstep events a loop (each checked against the layer it
// plays on and sounded through the surface's footstep), and 50 animated
// props whose looping state keeps a clip-bound sound checked every frame;
// and proof that the steady state allocates nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioCore.h"
#include "audio/core/AudioServices.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/scene/AnimationSoundReceiver.h"
#include "audio/scene/DynamicFootstepsAnimEventReceiver.h"
#include "audio/scene/DynamicFootstepsProcessor.h"
#include "audio/scene/FootstepSoundsData.h"
#include "audio/scene/TriggerType.h"
#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "platform/FrameServices.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace {

constexpr int Walkers = 50;
constexpr int Props = 50;
constexpr float FrameDelta = 1.0f / 60.0f;

// The directories come first because an ofstream does not create them. The stream is a temporary,
// so the file is flushed and closed when the statement ends and can be read straight after.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Owns the clips, effects and footstep data that the scene's components reach through raw
// pointers, so these must outlive the runtime. The playback pointer belongs to the scene and
// dangles once the runtime is gone.
struct World {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tundralis-bench-animation-sounds";
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    std::vector<std::unique_ptr<KorvaneAudio::SoundEffect>> effects;
    KorvaneAudio::FootstepTriggerType snow;
    KorvaneAudio::FootstepSoundsData footsteps;
    std::unique_ptr<Engine::Runtime> runtime;
    KorvaneAudio::AudioPlayback* playback = nullptr;

    World() {
        // A fixed seed makes random choices repeat from run to run, so timings can be compared.
        Engine::Random::InitState(5);
        // The services are shared by the whole program, and the benchmark library may call the
        // benchmark function several times, each building a new World. Every World therefore
        // starts from an empty registry.
        KorvaneAudio::AudioServices::Clear();
        KorvaneAudio::DynamicFootstepsAnimEventReceiver::DeclareClipEventReceivers();
        KorvaneAudio::AnimationSoundReceiver::DeclareClipEventReceivers();
        // At 60 frames a second the 0.5 s loop lasts 30 frames. Two events a loop from each of 50
        // walkers make 100 events per 30 frames, a little over three a frame on average.
        Write(root / "Walk.json", R"({"name": "Walk", "length": 0.5, "loop": true, "events": [
            {"time": 0.1, "function": "FootstepLeft"}, {"time": 0.35, "function": "FootstepRight"}]})");
        Write(root / "Wave.json", R"({"name": "Wave", "length": 1, "loop": true})");
        Write(root / "Spin.json", R"({"name": "Spin", "length": 2, "loop": true})");
        // Both footstep events sit in the base layer's clip. The upper layer has full weight but
        // its Wave clip raises none, so it only adds a second playing layer for the animator to
        // handle.
        Write(root / "Walker.json", R"({"layers": [
            {"name": "Base Layer", "states": [{"name": "Walk", "clip": "Walk.json"}]},
            {"name": "Upper", "weight": 1, "states": [{"name": "Wave", "clip": "Wave.json"}]}]})");
        Write(root / "Prop.json", R"({"layers": [{"name": "Base Layer", "states": [{"name": "Spin", "clip": "Spin.json"}]}]})");

        runtime = std::make_unique<Engine::Runtime>(root);
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        Engine::GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
        Engine::GameObject* object = Engine::GameObject::Create("Audio");
        // The object stays inactive while components are added, so the pool size and the playback
        // module are set before anything on it becomes active. Walkers and props below are built
        // the same way.
        object->SetActive(false);
        playback = object->AddComponent<KorvaneAudio::AudioPlayback>();
        playback->initial3DSourcePoolSize = 128;
        object->AddComponent<KorvaneAudio::AudioCore>()->SetPlaybackModule(playback);
        object->SetActive(true);
        playback->Init();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);

        KorvaneAudio::SoundEffect* step = Effect(0.2f);
        // One walker's steps are 0.25 s apart (0.1 to 0.35, then 0.6 in the next loop) and last
        // 0.2 s, so at normal speed at most 50 sound together, under the limit of 64. With the 50
        // hums that makes 100, within the pool of 128.
        step->MaxConcurrentSounds = 64;
        snow.SetId("Snow");
        footsteps.DefaultType = &snow;
        footsteps.FootstepSounds = {{&snow, step}};
        auto& animation = Engine::AnimationWorld::For(*runtime);
        // Loaded once and shared by every walker, so the loop reads no files.
        const auto walker = animation.LoadAnyController("Walker.json");
        for (int i = 0; i < Walkers; ++i) {
            Engine::GameObject* body = Engine::GameObject::Create("Walker");
            // Rows of ten, two units apart: walker 23 stands at x 6, z 4. The props mirror this on
            // the negative side, starting at z -4.
            body->GetTransform().SetPosition(glm::vec3(float(i % 10) * 2.0f, 0.0f, float(i / 10) * 2.0f));
            body->SetActive(false);
            body->AddComponent<KorvaneAudio::DynamicFootstepsProcessor>()->footstepSoundsData = &footsteps;
            // The animator and the event receiver share the child object, while the footstep
            // processor sits on its parent, so an event raised on the model has to reach the body
            // above it.
            Engine::GameObject* model = Engine::GameObject::Create("Model", &body->GetTransform());
            model->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(walker);
            model->AddComponent<KorvaneAudio::DynamicFootstepsAnimEventReceiver>();
            body->SetActive(true);
        }

        KorvaneAudio::SoundEffect* hum = Effect(60.0f);
        // Looping keeps all the hums alive however long the benchmark runs; the 60 s clip alone
        // would end.
        hum->Loop = true;
        hum->MaxConcurrentSounds = 64;
        const auto prop = animation.LoadAnyController("Prop.json");
        std::vector<KorvaneAudio::AnimationSoundReceiver*> receivers;
        for (int i = 0; i < Props; ++i) {
            Engine::GameObject* item = Engine::GameObject::Create("Prop");
            item->GetTransform().SetPosition(glm::vec3(float(i % 10) * 2.0f, 0.0f, -4.0f - float(i / 10) * 2.0f));
            item->SetActive(false);
            item->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(prop);
            receivers.push_back(item->AddComponent<KorvaneAudio::AnimationSoundReceiver>());
            item->SetActive(true);
        }
        // One frame runs before the hums start, because each is bound to the clip its animator is
        // playing.
        runtime->Step(FrameDelta);
        for (auto* receiver : receivers) receiver->PlaySfx3DStopOnClipChanged(hum);
    }

    // The returned pointer stays valid as more clips are added: a growing vector moves the
    // unique_ptrs, not the clips they own.
    Engine::AudioClip* Clip(float length) {
        clips.push_back(std::make_unique<Engine::AudioClip>("clip", length));
        return clips.back().get();
    }
    KorvaneAudio::SoundEffect* Effect(float length) {
        effects.push_back(std::make_unique<KorvaneAudio::SoundEffect>());
        effects.back()->Clips.push_back(Clip(length));
        return effects.back().get();
    }

    // The runtime goes first, while the effects and footstep data its components point to still
    // exist. The registry is cleared next, since it was given the playback pointer, and the
    // content files are removed last.
    ~World() {
        runtime.reset();
        KorvaneAudio::AudioServices::Clear();
        std::filesystem::remove_all(root);
    }
};

void BM_AnimationSoundsFrame(benchmark::State& state) {
    World world;
    // Warm: voice pools, limiter tables and the animators' kept event at full size.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
    // 600 frames are 10 s: 20 walk loops and 5 spin loops, so every clip has wrapped many times
    // before measuring starts.
    for (int frame = 0; frame < 600; ++frame) world.runtime->Step(FrameDelta);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);

    auto step = [&world] {
        world.runtime->Step(FrameDelta);
        benchmark::DoNotOptimize(world.playback);
    };
    BenchAllocations::RunSteadyFrames(state, step, "the steady state allocated on the heap");
    // Read after the measured frames, so that listing the voices adds neither time nor allocations
    // to them.
    state.counters["voices"] = benchmark::Counter(double(world.playback->EnumerateActiveVoices().size()));
}
BENCHMARK(BM_AnimationSoundsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
