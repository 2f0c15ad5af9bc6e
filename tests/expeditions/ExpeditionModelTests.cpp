/*
 * Runs an ExpeditionModel over short written road segments and checks what it does to the saved
 * progress, the vehicle, the dog, the spawn point and the navigation graph. Start builds the
 * loader, the goal model and the run in that order and waits for the load; after it, tests play
 * the ride by raising events on the driving model, the spline and the controller's data and by
 * stepping host frames. Results are read from the run's accessors, from the controller's data or
 * from the dog fakes, which count calls or log them in order. OnExpeditionLoadedInitial is a
 * separate step after the load, and Dispose ends the run.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "composition/gameplay/ICompanionDogVisualModel.h"
#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "expeditions/IDrivingCompanion.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/driving/DrivingModel.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/run/ExpeditionModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/CharacterSpawnPoint.h"
#include "spine/saving/SavingModel.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/expeditions/ExpeditionRunFixture.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ScopedDataFolder.h"
#include "world/navigation/PathFindModel.h"

namespace ExpeditionsTests {
namespace ExpeditionModelTestsLocal {

using namespace Tundralis::Gameplay;
using Data = ExpeditionsControllerModelData;

// The dog's scavenge model and look as the run tells them of its drives.
class DogSide : public Tundralis::ICompanionScavengeCaches, public ICompanionDogVisualModel {
public:
    bool TryGetScavengeAttemptsCount(int&) override { return false; }
    void RefreshLootCaches() override {}
    void ValidateScavengePossibility() override { ++validations; }
    bool WasCompanionScavengeButtonHinted() const override { return hinted; }
    void OnGameLoaded() override {}
    void EnableDogOffscreenTargetIndicator(bool) override {}
    // Counts forced hides and ignores unforced ones, so the test on it fails if the run drops the
    // force flag.
    void DisableDogOffscreenTargetIndicator(bool force) override { forcedHides += force ? 1 : 0; }

    int validations = 0;
    int forcedHides = 0;
    bool hinted = false;
};

// The spawned dog as the run places it: what it was asked, in order.
class PlacedDog : public IDrivingCompanion, public IDrivingCompanionSource {
public:
    void ForceQuitCurrentState() override {}
    void GetOnVehicle(Engine::Component&) override {}
    void GetOffVehicle() override {}
    bool IsFinishedGetOnVehicle() const override { return false; }
    void SetForceTeleportToVehicle(bool) override {}
    void UpdateDrivingSideLean(float) override {}
    // This and PlaceAt write words into one log, so a single vector comparison checks the number
    // of calls and their order, for example block, set, unblock.
    void SetPathfindingAiBlocked(bool blocked) override { calls.push_back(blocked ? "block" : "unblock"); }
    void PlaceAt(const glm::vec3& position, bool usePathfindingTeleport) override {
        calls.push_back(usePathfindingTeleport ? "teleport" : "set");
        placedAt = position;
    }
    // Decided at each call, so changing spawned between two uses makes the dog appear in the
    // middle of a run.
    IDrivingCompanion* GetDrivingCompanion() override { return spawned ? this : nullptr; }

    std::vector<std::string> calls;
    glm::vec3 placedAt{0.0f};
    bool spawned = true;
};

// The run over a written segment: its loader, goal model and ride.
class ExpeditionModelTest : public ExpeditionRunFixture {
protected:
    // kinds lists the chunks along the road in driving order. The collaborators are filled in
    // here, so whatever they take by pointer, such as pathFind, must exist before this call. Flags
    // read through the captured this, such as hudThere, may still change afterwards.
    void Start(const std::vector<std::string>& kinds) {
        WriteSegment(Road(kinds));
        loader = std::make_unique<ExpeditionLoaderModel>(models, Collaborators());
        // The goal model and the run both receive the loader as a raw pointer, so the loader is
        // built first.
        ExpeditionChunkGoalModel::Collaborators g;
        g.driving = &driving;
        g.loader = loader.get();
        g.spline = spline;
        goals = std::make_unique<ExpeditionChunkGoalModel>(models, std::move(g));
        ExpeditionModel::Collaborators c;
        c.controller = &controller;
        c.loader = loader.get();
        c.goals = goals.get();
        c.driving = &driving;
        c.spline = spline;
        // Null in each test that made no path finder, so the run also has to load and stop without
        // one.
        c.pathFind = pathFind.get();
        c.expeditionSpawnPoint = Engine::GameObject::Create("ExpeditionSpawn")->AddComponent<CharacterSpawnPoint>();
        c.scavengeCaches = &dog;
        c.dogLook = &dog;
        c.dogs = &placedDog;
        // The return value tells the run whether the hint was really shown. On false it tries
        // again at a later stop; after one true it stops asking.
        c.forceDogButtonHint = [this] {
            if (!hudThere) return false;
            ++forcedHints;
            return true;
        };
        // c is local to Start, so the spawn point is kept here for tests that read its position
        // later.
        spawnPoint = c.expeditionSpawnPoint;
        run = std::make_unique<ExpeditionModel>(c);
        // The load is a task, and Start returns after it is done, so a test can use the loader's
        // current part straight away.
        Engine::Task<void> load = run->LoadExpedition();
        RunUntilDone(load);
    }
    // Plays the vehicle reaching the switch point, then steps frames until the loader has
    // finished. The limit of ten frames keeps a switch that never ends from hanging the test;
    // nothing is asserted here, so such a failure shows in the caller's checks.
    void SwitchChunk() {
        spline->OnSwitchPointReached.Raise();
        for (int i = 0; i < 10 && loader->IsSwitchingPart(); ++i) host.StepFrames(1);
    }
    // Reads the controller's data in memory, not the stored save. With no entry for the expedition
    // the result stays null, so callers check it before use.
    Data::ProgressPtr Saved() const {
        Data::ProgressPtr record;
        const auto* expedition = controller.data.ExpeditionsProgress().Find(RunExpedition);
        if (expedition != nullptr) expedition->TryGetSegmentProgress(RunSegment, record);
        return record;
    }

    DrivingModel driving{DrivingModel::Collaborators{}};
    // Before the run: a run disposed with the fixture still reaches the dog.
    PlacedDog placedDog;
    // Declared before goals and run, so it is destroyed after both of them.
    std::unique_ptr<ExpeditionLoaderModel> loader;
    std::unique_ptr<ExpeditionChunkGoalModel> goals;
    Tundralis::ScenesModel scenes{nullptr};
    // Made by a test that watches the navigation cut; before the run, which uses it.
    std::unique_ptr<PathFindModel> pathFind;
    std::unique_ptr<ExpeditionModel> run;
    CharacterSpawnPoint* spawnPoint = nullptr;
    DogSide dog;
    bool hudThere = false;
    // Counts hints that were granted; a call made while the HUD is missing returns before the
    // increment.
    int forcedHints = 0;
};

TEST_F(ExpeditionModelTest, EachStopChecksTheDogButtonAndTheFirstStopWithTheHudForcesItsHintOnce) {
    Start({"Starting", "Adventure", "Joint"});
    driving.OnAfterDrivingActivated.Raise();
    EXPECT_EQ(dog.forcedHides, 1) << "a drive hides the dog's marker";

    driving.OnStopDriving.Raise();  // no HUD yet: the hint waits
    EXPECT_EQ(dog.validations, 1);
    EXPECT_EQ(forcedHints, 0);
    hudThere = true;
    // Three stops give three validations but one hint: the first stop finds no HUD, the second
    // gets the hint through, and the third must not ask again.
    driving.OnStopDriving.Raise();
    driving.OnStopDriving.Raise();
    EXPECT_EQ(dog.validations, 3);
    EXPECT_EQ(forcedHints, 1) << "once a run";
    // The run goes first, so nothing it does while being destroyed can come after the saving
    // instance is gone.
    run.reset();
    Tundralis::SavingModel::DestroyInstance();
}

TEST_F(ExpeditionModelTest, ADogButtonPressedBeforeIsNotHintedAgain) {
    dog.hinted = true;
    // With the HUD there from the start, hinted is the one thing that can hold the hint back. The
    // button is still validated at the stop.
    hudThere = true;
    Start({"Starting", "Adventure", "Joint"});
    driving.OnStopDriving.Raise();
    EXPECT_EQ(dog.validations, 1);
    EXPECT_EQ(forcedHints, 0);
    run.reset();
    Tundralis::SavingModel::DestroyInstance();
}

TEST_F(ExpeditionModelTest, AFreshLoadMakesATriedRecordAndHandsTheRunToTheController) {
    Start({"Starting", "Adventure", "Adventure", "Joint"});
    EXPECT_TRUE(controller.isActive);
    EXPECT_EQ(controller.loaded, 1);
    Data::ProgressPtr record = Saved();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->SegmentTried);
    EXPECT_TRUE(record->CurrentChunkID.IsEmpty()) << "nothing to resume before an adventure chunk";
    // The stored record and this snapshot are different things. The record exists as soon as the
    // load is done, while the snapshot describes a place to resume from and is null as long as the
    // run is still in the starting chunk.
    EXPECT_EQ(run->GetSegmentProggres(RunSegment), nullptr);

    // Puts the vehicle at the start point of the current chunk. The check asks the loader for that
    // point, so it holds for any road layout.
    run->OnExpeditionLoadedInitial();
    EXPECT_TRUE(run->ExpeditionLoaded());
    EXPECT_EQ(vehicle->GetTransform()->GetPosition(), loader->CurrentPart().PartChunk()->StartPoint()->GetPosition());
}

// Where the run starts decides how the dog reaches the vehicle's jump point:
// set there on a fresh start, teleported by path-finding on a resumed one,
// always with its AI blocked over the frame between.
struct DogPlacementCase {
    const char* name;
    bool resumedInAdventureChunk;
    // The word PlacedDog logs for the expected PlaceAt call: set for a direct placement, teleport
    // for one through path-finding.
    const char* placement;
};

class ExpeditionDogPlacement : public ExpeditionModelTest, public ::testing::WithParamInterface<DogPlacementCase> {};

TEST_P(ExpeditionDogPlacement, PutsTheDogAtTheJumpPointAfterAFrame) {
    Start({"Starting", "Adventure", "Adventure", "Joint"});
    // The jump point is a child of the vehicle and can move with it when the run places the
    // vehicle. That is why the last check reads its final position and not the numbers set here.
    Engine::Transform& jumpPoint = Engine::GameObject::Create("DogJump", vehicle->GetTransform())->GetTransform();
    jumpPoint.SetPosition(glm::vec3(4, 1, 9));
    vehicle->SetDogPoints(nullptr, &jumpPoint);
    // Switching into an adventure chunk before the initial step gives the run the state of a
    // resumed one, without any saved record having to be prepared.
    if (GetParam().resumedInAdventureChunk) {
        SwitchChunk();
        ASSERT_NE(run->CurrentAdventureChunk(), nullptr);
    }
    run->OnExpeditionLoadedInitial();
    EXPECT_EQ(placedDog.calls, std::vector<std::string>{"block"}) << "placed only after a frame";
    host.StepFrames(2);
    EXPECT_EQ(placedDog.calls, (std::vector<std::string>{"block", GetParam().placement, "unblock"}));
    EXPECT_EQ(placedDog.placedAt, jumpPoint.GetPosition());
}

INSTANTIATE_TEST_SUITE_P(Expeditions, ExpeditionDogPlacement,
                         ::testing::Values(DogPlacementCase{"FreshStart", false, "set"},
                                           DogPlacementCase{"Resumed", true, "teleport"}),
                         [](const ::testing::TestParamInfo<DogPlacementCase>& info) { return std::string(info.param.name); });

TEST_F(ExpeditionModelTest, WithoutTheDogNothingIsPlacedAndADisposedRunFreesABlockedDog) {
    placedDog.spawned = false;
    Start({"Starting", "Adventure", "Joint"});
    run->OnExpeditionLoadedInitial();
    host.StepFrames(2);
    EXPECT_TRUE(placedDog.calls.empty());

    placedDog.spawned = true;
    // The same run now finds a dog and blocks it, but is disposed before the frame that would
    // place it. The log must still end with unblock, or the dog's AI would stay blocked, and no
    // placement may follow in the later frames.
    run->OnExpeditionLoadedInitial();
    run->Dispose();
    host.StepFrames(2);
    EXPECT_EQ(placedDog.calls, (std::vector<std::string>{"block", "unblock"})) << "disposed before its frame";
}

// driving says whether the spline is active when the snapshot is taken, switchFired whether the
// driving model has raised OnDrivingActivated by then. Together they select which stop the
// snapshot names.
struct SnapshotCase {
    const char* name;
    bool driving;
    bool switchFired;
};

class ExpeditionSnapshot : public ExpeditionModelTest, public ::testing::WithParamInterface<SnapshotCase> {};

TEST_P(ExpeditionSnapshot, StoresTheStopToResumeFrom) {
    Start({"Starting", "Adventure", "Adventure", "Joint"});
    SwitchChunk();
    ASSERT_EQ(run->CurrentAdventureChunk(), loader->CurrentPart().PartChunk());
    spline->SetCurrentStopIndex(1);
    spline->InitializeDrivingSpline(spline->GetPreviousStopProgress());
    if (GetParam().driving) {
        ASSERT_TRUE(spline->Activate());
    }
    if (GetParam().switchFired) driving.OnDrivingActivated.Raise();
    // Taken before the snapshot, so the expected values come from the ride itself and not from
    // fixed numbers.
    const float previous = spline->GetPreviousStopProgress();
    const float next = spline->NextStopProgress();
    const float parked = spline->Progress();

    Data::ProgressPtr snapshot = run->GetSegmentProggres(RunSegment);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->CurrentChunkID, SerializableGuid("chunk-1"));
    // With the current stop at 1, a parked vehicle stores stop 1 and its own progress. A ride
    // whose activation was raised stores stop 1 and the progress of the previous stop. A ride
    // without that event stores stop 2 and the progress of the next stop.
    if (!GetParam().driving) {
        EXPECT_EQ(snapshot->CurrentStopIndex, 1);
        EXPECT_FLOAT_EQ(snapshot->DrvingProgress, parked);
    } else if (GetParam().switchFired) {
        EXPECT_EQ(snapshot->CurrentStopIndex, 1);
        EXPECT_FLOAT_EQ(snapshot->DrvingProgress, previous);
    } else {
        EXPECT_EQ(snapshot->CurrentStopIndex, 2);
        EXPECT_FLOAT_EQ(snapshot->DrvingProgress, next);
    }
}

INSTANTIATE_TEST_SUITE_P(Expeditions, ExpeditionSnapshot,
                         ::testing::Values(SnapshotCase{"Parked", false, false},
                                           SnapshotCase{"DrivingBeforeTheSwitch", true, false},
                                           SnapshotCase{"DrivingAfterTheSwitch", true, true}),
                         [](const ::testing::TestParamInfo<SnapshotCase>& info) { return std::string(info.param.name); });

TEST_F(ExpeditionModelTest, EveryWriteOfTheDataStoresAFreshSnapshot) {
    Start({"Starting", "Adventure", "Adventure", "Joint"});
    SwitchChunk();
    // Raised by hand in place of a real write. After a fresh load the record has an empty chunk
    // ID, so chunk-1 shows that the run has put a snapshot into it.
    controller.data.OnBeforeProvideUpdates.Raise();
    ASSERT_NE(Saved(), nullptr);
    EXPECT_EQ(Saved()->CurrentChunkID, SerializableGuid("chunk-1"));
}

// A ride that starts writes the run to the save at once: a fresh read of the
// group finds the chunk and the stop the ride leaves from, which it did not
// before the activation.
TEST_F(ExpeditionModelTest, EveryDriveActivationWritesTheSnapshotToTheSave) {
    // Declared first and so destroyed last, after the fakes below that the saving model works
    // with.
    Tests::ScopedDataFolder dataFolder;
    SpineTests::FakeState state;
    SpineTests::FakeController states;
    states.state = &state;
    // Drops an instance left from earlier, so the next call to Instance makes a new one. That one
    // is wired to the fake controller and loaded before the controller's data, which is read
    // through it.
    Tundralis::SavingModel::DestroyInstance();
    state.models.push_back(&Tundralis::SavingModel::Instance());
    Tundralis::SavingModel::Instance().InjectDependencies(states);
    Tundralis::SavingModel::Instance().LoadSync();
    controller.data.Load();
    ASSERT_TRUE(controller.data.IsLoaded());
    // Loads a new Data on each call, so the answer comes from what was saved and not from the
    // controller's memory. The text for a missing record differs from chunk-1 and from an empty
    // ID, so a failed check tells these cases apart.
    const auto savedChunk = [] {
        Data fresh;
        fresh.Load();
        Data::ProgressPtr record;
        const auto* expedition = fresh.ExpeditionsProgress().Find(RunExpedition);
        if (expedition != nullptr) expedition->TryGetSegmentProgress(RunSegment, record);
        return record != nullptr ? record->CurrentChunkID : SerializableGuid("none saved");
    };

    Start({"Starting", "Adventure", "Adventure", "Joint"});
    SwitchChunk();
    spline->SetCurrentStopIndex(1);
    spline->InitializeDrivingSpline(spline->GetPreviousStopProgress());
    // Without this check, a chunk already saved by the load or the switch would let the last
    // comparison pass even if the activation wrote nothing.
    EXPECT_NE(savedChunk(), SerializableGuid("chunk-1")) << "nothing saved the chunk yet";

    driving.OnAfterDrivingActivated.Raise();
    EXPECT_EQ(savedChunk(), SerializableGuid("chunk-1"));
    run.reset();
    // The saving model was given states, which is local to this test, so the instance must be gone
    // before the scope ends.
    Tundralis::SavingModel::DestroyInstance();
}

TEST_F(ExpeditionModelTest, TheLastChunkWithItsGoalsDoneCompletesTheSegmentAndSavesTheRescuedNpc) {
    controller.settings.npc = Tundralis::NpcType::Policeman;
    Start({"Starting", "Adventure", "Joint"});
    // One switch leads from the starting chunk to the adventure chunk. That one already counts as
    // the last, although a joint still follows it on the road.
    SwitchChunk();
    EXPECT_TRUE(loader->IsCurrentChunkLast());
    EXPECT_TRUE(run->IsActiveExpeditionSegmentCompleted()) << "an adventure chunk without goals is done";
    EXPECT_FALSE(run->IsCurrentChunkSavingNpc());
    Data::ProgressPtr snapshot = run->GetSegmentProggres(RunSegment);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(snapshot->SegmentDone);
    EXPECT_EQ(snapshot->SavedNpcType, 0) << "only a rescue chunk saves the NPC";
}

// The vehicle parks once in each chunk it drives into: the respawn point and
// the navigation cut follow it at that stop, not at later stops in the chunk.
TEST_F(ExpeditionModelTest, TheRespawnPointAndTheNavmeshFollowTheVehicleOnlyAtTheFirstStopAfterAChunkChange) {
    auto* service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
    Engine::RecastGraphSettings graph;
    // Centred on z = 40 with a length of 96, the bounds reach from z = -8 to 88, and from x = -16
    // to 16. The four stops, at x = 3 and z = 10, 30, 34 and 50, all lie inside.
    graph.forcedBoundsCenter = {0, 0, 40};
    graph.forcedBoundsSize = {32, 4, 96};
    graph.tileSize = 4.0f;
    graph.cellSize = 0.25f;
    service->SetGraphSettings(graph);
    int rebuilt = 0;
    // Declared after the counter it captures by reference, so it is destroyed first and cannot
    // count into a dead variable.
    Engine::Subscription watch(service->Graph()->OnRecalculateTiles, [&rebuilt](int, int, int, int) { ++rebuilt; });
    pathFind = std::make_unique<PathFindModel>(scenes);
    // Attached to the vehicle, so the shape cut out of the navigation graph moves along with it.
    auto* bike = Engine::GameObject::Create("Bike", vehicle->GetTransform())->AddComponent<Engine::BoxCollider>();
    bike->SetSize({1, 1, 2});
    vehicle->SetNavmeshColliders({Engine::Ref<Engine::Collider>(bike)}, {});
    // One stop: where the spawn point went and how many tiles were rebuilt for it.
    auto stopAt = [&](glm::vec3 position) {
        vehicle->GetTransform()->SetPosition(position);
        // Read after the move and before the stop is raised, so the difference holds just the
        // tiles rebuilt for this stop. The frames stepped afterwards give the rebuild time to run.
        const int before = rebuilt;
        spline->OnStop.Raise();
        host.StepFrames(3);
        return std::make_pair(spawnPoint->GetTransform()->GetPosition(), rebuilt - before);
    };
    Start({"Starting", "Adventure", "Adventure", "Joint"});
    const glm::vec3 unmoved = spawnPoint->GetTransform()->GetPosition();
    EXPECT_EQ(stopAt(glm::vec3(3, 0, 10)), std::make_pair(unmoved, 0)) << "no chunk change yet";

    SwitchChunk();
    auto [first, firstRebuilt] = stopAt(glm::vec3(3, 0, 30));
    EXPECT_EQ(first, vehicle->GetExitPosition());
    EXPECT_GT(firstRebuilt, 0);
    // The vehicle moves 4 units along z, a full tile, so a navigation cut that followed it would
    // raise the count, and a spawn point that followed it would differ from first.
    EXPECT_EQ(stopAt(glm::vec3(3, 0, 34)), std::make_pair(first, 0)) << "a second stop in the same chunk";

    // A further switch makes the next stop count as a first one again, so the follow is tied to
    // chunk changes and does not happen just once a run.
    SwitchChunk();
    auto [next, nextRebuilt] = stopAt(glm::vec3(3, 0, 50));
    EXPECT_EQ(next, vehicle->GetExitPosition()) << "the next chunk's first stop";
    EXPECT_GT(nextRebuilt, 0);
}

TEST_F(ExpeditionModelTest, LeavingCompletesTheExitGoalAndDisposingReleasesTheChunks) {
    Start({"Starting", "Adventure", "Joint"});
    run->OnExpeditionLoadedInitial();
    run->OnBeforeExpeditionExit();
    EXPECT_FALSE(run->ExpeditionLoaded());
    // Taken before Dispose, while the chunk is still loaded. A Ref turns false once its object is
    // destroyed, so it can be tested after the chunk is gone, which a raw pointer could not.
    Engine::Ref<ExpeditionChunk> current(loader->CurrentPart().PartChunk());
    run->Dispose();
    host.StepFrames(1);
    EXPECT_FALSE(current);
    // A second call must do no harm, since the run is also destroyed with the fixture after a test
    // has disposed it.
    run->Dispose();
}

}  // namespace ExpeditionModelTestsLocal
}  // namespace ExpeditionsTests
