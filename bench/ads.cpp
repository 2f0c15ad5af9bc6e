// The game's advert and analytics paths per frame: the analytics batcher
// taking 1000 resource movements in one frame, and the advert model's frame
// with its availability poll over the advert layer and the mediation stand-in.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/AdMediationStandIn.h"
#include "sdk/ads/PellumoAds.h"
#include "sdk/ads/PellumoModel.h"
#include "sdk/analytics/AnalyticsBatcher.h"
#include "sdk/analytics/AnalyticsRecord.h"
#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/analytics/IAnalyticsEventSink.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "spine/connection/IGameplayClock.h"

namespace {

class CountingSink final : public Tundralis::IAnalyticsEventSink {
public:
    void SendEvent(std::string_view, std::string_view context) override { bytes += context.size(); }
    void SendSoftIncomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendSoftOutcomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendHardIncomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendHardOutcomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    size_t bytes = 0;
};

// 1000 movements over 10 resources and 5 sources, as a busy frame of
// gathering and crafting makes them; each frame's batch is sent before the
// next. 0: each movement written over one reused record and queued as a copy
// (the batcher's own copies reused): no allocation once warm. 1: a new record
// made per movement and queued itself (the cost of the making shows).
void BM_AnalyticsBatcherQueue(benchmark::State& state) {
    const char* resources[] = {"Wood", "Herb", "Rubber", "Plywood", "Plastic", "Metal", "Fiber", "Leather", "Nail", "Money"};
    const char* sources[] = {"GatheringDrop", "PickUpFromGround", "EnemyDrop", "ResourceConverter", "TaskCompletion"};
    const bool reused = state.range(0) == 0;
    CountingSink sink;
    Tundralis::AnalyticsBatcher batcher(sink, 15.0f, true, false);
    Tundralis::AnalyticsRecord movement;
    long long sent = 0;
    auto frame = [&] {
        for (int i = 0; i < 1000; ++i) {
            const char* type = i % 3 ? "Income" : "Outcome";
            if (reused) {
                Tundralis::AnalyticsRecords::ResourceMovement(movement, "E1_TheBeginning", type, resources[i % 10],
                                                              1 + i % 7, 100 + i, sources[i % 5], "Story");
                batcher.Queue(movement);
            } else {
                batcher.Queue(Tundralis::AnalyticsRecords::ResourceMovement(
                    "E1_TheBeginning", type, resources[i % 10], 1 + i % 7, 100 + i, sources[i % 5], "Story"));
            }
        }
        sent += static_cast<long long>(batcher.QueuedCount());
        batcher.SendAll();
    };
    // Warm: the batcher's copies, its key table and the texts grow to their
    // largest (a reused copy may first hold a shorter key than it gets).
    for (int i = 0; i < 10; ++i) frame();
    sent = 0;
    const std::size_t bytesBefore = sink.bytes;
    // Making a record per movement allocates by design: counted, not failed.
    BenchAllocations::RunSteadyFrames(state, frame, reused ? "queueing and sending the movements allocated" : nullptr);
    const double frames = static_cast<double>(state.iterations());
    state.counters["movements_per_frame"] = 1000;
    state.counters["events_per_frame"] = frames > 0 ? static_cast<double>(sent) / frames : 0;
    state.counters["bytes_per_frame"] = frames > 0 ? static_cast<double>(sink.bytes - bytesBefore) / frames : 0;
    benchmark::DoNotOptimize(sink.bytes);
}
BENCHMARK(BM_AnalyticsBatcherQueue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

class BenchClock final : public Tundralis::IGameplayClock {
public:
    float Time() const override { return now; }
    float now = 0.0f;
};

// The advert model's frame at 90 fps over the real advert layer with a loaded
// rewarded advert: one availability poll of the 29 placements per gameplay
// second, nothing changing. Allocates nothing.
void BM_PellumoModelFrame(benchmark::State& state) {
    using Pellumo::PellumoSpace::PellumoManager;
    using Pellumo::PellumoSpace::PellumoRemoteConfig;
    PellumoManager::ResetState();
    PellumoRemoteConfig::initialized = true;
    PellumoRemoteConfig::adsInternalSettings.rewarded_id = "rew-unit";
    PellumoManager::initialized = true;
    PellumoManager::initStarted = true;
    Engine::Runtime runtime(".");
    runtime.CreateScene("Bench");
    Engine::AdMediationStandIn mediation(Engine::AdMediationSettings{true, 0.1, 3.0});
    auto ads = std::make_unique<Pellumo::PellumoSpace::PellumoAds>(
        mediation, [&mediation] { mediation.Step(Engine::Time::RealtimeSinceStartup()); });
    PellumoManager::SetAdsLayer(ads.get());
    ads->Start();
    for (int i = 0; i < 90 && !ads->rewardedFetched(); ++i) runtime.Step(1.0f / 90.0f);
    if (!ads->rewardedFetched()) {
        state.SkipWithError("the rewarded advert did not load");
        return;
    }
    BenchClock clock;
    Tundralis::PellumoModel::Collaborators c;
    c.clock = &clock;
    Tundralis::PellumoModel model(std::move(c));
    int changes = 0;
    model.RewardedAdHasBecameAvailable().Subscribe([&changes](const std::string&, bool) { ++changes; });
    model.Update();  // the first poll raises every available placement
    const int firstPoll = changes;
    auto frame = [&] {
        clock.now += 1.0f / 90.0f;
        model.Update();
    };
    for (int i = 0; i < 180; ++i) frame();
    if (state.range(0) == 1) {
        // Every iteration is a poll frame.
        auto poll = [&] { model.PollRewardedAvailability(); };
        BenchAllocations::RunSteadyFrames(state, poll, "a poll of the advert model allocated");
    } else {
        BenchAllocations::RunSteadyFrames(state, frame, "a frame of the advert model allocated");
    }
    state.counters["first_poll_changes"] = firstPoll;
    if (changes != firstPoll) state.SkipWithError("availability changed while nothing did");
    model.Dispose();
    PellumoManager::SetAdsLayer(nullptr);
    ads.reset();
    PellumoManager::ResetState();
}
// 0: frames at 90 fps (a poll every 90th); 1: the poll alone.
BENCHMARK(BM_PellumoModelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
