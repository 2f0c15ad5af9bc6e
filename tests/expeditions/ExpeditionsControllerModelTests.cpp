/*
 * Drives ExpeditionsControllerModel through the hub fixture: choosing and preloading a segment,
 * starting a run, pausing and leaving it, and the events and entrances that follow. A test usually
 * picks ids with Choose, enters a run with LoadRun, then reads the outcome from the controller,
 * the inventory and the recorded log in brask. Cargo has to be reserved before LoadRun, because
 * that is the step that brings it into the inventory. Preloads and asset loads are tasks that
 * advance as host steps frames, so tests wait for them in loops with a frame limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "expeditions/hub/ExpeditionEntrance.h"
#include "expeditions/hub/ExpeditionSegmentContentDataReference.h"
#include "expeditions/hub/ExpeditionSegmentInfoDataReference.h"
#include "expeditions/hub/ExpeditionSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/IExpeditionStages.h"
#include "tasks/expedition_tasks/IExpeditionEntrance.h"
#include "tasks/expedition_tasks/IExpeditionRequirementsList.h"
#include "tests/expeditions/HubFixture.h"

namespace ExpeditionsTests {
namespace ExpeditionsControllerModelTestsLocal {

using Tundralis::GameStateType;
using Tundralis::Scene;
using Tundralis::Gameplay::ExpeditionEntrance;

// The leave summary's title by the segment's place in its expedition and whether it is complete.
struct TitleCase {
    const char* name;
    // Counts from zero, while the title counts from one: index 1 of 3 reads 2/3, and index 2 of 3
    // is the last segment.
    int index;
    int count;
    bool completed;
    const char* title;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TitleCase. A failing case then prints its name instead of the raw bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class LeaveTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(LeaveTitles, NameTheStageOrTheWholeExpedition) {
    EXPECT_EQ(ExpeditionsControllerModel::ExitTitle(GetParam().index, GetParam().count, GetParam().completed),
              GetParam().title);
}

// Completion decides first: both unfinished rows give the plain title, whatever their place. Among
// the completed rows, index 1 of 3 is not the last and names its stage as 1 + 1 = 2, while index 2
// equals 3 - 1 and names the whole expedition.
INSTANTIATE_TEST_SUITE_P(Controller, LeaveTitles,
                         ::testing::Values(TitleCase{"SecondOfThreeCompleted", 1, 3, true, "STAGE COMPLETE 2/3"},
                                           TitleCase{"LastCompleted", 2, 3, true, "EXPEDITION COMPLETED"},
                                           TitleCase{"SecondOfThreeUnfinished", 1, 3, false, "EXPEDITION"},
                                           TitleCase{"LastUnfinished", 2, 3, false, "EXPEDITION"}),
                         [](const auto& info) { return std::string(info.param.name); });

class Controller : public HubFixture {
protected:
    // Loads the fixture's default data with nothing chosen yet, so a test can still look at the
    // state before a choice. Fixtures that extend SetUp have to call this one first.
    void SetUp() override { Load(); }
};

// Segment2 is the second of three segments, so its place is 1 and the count 3. The price comes
// from the segment's info and the NPC from the settings, which shows that one preload fills both.
TEST_F(Controller, APreloadLoadsTheChosenSegmentsInfoAndPlace) {
    Choose(Segment2);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer and a null one
    // would crash the whole test program instead of failing this test.
    ASSERT_NE(controller->InfoData(), nullptr);
    EXPECT_EQ(controller->InfoData()->StartSegmentPrice(), 5);
    EXPECT_EQ(controller->PreloadedChoosenSegmentIndex(), 1);
    EXPECT_EQ(controller->ChoosenExpeditionSegmentsCount(), 3);
    ASSERT_NE(controller->PreloadedSettings(), nullptr);
    EXPECT_EQ(controller->PreloadedSettings()->NpcType(), Tundralis::NpcType::Pete);
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Info, "[Expedition] InfoData loaded"));
}

// Choices the preload cannot load: InfoData stays none and the place -1.
struct MissingChoiceCase {
    const char* name;
    SerializableGuid expedition;
    SerializableGuid segment;
    // The log is searched only when this text is not empty. A row can therefore check the unloaded
    // state alone.
    const char* logged;
};

void PrintTo(const MissingChoiceCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam without bringing in a second ::testing::Test base, which
// TestWithParam would do beside the one that Controller already has.
class ControllerMissingChoice : public Controller, public ::testing::WithParamInterface<MissingChoiceCase> {};

TEST_P(ControllerMissingChoice, LeavesNothingLoaded) {
    // Choose takes the segment first and the expedition second, the reverse of the field order in
    // MissingChoiceCase and of the controller's own calls.
    Choose(GetParam().segment, GetParam().expedition);
    EXPECT_EQ(controller->InfoData(), nullptr);
    EXPECT_EQ(controller->PreloadedChoosenSegmentIndex(), -1);
    // The count is -1 in each row, also where the expedition is known and only the segment is not.
    // A caller can't take a valid count as a sign that the expedition was found.
    EXPECT_EQ(controller->ChoosenExpeditionSegmentsCount(), -1);
    const std::string logged = GetParam().logged;
    if (!logged.empty()) {
        // Error and info messages are put in one list because a row gives only the text, not the
        // level it is logged at. On a failure the whole list is printed.
        std::vector<std::string> all = brask.Messages(Engine::LogLevel::Error);
        for (const std::string& line : brask.Messages(Engine::LogLevel::Info)) all.push_back(line);
        EXPECT_NE(std::find(all.begin(), all.end(), logged), all.end()) << ::testing::PrintToString(all);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controller, ControllerMissingChoice,
    ::testing::Values(
        MissingChoiceCase{"NothingChosen", SerializableGuid::Empty(), SerializableGuid::Empty(),
                          "[Expedition] A chosen id is empty, nothing to preload"},
        MissingChoiceCase{"ExpeditionNotListed", UnknownId, Segment1, ""},
        MissingChoiceCase{"SegmentNotInTheExpedition", ExpeditionId, UnknownId,
                          "[Expedition] there is no segement asset with id 0d000000-0000-0000-0000-0000000000ff"}),
    [](const auto& info) { return std::string(info.param.name); });

// Readiness means that the start-up load has ended, not that something was loaded. Code that waits
// for IsInitialDataReady still has to check InfoData for null.
TEST_F(Controller, TheStartUpIsReadyAlsoWhenThereIsNothingToLoad) {
    controller->LoadSync();
    // At most five frames are stepped, so a start-up that never gets ready fails the next check
    // instead of hanging the run. The other wait loops here are bounded for the same reason.
    for (int i = 0; i < 5 && !controller->IsInitialDataReady(); ++i) host.StepFrames(1);
    EXPECT_TRUE(controller->IsInitialDataReady());
    EXPECT_EQ(controller->InfoData(), nullptr);
}

TEST_F(Controller, ReloadingTheLoadedChoiceOnlySaysSo) {
    Choose(Segment1);
    // Choose has already logged its own load. Remembering the number of lines lets the comparison
    // below look only at what the reload adds.
    const size_t lines = brask.Messages(Engine::LogLevel::Info).size();
    Engine::Task<void> reload = controller->ReloadChoosenData(ExpeditionId, Segment1);
    reload.Start();
    const std::vector<std::string> info = brask.Messages(Engine::LogLevel::Info);
    // Comparing the whole tail, not searching it, proves that this is the only info line: a second
    // real load would add more. No frame is stepped after Start, so the message has to be there as
    // soon as Start returns.
    EXPECT_EQ(std::vector<std::string>(info.begin() + static_cast<long>(lines), info.end()),
              std::vector<std::string>{"Requested expedition data loaded, settings: " + *ExpeditionId.Value +
                                       ", segment: " + *Segment1.Value});
    EXPECT_NE(controller->InfoData(), nullptr);
}

// A preload asked for during another one waits for it and then loads whatever is chosen by then.
// Here the first begins with Segment1, the choice moves to Segment3, and the end state has to be
// Segment3 at place 2.
TEST_F(Controller, APreloadAskedWhileOneRunsEndsWithTheCurrentChoiceLoaded) {
    controller->SetChosenExpeditionId(ExpeditionId);
    controller->SetChosenSegmentId(Segment1);
    Engine::Task<void> first = controller->PreloadChosenData();
    first.Start();
    // The overlap exists only if the first load needs more than its Start to finish. Were it done
    // at once, the second call would find nothing running and the rest would prove nothing.
    ASSERT_TRUE(controller->IsPreloadRunning());
    controller->SetChosenSegmentId(Segment3);
    Engine::Task<void> second = controller->PreloadChosenData();
    second.Start();
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Info, "[Expedition] Preload already running, waiting for it"));
    // Waits for both conditions, since the first preload may end while the second, which still has
    // to load the new choice, goes on.
    for (int i = 0; i < 10 && (controller->IsPreloadRunning() || !second.IsCompleted()); ++i) host.StepFrames(1);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(controller->PreloadedChoosenSegmentIndex(), 2);
    // Loading the same key again gives the object to compare with, so the check is on the identity
    // of the asset and not just on the place. This handle is the test's own and is released after
    // the comparison.
    Engine::AssetHandle third = catalogue.LoadAsset("Expeditions/S3");
    EXPECT_EQ(controller->InfoData(), third.ResultAs<Tundralis::Gameplay::ExpeditionSegmentInfoData>());
    third.Release();
}

// The counterpart of the waiting case: the choice is unchanged since the first preload began, so
// the second has nothing to add. It completes inside Start and leaves the load to the first. A
// caller can't read its completion as the data being ready.
TEST_F(Controller, APreloadAskedForTheChoiceAlreadyLoadingReturnsAtOnce) {
    controller->SetChosenExpeditionId(ExpeditionId);
    controller->SetChosenSegmentId(Segment2);
    Engine::Task<void> first = controller->PreloadChosenData();
    first.Start();
    ASSERT_TRUE(controller->IsPreloadRunning());
    const size_t lines = brask.Messages(Engine::LogLevel::Info).size();
    Engine::Task<void> second = controller->PreloadChosenData();
    second.Start();
    EXPECT_TRUE(second.IsCompleted());
    const std::vector<std::string> info = brask.Messages(Engine::LogLevel::Info);
    EXPECT_EQ(std::vector<std::string>(info.begin() + static_cast<long>(lines), info.end()),
              std::vector<std::string>{"[Expedition] Preload already running, skipping"});
    // Only now does the load that was already running finish, and the segment's place becomes
    // readable.
    for (int i = 0; i < 10 && controller->IsPreloadRunning(); ++i) host.StepFrames(1);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(controller->PreloadedChoosenSegmentIndex(), 1);
}

TEST_F(Controller, StartingSwitchesToTheExpeditionAndRecordsTheWayBack) {
    Choose(Segment1);
    // Each entry joins the expedition and segment ids, so one comparison covers both ids, their
    // order and the number of times the event was raised.
    std::vector<std::string> started;
    controller->ExpeditionStarted.Subscribe(
        [&](const SerializableGuid& e, const SerializableGuid& s, const std::string&) { started.push_back(*e.Value + *s.Value); });
    EXPECT_TRUE(controller->StartExpeditionWithChosenId());
    EXPECT_EQ(switching->NewScene(), Scene::ExpeditionTesting);
    EXPECT_EQ(switching->NewGameStateType(), GameStateType::Expedition);
    EXPECT_EQ(started, std::vector<std::string>{*ExpeditionId.Value + *Segment1.Value});

    LoadRun();
    // Ends the switch that the start began. The scene read after the exit is then the result of
    // the exit's own request.
    switching->Dispose();
    controller->ExitExpedition();
    EXPECT_EQ(switching->NewScene(), Scene::E2_TheRoad);
}

TEST_F(Controller, AnExpeditionNotListedDoesNotStart) {
    Choose(Segment1, UnknownId);
    // The flag is set by hand first. Without it the last check would hold anyway, and it could not
    // show that a refused start also clears the flag.
    controller->SetIsExpeditionActive(true);
    EXPECT_FALSE(controller->StartExpeditionWithChosenId());
    EXPECT_FALSE(switching->IsSwitchingInProgress());
    EXPECT_FALSE(controller->IsExpeditionActive());
}

TEST_F(Controller, OnlyTheSixCollectingSourcesCount) {
    Choose(Segment1);
    LoadRun();
    inventory->Add(ItemId::Wood, 5, "EnemyDrop");
    // A removal under a collecting source is subtracted: Wood gets 5 - 5 = 0, and an item back at
    // zero has no entry at all. This is why the result holds one item and not two.
    inventory->Remove(ItemId::Wood, 5, "GatheringDrop");
    // Neither this source nor the crafting one counts, so the 4 + 2 Metal stay out of the result
    // although they are in the inventory.
    inventory->Add(ItemId::Metal, 4, "ReservingExpeditionResources");
    inventory->Add(ItemId::Metal, 2, "Crafting");
    inventory->Add(ItemId::Fuel, 3, "DogLootCache");
    const auto collected = controller->GetCollectedItems();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected.begin()->first, ItemId::Fuel);
    EXPECT_EQ(collected.begin()->second, 3);
}

// Follows one exit from a completed run. Subscribers to the completed and ended events rely on
// what is still in place when they are called, so moving a step of the exit changes what they can
// read.
TEST_F(Controller, TheExitRunsInItsOrderAndClearsTheRun) {
    Choose(Segment1);
    inventory->Add(ItemId::Wood, 5, "Test");
    // Reserving takes the 5 Wood out of the inventory and into the cargo of this segment. LoadRun
    // then brings them back in, which the next check confirms.
    cargo->AddReservedData(ExpeditionId, Segment1, ItemId::Wood, 5, ExpeditionsCargoModel::ReservingSource);
    LoadRun();
    EXPECT_EQ(Amount(ItemId::Wood), 5);
    inventory->Add(ItemId::Metal, 2, "EnemyDrop");
    // The fixture's run stands for the scene's side of the expedition. Its completed flag makes
    // the exit raise ExpeditionCompleted, and its snapshot is the progress that the exit stores.
    run.completed = true;
    run.snapshot = std::make_shared<ExpeditionsControllerModelData::ExpeditionProgress>();
    run.snapshot->SegmentId = Segment1;
    run.snapshot->SegmentTried = true;
    run.snapshot->CurrentStopIndex = 2;
    std::vector<std::string> order;
    controller->ExpeditionCompleted.Subscribe([&](const SerializableGuid&, const SerializableGuid&, const std::string&) {
        order.push_back("completed, wood " + std::to_string(Amount(ItemId::Wood)));
    });
    controller->ExpeditionEnded.Subscribe([&](const SerializableGuid&, const SerializableGuid&, const std::string&) {
        order.push_back("ended, active " + std::to_string(controller->IsExpeditionActive()) + ", collected " +
                        std::to_string(controller->GetCollectedItems().size()));
    });
    controller->ExitExpedition();
    // The snapshot is taken before the run is disposed, since the progress to save comes from the
    // run itself.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"before exit", "snapshot", "dispose"}));
    // When completed is raised the cargo's 5 Wood are still in the inventory. When ended is raised
    // the run still counts as active and the one collected item, the Metal, can be read. Clearing
    // either of them earlier would leave the subscribers with nothing to show.
    EXPECT_EQ(order, (std::vector<std::string>{"completed, wood 5", "ended, active 1, collected 1"}));
    // The cargo leaves the inventory again by the end of the exit: 5 in at the load, 5 out here.
    EXPECT_EQ(Amount(ItemId::Wood), 0);
    EXPECT_FALSE(controller->IsExpeditionActive());
    EXPECT_TRUE(controller->GetCollectedItems().empty());
    EXPECT_TRUE(controller->CheckWasChosenSegmentDone());
    ExpeditionsControllerModelData::ProgressPtr stored;
    // The stored record carries the stop index 2 from the snapshot, so the run's progress has
    // reached the saved data and not only the done mark.
    ASSERT_TRUE(controller->Data().ExpeditionsProgress().Find(ExpeditionId)->TryGetSegmentProgress(Segment1, stored));
    EXPECT_EQ(stored->CurrentStopIndex, 2);
    // Collecting stopped with the exit.
    inventory->Add(ItemId::Metal, 2, "EnemyDrop");
    EXPECT_TRUE(controller->GetCollectedItems().empty());
}

// Pause reasons (application, advert) and the cargo's place.
class ControllerPauses : public Controller {
protected:
    // Reserves all 10 Wood before a run is loaded, so the inventory holds 0 until LoadRun and 10
    // after it. The base call has to come first, as Choose needs the loaded data.
    void SetUp() override {
        Controller::SetUp();
        Choose(Segment1);
        inventory->Add(ItemId::Wood, 10, "Test");
        cargo->AddReservedData(ExpeditionId, Segment1, ItemId::Wood, 10, ExpeditionsCargoModel::ReservingSource);
    }
};

// The cargo stays out as long as at least one reason holds, and comes back when the last one ends.
// Amounts run 10, 0 at the application pause, still 0 when only the advert is left, and 10 at its
// end.
TEST_F(ControllerPauses, AnAdvertDuringAnApplicationPauseTakesTheCargoOutOnce) {
    LoadRun();
    ASSERT_EQ(Amount(ItemId::Wood), 10);
    controller->OnBeforeApplicationPause(true);
    EXPECT_EQ(Amount(ItemId::Wood), 0);
    controller->AdStarted();
    // A repeated start of the same reason doesn't add up: the single AdEnded below ends both
    // calls. With a counter the cargo would stay out.
    controller->AdStarted();
    EXPECT_EQ(Amount(ItemId::Wood), 0);
    controller->OnBeforeApplicationPause(false);
    EXPECT_EQ(Amount(ItemId::Wood), 0);
    controller->AdEnded();
    EXPECT_EQ(Amount(ItemId::Wood), 10);
    EXPECT_FALSE(controller->IsCargoRemovedDueToPause());
    const auto removed = brask.Messages(Engine::LogLevel::Info);
    // Exactly one message shows that the second reason did not take the cargo out again, which the
    // amounts alone could hide, since the inventory was already at 0.
    EXPECT_EQ(std::count(removed.begin(), removed.end(), "[Cargo event] Cargo removed from inventory due to pause"), 1);
}

// An advert that starts before a run is loaded isn't remembered, so LoadRun brings the 10 Wood in
// as usual. Its end must not add the cargo either, or the amount would become 20.
TEST_F(ControllerPauses, AReasonWhileNoSegmentIsLoadedChangesNothing) {
    controller->AdStarted();
    LoadRun();
    EXPECT_EQ(Amount(ItemId::Wood), 10);
    controller->AdEnded();
    EXPECT_EQ(Amount(ItemId::Wood), 10);
    EXPECT_FALSE(controller->IsCargoRemovedDueToPause());
}

TEST_F(ControllerPauses, AnExitDuringAnAdvertDoesNotTakeTheCargoTwice) {
    LoadRun();
    // Three Wood beyond the cargo make a second removal visible. The inventory goes 10 + 3 = 13,
    // then 3 with the advert, and the exit has to leave those 3 alone. At 0 there would be nothing
    // left to take by mistake.
    inventory->Add(ItemId::Wood, 3, "Test");
    controller->AdStarted();
    EXPECT_EQ(Amount(ItemId::Wood), 3);
    controller->ExitExpedition();
    EXPECT_EQ(Amount(ItemId::Wood), 3);
}

// The hub's entrances follow the chosen segment's availability.
class ControllerEntrances : public Controller {
protected:
    // Builds an entrance with its two looks and keeps the looks in the fixture for the checks. A
    // second call would point both fields at the new objects, so a test can follow one entrance at
    // a time.
    ExpeditionEntrance* MakeEntrance(const char* id) {
        Engine::GameObject* object = Engine::GameObject::Create("Entrance");
        normal = Engine::GameObject::Create("Normal");
        locked = Engine::GameObject::Create("Locked");
        auto* entrance = object->AddComponent<ExpeditionEntrance>();
        entrance->Configure(SerializableGuid(id), nullptr, normal, locked);
        return entrance;
    }
    Engine::GameObject* normal = nullptr;
    Engine::GameObject* locked = nullptr;
};

TEST_F(ControllerEntrances, ADoneSegmentLocksTheEntranceAndTheAvailabilityIsRaised) {
    ExpeditionEntrance* entrance = MakeEntrance("e1000000-0000-0000-0000-000000000001");
    Choose(Segment1);
    std::vector<bool> raised;
    // Subscribed after Choose, so the list holds only what the two refreshes raise: true while the
    // segment is open, false once it is done.
    controller->ExpeditionAvailabilityChanged.Subscribe([&](bool available) { raised.push_back(available); });
    controller->RefreshExpeditionAvailability();
    EXPECT_TRUE(entrance->IsInteractable());
    EXPECT_TRUE(normal->IsActiveSelf());
    LoadRun();
    // Marks the segment done straight in the data, which reaches the locked state without going
    // through an exit.
    controller->Data().OnExpeditionSegmentDone(ExpeditionId, Segment1);
    controller->RefreshExpeditionAvailability();
    EXPECT_FALSE(entrance->IsInteractable());
    EXPECT_FALSE(normal->IsActiveSelf());
    EXPECT_TRUE(locked->IsActiveSelf());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(ControllerEntrances, TheStoryTasksSeeTheChosenSegmentsRequirementsAndTheEntrance) {
    // Read through the interface, the way a task sees the controller, and before a choice, when
    // there are no requirements to give.
    const Tundralis::Gameplay::Expeditions::IExpeditionStages& stages = *controller;
    EXPECT_EQ(stages.ChoosenSegmentRequirements(), nullptr);
    ExpeditionEntrance* entrance = MakeEntrance("e1000000-0000-0000-0000-000000000001");
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllGuidOwners<Tundralis::Gameplay::Expeditions::IExpeditionEntrance>(),
              (std::vector<Tundralis::Gameplay::Expeditions::IExpeditionEntrance*>{entrance}));
    Choose(Segment2);
    // InfoData is cast to the interface first, because a pointer to a base class can hold a
    // different address than the pointer to the whole object.
    EXPECT_EQ(stages.ChoosenSegmentRequirements(),
              static_cast<const Tundralis::Gameplay::Expeditions::IExpeditionRequirementsList*>(controller->InfoData()));
    // Configuring again with another id has to move the registration. The old id then finds no
    // owner and the new one finds this entrance, so a task can't reach it under a stale id.
    entrance->Configure(SerializableGuid("e1000000-0000-0000-0000-000000000002"), nullptr, normal, locked);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetGuidOwner<Tundralis::Gameplay::Expeditions::IExpeditionEntrance>(
                  "e1000000-0000-0000-0000-000000000001", true),
              nullptr);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetGuidOwner<Tundralis::Gameplay::Expeditions::IExpeditionEntrance>(
                  "e1000000-0000-0000-0000-000000000002", true),
              entrance);
}

// No entrance is made here, so the refresh has nothing to update. It says so in one warning and
// doesn't fail.
TEST_F(ControllerEntrances, WithoutEntrancesTheRefreshWarns) {
    controller->RefreshExpeditionAvailability();
    EXPECT_EQ(brask.Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{ExpeditionsControllerModel::NoEntrancesMessage});
}

// Loading a run leaves the active flag set in the data. The hub's start has to drop it, or being
// back in the hub would still count as being on an expedition.
TEST_F(ControllerEntrances, TheHubStartClearsTheActiveFlagAfterDecidingOnTheReturn) {
    Choose(Segment1);
    LoadRun();
    EXPECT_TRUE(controller->Data().IsExpeditionActive());
    controller->InitializeExpeditionAvailability();
    EXPECT_FALSE(controller->Data().IsExpeditionActive());
    EXPECT_FALSE(controller->IsExpeditionActive());
}

TEST_F(Controller, RescuedNpcsKeepTheOrderTheyWereFirstSaved) {
    auto& progress = controller->Data();
    // Type 5 is saved first, then 1, then 5 again. The expected list is Pete, Policeman: sorting
    // by number would put the 1 first, and the repeated 5 adds no second entry.
    for (const auto& [segment, npc] : std::vector<std::pair<SerializableGuid, int>>{{Segment1, 5}, {Segment2, 1}, {Segment3, 5}}) {
        auto record = std::make_shared<ExpeditionsControllerModelData::ExpeditionProgress>();
        record->SegmentId = segment;
        record->SavedNpcType = npc;
        progress.OnExpeditionLoaded(ExpeditionId, segment, 3, record);
        progress.OnExpeditionSegmentDone(ExpeditionId, segment);
    }
    EXPECT_EQ(controller->GetRescuedNpcsFromExpedition(),
              (std::vector<Tundralis::NpcType>{Tundralis::NpcType::Pete, Tundralis::NpcType::Policeman}));
    EXPECT_TRUE(controller->IsExpeditionCompleted(ExpeditionId));
    EXPECT_EQ(controller->GetCurrentExpeditionIndex(), 0);
}

// Each of the base's raising operations, reached through the base, raises its
// own event alone, with the ids and the preloaded settings' name.
struct RaisedEventCase {
    const char* name;
    // A pointer to a member of the base lets each row name its operation, and the test calls it as
    // (base.*raise)(expedition, segment).
    void (Tundralis::Gameplay::ExpeditionsControllerModelBase::*raise)(const SerializableGuid&, const SerializableGuid&);
    const char* raised;
};

void PrintTo(const RaisedEventCase& c, std::ostream* os) { *os << c.name; }

class ControllerBaseEvents : public Controller, public ::testing::WithParamInterface<RaisedEventCase> {};

TEST_P(ControllerBaseEvents, RaiseTheirOwnEventWithTheIdsAndTheSettingsName) {
    using Base = Tundralis::Gameplay::ExpeditionsControllerModelBase;
    Choose(Segment2);
    ASSERT_NE(controller->PreloadedSettings(), nullptr);
    const std::string settingsName = controller->PreloadedSettings()->GetName();
    // An empty name would let the comparison pass even if the event carried no name, so the test
    // stops here in that case.
    ASSERT_FALSE(settingsName.empty());
    Base& base = *controller;
    std::vector<std::string> raised;
    // Declared after raised, so it is destroyed before the vector that the handlers write to.
    std::vector<Engine::Subscription> subscriptions;
    // All five events are listened to, not just the expected one. A wrong or additional event
    // shows up as another label or a second line.
    const std::pair<const char*, Base::ExpeditionEvent*> events[] = {
        {"started", &base.ExpeditionStarted},     {"loaded", &base.ExpeditionLoadedWithIds},
        {"completed", &base.ExpeditionCompleted}, {"ended", &base.ExpeditionEnded},
        {"failed", &base.ExpeditionFailed}};
    // The handler takes its own copy of the label through an init-capture, since a structured
    // binding can't be captured by name in C++17.
    for (const auto& [label, event] : events)
        subscriptions.emplace_back(*event, [&raised, label = std::string(label)](const SerializableGuid& expedition,
                                                                               const SerializableGuid& segment,
                                                                               const std::string& name) {
            raised.push_back(label + " " + expedition.Value.value_or("") + " " + segment.Value.value_or("") + " " + name);
        });
    (base.*GetParam().raise)(ExpeditionId, Segment2);
    EXPECT_EQ(raised, (std::vector<std::string>{std::string(GetParam().raised) + " " + *ExpeditionId.Value + " " +
                                                *Segment2.Value + " " + settingsName}));
}

INSTANTIATE_TEST_SUITE_P(
    Controller, ControllerBaseEvents,
    ::testing::Values(
        RaisedEventCase{"Started", &Tundralis::Gameplay::ExpeditionsControllerModelBase::OnExpeditionStarted, "started"},
        RaisedEventCase{"Loaded", &Tundralis::Gameplay::ExpeditionsControllerModelBase::OnExpeditionLoaded, "loaded"},
        RaisedEventCase{"Completed", &Tundralis::Gameplay::ExpeditionsControllerModelBase::OnExpeditionCompleted,
                        "completed"},
        RaisedEventCase{"Ended", &Tundralis::Gameplay::ExpeditionsControllerModelBase::OnExpeditionEnded, "ended"},
        RaisedEventCase{"Failed", &Tundralis::Gameplay::ExpeditionsControllerModelBase::OnExpeditionFailed, "failed"}),
    [](const auto& info) { return std::string(info.param.name); });

// LoadRun without Choose gives a run with no preloaded settings, so the name is empty and the
// brackets make that visible. The 1 in 1[] is the done check made inside the handler: the progress
// is written before the event is raised.
TEST_F(Controller, ACompletedEventFindsTheSegmentAlreadyDoneAndNamesNoSettingsWithoutAPreload) {
    LoadRun(Segment1);
    std::vector<std::string> seen;
    controller->ExpeditionCompleted.Subscribe(
        [&](const SerializableGuid& expedition, const SerializableGuid& segment, const std::string& name) {
            seen.push_back(std::to_string(controller->IsExpeditionSegmentCompleted(expedition.ToGuid(), segment.ToGuid())) +
                           "[" + name + "]");
        });
    controller->OnExpeditionCompleted(ExpeditionId, Segment1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1[]"}));
}

// A failure raises its event but doesn't mark the segment done, so it can be tried again.
TEST_F(Controller, AFailedRunLeavesTheSavedProgressAlone) {
    LoadRun(Segment1);
    controller->OnExpeditionFailed(ExpeditionId, Segment1);
    EXPECT_FALSE(controller->IsExpeditionSegmentCompleted(ExpeditionId.ToGuid(), Segment1.ToGuid()));
}

// A segment's typed references load only the asset class they name.
struct SegmentReferenceCase {
    const char* name;
    bool content;  // the content reference, else the info reference
    const char* key;
    bool loads;
};

void PrintTo(const SegmentReferenceCase& c, std::ostream* os) { *os << c.name; }

class SegmentReferences : public Controller, public ::testing::WithParamInterface<SegmentReferenceCase> {};

TEST_P(SegmentReferences, LoadOnlyTheClassTheyName) {
    Engine::Task<Engine::AssetHandle> load =
        GetParam().content ? Tundralis::Gameplay::ExpeditionSegmentContentDataReference(GetParam().key).LoadAssetAsync(catalogue)
                           : Tundralis::Gameplay::ExpeditionSegmentInfoDataReference(GetParam().key).LoadAssetAsync(catalogue);
    load.Start();
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) host.StepFrames(1);
    ASSERT_TRUE(load.IsCompleted());
    if (!GetParam().loads) {
        // A failed load also counts as completed, and its error comes out only when Result is
        // asked for. This is why completion is checked before the two outcomes part.
        EXPECT_THROW(load.Result(), Engine::AssetLoadError);
        return;
    }
    ASSERT_FALSE(load.IsFaulted());
    // The handle is moved out of the task, so the test holds it and has to release it.
    Engine::AssetHandle handle = std::move(load.Result());
    EXPECT_NE(handle.ResultAs<Tundralis::Gameplay::ExpeditionSegmentInfoData>(), nullptr);
    handle.Release();
}

// Expeditions/S1 loads as info and fails as content, so what decides is the asset's class and not
// whether the key exists.
INSTANTIATE_TEST_SUITE_P(Controller, SegmentReferences,
                         ::testing::Values(SegmentReferenceCase{"InfoOfAnInfoAsset", false, "Expeditions/S1", true},
                                           SegmentReferenceCase{"InfoOfTheSettingsAsset", false, "Expeditions/Road", false},
                                           SegmentReferenceCase{"ContentOfAnInfoAsset", true, "Expeditions/S1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace ExpeditionsControllerModelTestsLocal
}  // namespace ExpeditionsTests
