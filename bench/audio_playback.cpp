// One after-frame update of the playback engine with 32 voices playing and a
// queue of requests feeding it, and proof that the steady state allocates
// nothing (every operator new in this program counts).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/playback/AudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace {

constexpr int PlayingVoices = 32;
constexpr float FrameDelta = 1.0f / 60.0f;

using KorvaneAudio::SoundEffect;
using KorvaneAudio::SoundPlayRequest;

struct World {
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    std::vector<std::unique_ptr<SoundEffect>> effects;
    std::unique_ptr<Engine::Runtime> runtime;
    KorvaneAudio::AudioPlayback* playback = nullptr;
    SoundEffect* queued = nullptr;
    std::vector<Engine::Transform*> emitters;

    World() {
        Engine::Random::InitState(11);
        runtime = std::make_unique<Engine::Runtime>(std::filesystem::temp_directory_path());
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        Engine::GameObject* object = Engine::GameObject::Create("Audio");
        playback = object->AddComponent<KorvaneAudio::AudioPlayback>();
        playback->initial2DSourcePoolSize = 48;
        playback->initial3DSourcePoolSize = 48;
        playback->Init();

        // Long loops, half 2D and half 3D following moving emitters, some with fades.
        for (int i = 0; i < PlayingVoices; ++i) {
            SoundEffect* loop = MakeEffect(60.0f, 2);
            loop->Loop = true;
            loop->EnableFadeIn = i % 4 == 0;
            if (i % 2 == 0) {
                playback->Play(SoundPlayRequest::Create2D(loop));
            } else {
                Engine::GameObject* emitter = Engine::GameObject::Create("Emitter");
                emitters.push_back(&emitter->GetTransform());
                playback->Play(SoundPlayRequest::Create3D(loop, &emitter->GetTransform()));
            }
        }
        // A queued one-shot that a game hook fires every frame; each play ends
        // within a few frames, so voices come and go all the time.
        queued = MakeEffect(0.05f, 3);
        queued->QueueThisSound = true;
        queued->PlayMode = SoundEffect::Mode::RandomButNoRepeat;
        queued->MaxQueueSize = 8;
    }

    SoundEffect* MakeEffect(float length, int clipCount) {
        effects.push_back(std::make_unique<SoundEffect>());
        SoundEffect* effect = effects.back().get();
        for (int c = 0; c < clipCount; ++c) {
            clips.push_back(std::make_unique<Engine::AudioClip>("clip", length));
            effect->Clips.push_back(clips.back().get());
        }
        return effect;
    }

    void Frame(int frame) {
        for (size_t e = 0; e < emitters.size(); ++e)
            emitters[e]->SetPosition(glm::vec3(float((frame + int(e)) % 20), 0.0f, 1.0f));
        for (int r = 0; r < 3; ++r) playback->Play(SoundPlayRequest::Create2D(queued).WithVolume(0.5f));
        runtime->Step(FrameDelta);
    }

    ~World() {
        runtime.reset();
    }
};

void BM_PlaybackFrameWithThirtyTwoVoices(benchmark::State& state) {
    World world;
    int frame = 0;
    for (; frame < 600; ++frame) world.Frame(frame);  // warm: pools, maps and queues at full size

    const std::int64_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        world.Frame(frame++);
        benchmark::DoNotOptimize(world.playback);
    }
    const std::int64_t allocations = BenchAllocations::count.load() - before;
    const double perFrame = state.iterations() > 0 ? double(allocations) / double(state.iterations()) : 0.0;
    state.counters["allocations_per_frame"] = benchmark::Counter(perFrame);
    state.counters["voices"] = benchmark::Counter(
        double(world.playback->EnumerateActiveVoices().size()));
    if (allocations != 0) state.SkipWithError("the steady state allocated on the heap");
}
BENCHMARK(BM_PlaybackFrameWithThirtyTwoVoices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
