// The enemy waves on a test clock: the story gate, one enemy per area point a
// frame apart, the pause between waves, the auto-kill of wave enemies and the
// settings' mistakes.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/EnemiesWavesModel.h"
#include "combat/population/EnemiesWavesSettings.h"
#include "combat/population/EnemyArea.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"

namespace CombatTests {
namespace EnemiesWavesModelTestsLocal {

using Tundralis::Gameplay::Enemies::Enemy;
using Tundralis::Gameplay::Enemies::Areas::EnemiesAreasModel;
using Tundralis::Gameplay::Enemies::Areas::EnemyArea;
using Tundralis::Gameplay::Enemies::WaveSystem::EnemiesWavesModel;
using Tundralis::Gameplay::Enemies::WaveSystem::EnemiesWavesSettings;
using Tundralis::Gameplay::Enemies::WaveSystem::EnemyWave;
using Tundralis::Gameplay::Tasks::Task;
using Tundralis::Gameplay::Tasks::TaskSettings;

class StoryTask : public TaskSettings {
public:
    // The id goes in through the same field reading that loads a task, so Guid() later returns it.
    // The reader is given the address of the local JSON, which lives until ReadFields is done.
    explicit StoryTask(const std::string& id) {
        const nlohmann::json fields = {{"_id", id}};
        Engine::FieldReader reader(&fields, nullptr, "Task");
        ReadFields(reader);
    }
    std::type_index TaskType() const override { return typeid(StoryTask); }
};

// Only the latest reached task and the change event matter to the waves.
class FakeStory : public Tundralis::IGameplaySessionTasks {
public:
    Task* CurrentTask() const override { return nullptr; }
    const std::vector<const TaskSettings*>& CurrentTaskSettings() const override { return settings; }
    // Stays 0 whatever was reached: the tests express story progress through the guid alone, which
    // the model turns into a number with absoluteTaskNumber.
    int LatestReachedTaskIndex() const override { return 0; }
    const std::string& LatestReachedTaskGuid() const override { return latest; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }

    // The guid is stored before the event is raised, so a listener that asks for the latest task
    // sees the new one. The event's own arguments are null and carry nothing.
    void Reach(const std::string& guid) {
        latest = guid;
        changed.Raise(nullptr, nullptr);
    }

    std::vector<const TaskSettings*> settings;
    std::string latest;
    Engine::Event<Task*, Task*> changed;
};

// Takes a single digit only: the prefix has 35 characters and one digit completes the 36 of a
// guid. Here 0 to 2 are tasks, 9 is the gate's area and 8 is left unknown on purpose.
std::string Id(int n) { return "5a1e0000-0000-4000-8000-00000000000" + std::to_string(n); }

// Story tasks numbered 0..2 (the waves come from task 1), a horde area "Gate"
// at the origin with `points` spawn points, enemies made at once by the
// recording resolver. Frames are one second of game time.
class EnemiesWavesTest : public SpineTests::SpineFixture {
protected:
    EnemiesWavesTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        ReadySaving();
        Engine::Random::InitState(11);
        for (int i = 0; i < 3; ++i) tasks.push_back(std::make_unique<StoryTask>(Id(i)));
        factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
        RecordingResolver::MakeEntity() = [this] {
            Enemy* wolf = MakeEnemy<Enemy>("Wolf" + std::to_string(made.size()), ContractTree);
            made.push_back(wolf);
            spawnFrames.push_back(Engine::Time::FrameCount());
            // A death hands the wolf back to the spawn model at once, within the Died event, so a
            // kill frees its place without a frame passing.
            deaths.emplace_back(wolf->Events().Died, [this](Enemy& dead) { spawn->ReleaseEntity(dead); });
            return wolf;
        };
        EnemyWave wave;
        wave.Setup(std::type_index(typeid(Enemy)), std::nullopt, {});
        settings.SetName("E3_Waves");
        // The area is named by guid only, so it may be set up before MakeScene creates it under
        // the same Id(9). Equal bounds of 1 and 1 make each pause exactly one minute, which is 60
        // frames here.
        settings.Setup({SerializableGuid(Id(9))}, {1.0f, 1.0f}, wave, tasks[1].get());
    }
    // Taken down in reverse order of building, because the waves hold raw pointers to the areas
    // and the spawn model, and the areas one to the spawn model. The time scale and the resolver
    // callback are global and would otherwise leak into the next test.
    ~EnemiesWavesTest() override {
        if (waves) waves->Dispose();
        if (areas) areas->Dispose();
        if (spawn) spawn->Dispose();
        RecordingResolver::MakeEntity() = nullptr;
        Engine::Time::SetTimeScale(1.0f);
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Builds the points first, then the area that lists their ids, then the two models over them.
    // Call it before MakeModel, which takes both models as they are at that moment. Point ids end
    // in one digit, so at most 10 points fit.
    void MakeScene(int points) {
        std::vector<SerializableGuid> ids;
        std::vector<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint*> scenePoints;
        for (int i = 0; i < points; ++i) {
            auto* object = Engine::GameObject::Create("Point" + std::to_string(i));
            // The object is inactive while its component is added and set up, so the point already
            // has its guid and enemy type when it is activated. The gate below follows the same
            // order.
            object->SetActive(false);
            auto* point = object->AddComponent<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint>();
            ids.emplace_back("7c0de000-0000-4000-8000-00000000000" + std::to_string(i));
            point->Setup(ids.back(), std::type_index(typeid(Enemy)));
            object->SetActive(true);
            scenePoints.push_back(point);
        }
        auto* gate = Engine::GameObject::Create("Gate");
        gate->SetActive(false);
        area = gate->AddComponent<EnemyArea>();
        area->Setup(SerializableGuid(Id(9)), {40, 10, 40}, ids);
        gate->SetActive(true);
        spawn = std::make_unique<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel>(
            models, factory, Tundralis::Scene::E3_TheBase, scenePoints);
        spawn->LoadSync();
        areas = std::make_unique<EnemiesAreasModel>(models, spawn.get());
        areas->LoadSync();
    }
    // The settings may be null, which one test uses. The counters subscribe after construction, so
    // they count what happens from OnGameLoaded on.
    void MakeModel(const EnemiesWavesSettings* waveSettings) {
        EnemiesWavesModel::Collaborators c;
        c.settings = waveSettings;
        c.session = &story;
        c.spawn = spawn.get();
        c.areas = areas.get();
        // A task's number is its place in the list; -1 answers for a guid that is no task's, such
        // as the empty one the story starts with.
        c.absoluteTaskNumber = [this](std::string_view guid) {
            for (size_t i = 0; i < tasks.size(); ++i)
                if (tasks[i]->Guid() == guid) return static_cast<int>(i);
            return -1;
        };
        c.absoluteLastTaskNumber = 2;
        c.autokillMinutes = [] { return 5.0f; };
        waves = std::make_unique<EnemiesWavesModel>(std::move(c));
        waves->WavesStarted.Subscribe([this] { ++started; });
        waves->WavesStopped.Subscribe([this] { ++stopped; });
    }
    void Seconds(int count) { host.StepFrames(count, 1.0f); }
    // Goes over each wolf ever made, released ones included, so a killed wolf lowers the result
    // although it stays in the list.
    int Alive() const {
        int alive = 0;
        for (Enemy* enemy : made) alive += enemy->IsAlive() ? 1 : 0;
        return alive;
    }

    Tests::ModelsByType models;
    Tundralis::EntitiesSpawnSystem::EntitiesSpawnResolversFactorySettings factory;
    std::vector<std::unique_ptr<StoryTask>> tasks;
    FakeStory story;
    EnemiesWavesSettings settings;
    EnemyArea* area = nullptr;
    std::unique_ptr<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel> spawn;
    std::unique_ptr<EnemiesAreasModel> areas;
    std::unique_ptr<EnemiesWavesModel> waves;
    std::vector<Enemy*> made;
    std::vector<std::int64_t> spawnFrames;
    std::vector<Engine::Subscription> deaths;
    int started = 0;
    int stopped = 0;
};

TEST_F(EnemiesWavesTest, NoWaveBeforeTheStoryReachesItsTaskThenTheFirstAtOnceAndLaterChangesStartNoOther) {
    MakeScene(2);
    story.latest = Id(0);
    MakeModel(&settings);
    waves->OnGameLoaded();
    Seconds(3);
    // The change event alone is not enough: it names task 0, still below the starting task 1.
    story.Reach(Id(0));
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(made.empty());

    story.Reach(Id(1));
    EXPECT_EQ(started, 1);
    ASSERT_EQ(made.size(), 1u) << "the first enemy comes with the change itself";
    // Raised while the first wave is still spawning: the second wolf still comes from that wave,
    // one for each of the two points.
    story.Reach(Id(2));
    Seconds(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(waves->TrackedArea(), area);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Info, "Spawning wave at area: Gate | time: "));
}

TEST_F(EnemiesWavesTest, AWaveIsOneEnemyPerAreaPointOnConsecutiveFramesAndEachIsTracked) {
    MakeScene(5);
    story.latest = Id(1);
    MakeModel(&settings);
    waves->OnGameLoaded();
    // Six frames are more than enough: the first wolf comes with OnGameLoaded and the other four
    // in the frames after it.
    Seconds(6);
    ASSERT_EQ(spawnFrames.size(), 5u);
    for (size_t i = 1; i < spawnFrames.size(); ++i) EXPECT_EQ(spawnFrames[i] - spawnFrames[i - 1], 1) << i;
    EXPECT_EQ(waves->TrackedEnemiesCount(), 5u);
    // A kill stops its enemy's tracking.
    made[2]->Autokill();
    // The count falls within the Autokill call, before any frame is stepped.
    EXPECT_EQ(waves->TrackedEnemiesCount(), 4u);
}

// Nobody fights: the wave's enemies fall 5 minutes of unpaused game time after
// their spawn, which ends the wave; the next comes after the one-minute pause.
TEST_F(EnemiesWavesTest, LeftoversAreAutoKilledAfterFiveMinutesOfGameTimeThenTheNextWaveFollowsThePause) {
    MakeScene(1);
    story.latest = Id(2);
    MakeModel(&settings);
    waves->OnGameLoaded();
    ASSERT_EQ(made.size(), 1u);
    Engine::Time::SetTimeScale(0.0f);
    // 400 paused frames exceed the 300 seconds of the auto-kill, so a timer on unscaled time would
    // fail here.
    Seconds(400);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Alive(), 1) << "a paused game counts no time";
    // Counted from the spawn, the unpaused time is now 299 s, one short of the 300 s limit; the
    // next step takes it to 301 s.
    Seconds(299);
    EXPECT_EQ(Alive(), 1);
    Seconds(2);
    EXPECT_EQ(Alive(), 0);
    EXPECT_EQ(made.size(), 1u);
    // The wolf fell at about 300 s, so the next wave is due at about 360 s: 301 + 58 = 359 is
    // still too early, 359 + 3 = 362 is past it.
    Seconds(58);
    EXPECT_EQ(made.size(), 1u);
    Seconds(3);
    EXPECT_EQ(made.size(), 2u);
    // The second wave raises no second WavesStarted: the event marks the start of the whole
    // sequence.
    EXPECT_EQ(started, 1);
}

TEST_F(EnemiesWavesTest, DisposingCancelsEveryAutoKillAndStopsTheWavesOnce) {
    MakeScene(3);
    story.latest = Id(1);
    MakeModel(&settings);
    waves->OnGameLoaded();
    Seconds(4);
    ASSERT_EQ(made.size(), 3u);
    waves->Dispose();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(waves->TrackedEnemiesCount(), 0u);
    // Long enough for both the 300 s auto-kill and a following 60 s pause, so any timer that
    // outlived Dispose would show in the counts below.
    Seconds(400);
    EXPECT_EQ(Alive(), 3);
    EXPECT_EQ(made.size(), 3u);
    waves->Dispose();
    EXPECT_EQ(stopped, 1);
}

// The pause is kept after a failed wave: over five minutes with a one-minute
// pause, five attempts fail, not one a frame.
TEST_F(EnemiesWavesTest, AFailedWaveWaitsItsPauseBeforeTheNextAttempt) {
    struct Case {
        const char* name;
        std::vector<SerializableGuid> areas;
        Engine::LogLevel level;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"UnknownArea", {SerializableGuid(Id(8))}, Engine::LogLevel::Warning,
         "Tracked area not found. Stopping wave spawn."},
        {"NoAreaListed", {}, Engine::LogLevel::Error,
         "Wave spawning error: there are no areas added to the settings E3_Waves"},
    };
    MakeScene(1);
    story.latest = Id(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the list of areas changes between the cases; the wave itself is read back from the
        // settings and passed in again.
        settings.Setup(c.areas, {1.0f, 1.0f}, settings.WaveSettings(), tasks[1].get());
        // Cleared before the model is made, so the exact count below covers this case alone.
        host.GetLog().Clear();
        MakeModel(&settings);
        waves->OnGameLoaded();
        // With a 60 s pause the attempts fall at 0, 60, 120, 180 and 240 s; a sixth would come at
        // 300 s, just after this stretch.
        Seconds(299);
        const auto messages = host.GetLog().Messages(c.level);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), c.message), 5);
        EXPECT_TRUE(made.empty());
        // MakeModel constructs the next model before the old one is destroyed, so the old one must
        // be stopped here or both would be live for a moment.
        waves->Dispose();
    }
}

TEST_F(EnemiesWavesTest, WithoutSceneSettingsTheModelSaysSoAndNeverStarts) {
    MakeScene(1);
    story.latest = Id(2);
    MakeModel(nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "No Waves settings are attached to the scene context"));
    waves->OnGameLoaded();
    // The story is already past the starting task, and the wave is even asked for directly, so
    // only the missing settings hold it back.
    waves->SetupWave(true);
    Seconds(3);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(made.empty());
}

TEST(EnemiesWavesSettingsTest, PausesSpanTheWholeRangeAndAreasAreDrawnUniformly) {
    EnemiesWavesSettings settings;
    settings.Setup({SerializableGuid(Id(1)), SerializableGuid(Id(2)), SerializableGuid(Id(3))}, {0.5f, 5.0f}, {},
                   nullptr);
    Engine::Random::InitState(3);
    // Both start outside the range of 0.5 to 5, on the far side, so the first draw replaces each
    // of them.
    float lowest = 10.0f;
    float highest = 0.0f;
    std::unordered_map<std::string, int> drawn;
    for (int i = 0; i < 3000; ++i) {
        const float minutes = settings.GetRandomWaveInterval();
        lowest = std::min(lowest, minutes);
        highest = std::max(highest, minutes);
        ++drawn[*settings.GetRandomAreaId().Value];
    }
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LE(highest, 5.0f);
    EXPECT_LT(lowest, 0.51f);
    EXPECT_GT(highest, 4.99f);
    ASSERT_EQ(drawn.size(), 3u);
    // A uniform draw gives about 1000 per area with a standard deviation near 26, so 800 leaves
    // wide room for chance yet catches a skewed choice. The fixed seed makes the result
    // repeatable.
    for (const auto& entry : drawn) EXPECT_GT(entry.second, 800) << entry.first;
}

}  // namespace EnemiesWavesModelTestsLocal
}  // namespace CombatTests
