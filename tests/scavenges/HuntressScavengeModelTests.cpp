/*
 * Checks the progress records of the huntress's scavenge events at two levels. The data tests call
 * HuntressScavengeModelData directly and cover its state changes, applied amounts, animation flags
 * and save text. The model tests build the model through the fixture, raise the generator's
 * started, finished and claimed events, and read back the record states, the current event and the
 * ids that were prepared. A record goes from Preparation through InProgress, Finished and Claimed
 * to Completed, and a claimed one may also return to Preparation. A refused call leaves the state
 * as it was and logs an error, which the table tests compare word for word.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/itemsource/IHuntressItemSource.h"
#include "scavenges/huntress/HuntressScavengeEvent.h"
#include "scavenges/huntress/HuntressScavengesData.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/expedition_tasks/IHuntressScavenges.h"
#include "tests/scavenges/HuntressFixture.h"

namespace HuntressTests {
namespace HuntressScavengeModelTestsLocal {

using Data = HuntressScavengeModelData;
using State = HuntressScavengeState;

// ---- the data's transitions ----

using HuntressDataTest = SpineTests::SpineFixture;

// Names the calls a table row can list, so that a record's history is written as a plain sequence
// such as Prepare, Start, Finish.
enum class Op { Prepare, Start, Finish, Claim, Complete, Apply };

// A row of the transition table: `before` builds the starting state, `op` is the call under test,
// and the last two fields are what it must leave behind. With an empty `before` the call meets
// data that has no record for the id.
struct Transition {
    const char* name;
    std::vector<Op> before;  // run first, without checking
    Op op;
    State expected;          // the record's state after (None: no record)
    std::string error;       // the error logged by `op`, {0} for the GUID; empty: none
};

// Turns a table step into the matching call. The result of TryPrepareScavengeEvent is dropped
// because the rows judge by state and log. Apply hands over a positive amount, as zero and
// negative amounts are ignored without an error and would prove nothing about the state check.
void Apply(Data& data, Op op, const Brask::Guid& id) {
    switch (op) {
        case Op::Prepare: data.TryPrepareScavengeEvent(id); break;
        case Op::Start: data.OnStartScavengeEvent(id); break;
        case Op::Finish: data.OnScavengeEventFinished(id); break;
        case Op::Claim: data.OnScavengeEventClaimed(id); break;
        case Op::Complete: data.OnScavengeEventCompleted(id); break;
        case Op::Apply: data.AddAppliedResource(id, ItemId::Wood, 2); break;
    }
}

class HuntressTransitionTest : public HuntressDataTest, public ::testing::WithParamInterface<Transition> {};

// Plays the row's history on fresh data, then runs one more call and compares both the resulting
// state and the logged errors. Checking the two together catches a call that logs its refusal but
// still moves the record.
TEST_P(HuntressTransitionTest, MovesOrRefusesWithItsMessage) {
    Data data;
    const Brask::Guid id = G(EventA);
    for (Op op : GetParam().before) Apply(data, op, id);
    // Opened after the history has run, so the list compared below holds the messages of the
    // tested call alone.
    Brask::BraskLogCapture log;
    Apply(data, GetParam().op, id);
    const Data::ScavengeEventProgressData* record = nullptr;
    // A missing record reads as None. The rows that start without a record therefore also check
    // that a refused call does not create one in Preparation or a later state.
    EXPECT_EQ(data.TryGetDataById(id, record) ? record->State : State::None, GetParam().expected);
    std::vector<std::string> expected;
    if (!GetParam().error.empty()) {
        std::string error = GetParam().error;
        // The 3 is the length of the placeholder. A row with an error text must contain {0}:
        // without it find returns npos and replace throws std::out_of_range.
        error.replace(error.find("{0}"), 3, EventA);
        expected.push_back(error);
    }
    // Compares the whole list, so a second error fails the row, and so does any error in a row
    // whose text is empty.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), expected);
}

const std::string P = "[Huntress Scavenge] ";
// Start, Finish, Claim and Complete appear with a missing record, with a wrong state and with the
// state they accept. Prepare is accepted for a new or claimed record and refused for a prepared or
// completed one, which lets an event repeat until it is completed. Apply has its refusals here,
// while its success is covered by the next test. The lambda makes the row name part of the test
// name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Data, HuntressTransitionTest,
    ::testing::Values(
        Transition{"PrepareNew", {}, Op::Prepare, State::Preparation, ""},
        Transition{"PrepareTwice", {Op::Prepare}, Op::Prepare, State::Preparation,
                   P + "Cannot prepare scavenge thats already in preparation {0}"},
        Transition{"PrepareClaimed", {Op::Prepare, Op::Start, Op::Finish, Op::Claim}, Op::Prepare, State::Preparation, ""},
        Transition{"PrepareCompleted", {Op::Prepare, Op::Start, Op::Finish, Op::Claim, Op::Complete}, Op::Prepare,
                   State::Completed, P + "Cannot prepare scavenge thats already completed {0}"},
        Transition{"StartMissing", {}, Op::Start, State::None, P + "Trying to start not prepared scavenge {0}"},
        Transition{"StartRunning", {Op::Prepare, Op::Start}, Op::Start, State::InProgress,
                   P + "Cannot start scavenge thats not in preparation {0}"},
        Transition{"Start", {Op::Prepare}, Op::Start, State::InProgress, ""},
        Transition{"FinishMissing", {}, Op::Finish, State::None, P + "Trying to finish not prepared scavenge {0}"},
        Transition{"FinishPrepared", {Op::Prepare}, Op::Finish, State::Preparation,
                   P + "Cannot finish scavenge thats not in in progress {0}"},
        Transition{"Finish", {Op::Prepare, Op::Start}, Op::Finish, State::Finished, ""},
        Transition{"ClaimMissing", {}, Op::Claim, State::None, P + "Trying to claim not prepared scavenge {0}"},
        Transition{"ClaimRunning", {Op::Prepare, Op::Start}, Op::Claim, State::InProgress,
                   P + "Cannot claim scavenge thats not in finished {0}"},
        Transition{"Claim", {Op::Prepare, Op::Start, Op::Finish}, Op::Claim, State::Claimed, ""},
        Transition{"CompleteMissing", {}, Op::Complete, State::None, P + "Trying to complete not prepared scavenge {0}"},
        Transition{"CompleteFinished", {Op::Prepare, Op::Start, Op::Finish}, Op::Complete, State::Finished,
                   P + "Cannot complete scavenge thats not in claimed {0}"},
        Transition{"Complete", {Op::Prepare, Op::Start, Op::Finish, Op::Claim}, Op::Complete, State::Completed, ""},
        Transition{"ApplyMissing", {}, Op::Apply, State::None, P + "Trying to apply resource to not existing data {0}"},
        Transition{"ApplyRunning", {Op::Prepare, Op::Start}, Op::Apply, State::InProgress,
                   P + "Cannot apply resource to scavenge thats not in preparation {0}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the handed-over amounts through a whole round: they add up in Preparation, stay readable
// after start, finish and claim, and go back to 0 when the claimed event is prepared again.
TEST_F(HuntressDataTest, AppliedAmountsAddUpOnlyWhilePreparedAndPreparingAgainClearsThem) {
    Data data;
    const Brask::Guid id = G(EventA);
    Brask::BraskLogCapture log;
    ASSERT_TRUE(data.TryPrepareScavengeEvent(id));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, std::string("[Huntress Scavenge] Scavenge ") + EventA + " prepared"));
    // The Wood calls give 2 + 3 = 5. The 0 and the -4 change nothing and log no error, so a
    // non-positive amount is dropped silently and cannot take back what was handed over.
    data.AddAppliedResource(id, ItemId::Wood, 2);
    data.AddAppliedResource(id, ItemId::Wood, 3);
    data.AddAppliedResource(id, ItemId::Wood, 0);
    data.AddAppliedResource(id, ItemId::Wood, -4);
    data.AddAppliedResource(id, ItemId::Metal, 1);
    EXPECT_EQ(data.GetAppliedResourceCount(id, ItemId::Wood), 5);
    EXPECT_EQ(data.GetAppliedResourceCount(id, ItemId::Metal), 1);
    // An item that was not handed over and an event without a record both read as 0, and asking
    // for them logs no error.
    EXPECT_EQ(data.GetAppliedResourceCount(id, ItemId::Fuel), 0);
    EXPECT_EQ(data.GetAppliedResourceCount(G(EventB), ItemId::Wood), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // Walks the record to Claimed, because a record still in Preparation would refuse to be
    // prepared again and keep its 5 Wood.
    data.OnStartScavengeEvent(id);
    data.OnScavengeEventFinished(id);
    data.OnScavengeEventClaimed(id);
    EXPECT_EQ(data.GetAppliedResourceCount(id, ItemId::Wood), 5);
    ASSERT_TRUE(data.TryPrepareScavengeEvent(id));
    EXPECT_EQ(data.GetAppliedResourceCount(id, ItemId::Wood), 0);
}

// Started means that the record has got past Preparation: false without a record and while
// prepared, true once in progress, and still true after the hunt has finished.
TEST_F(HuntressDataTest, StartedAndRunningAreReadFromTheRecords) {
    Data data;
    const Brask::Guid id = G(EventA);
    EXPECT_FALSE(data.HasScavengeEventStarted(SerializableGuid(EventA)));
    data.TryPrepareScavengeEvent(id);
    EXPECT_FALSE(data.HasScavengeEventStarted(SerializableGuid(EventA)));
    data.OnStartScavengeEvent(id);
    EXPECT_TRUE(data.HasScavengeEventStarted(SerializableGuid(EventA)));
    // The id is compared as a GUID and not as text, so capitals match the same event. Text that
    // cannot be read as a GUID answers false.
    EXPECT_TRUE(data.HasScavengeEventStarted(SerializableGuid("AAAAAAAA-0000-4000-8000-000000000001")));
    EXPECT_FALSE(data.HasScavengeEventStarted(SerializableGuid("not a guid")));
    // Only the current event counts as running.
    EXPECT_FALSE(data.IsAnyScavengeEventInProgress());
    // Starting a record does not make it the current event. The running check needs both the
    // current id and a record in InProgress, so it turns true here and false again at the finish.
    data.SetCurrentScavengeEventId(id);
    EXPECT_TRUE(data.IsAnyScavengeEventInProgress());
    data.OnScavengeEventFinished(id);
    EXPECT_FALSE(data.IsAnyScavengeEventInProgress());
    EXPECT_TRUE(data.HasScavengeEventStarted(SerializableGuid(EventA)));
}

// The check answers true while the animation still has to play and false once it is marked, the
// inverse of the stored flag. The flag belongs to the pair of event and requirement: marking A
// with one requirement leaves the other requirement and the other event untouched.
TEST_F(HuntressDataTest, AnimationFlagsAreOncePerEventAndRequirement) {
    Tundralis::ScavengeEventsUIData ui;
    EXPECT_TRUE(ui.CheckIRequirementItemAnimationState(G(EventA), G(RequirementA)));
    ui.SetRequirementItemAnimated(G(EventA), G(RequirementA));
    EXPECT_FALSE(ui.CheckIRequirementItemAnimationState(G(EventA), G(RequirementA)));
    EXPECT_TRUE(ui.CheckIRequirementItemAnimationState(G(EventA), G(RequirementB)));
    EXPECT_TRUE(ui.CheckIRequirementItemAnimationState(G(EventB), G(RequirementA)));
    // A flag stored as false answers just like one that was never stored.
    ui.scavenges[G(EventB)].SetRequirementsAnimatedState(G(RequirementA), false);
    EXPECT_TRUE(ui.CheckIRequirementItemAnimationState(G(EventB), G(RequirementA)));
}

// Writes with one data object and reads with another after a restart, so the values checked at the
// end must have come through the save.
TEST_F(HuntressDataTest, EverythingGoesThroughTheSaveFileInItsWrittenForm) {
    ReadySaving();
    {
        Data data;
        data.Load();
        ASSERT_TRUE(data.IsLoaded());
        // B is prepared before A, and the expected text lists them in that order. The comparison
        // is by exact string, so swapping these steps would need the text changed too.
        data.TryPrepareScavengeEvent(G(EventB));
        data.AddAppliedResource(G(EventB), ItemId::Wood, 4);
        data.AddAppliedResource(G(EventB), ItemId::Fuel, 1);
        data.TryPrepareScavengeEvent(G(EventA));
        data.OnStartScavengeEvent(G(EventA));
        data.SetCurrentScavengeEventId(G(EventA));
        data.GetScavengeEventsUIData().SetRequirementItemAnimated(G(EventA), G(RequirementA));
        ASSERT_TRUE(data.Save());
        // States are written as numbers, 1 for Preparation and 2 for InProgress, and items by
        // name. Renumbering the states or renaming an item would therefore change how existing
        // saves are read.
        EXPECT_EQ(data.ProgressJson(),
                  std::string("{\"") + EventB + "\":{\"Id\":\"" + EventB +
                      R"(","State":1,"AppliedResources":{"Wood":4,"Fuel":1}},")" + EventA + "\":{\"Id\":\"" + EventA +
                      R"(","State":2,"AppliedResources":{}}})");
        // The animation flags are a separate text from the progress. B has no entry, as nothing
        // was marked for it.
        EXPECT_EQ(data.UiDataJson(), std::string(R"({"scavenges":{")") + EventA + R"(":{"requirementsAnimatedStates":{")" +
                                         RequirementA + R"(":true}}}})");
    }
    Restart();
    Data read;
    read.Load();
    EXPECT_EQ(read.CurrentScavengeEventId(), G(EventA));
    EXPECT_TRUE(read.IsAnyScavengeEventInProgress());
    EXPECT_EQ(read.GetAppliedResourceCount(G(EventB), ItemId::Wood), 4);
    EXPECT_EQ(read.GetAppliedResourceCount(G(EventB), ItemId::Fuel), 1);
    EXPECT_EQ(read.ScavengeEventsProgress().size(), 2u);
    const Data::ScavengeEventProgressData* b = nullptr;
    ASSERT_TRUE(read.TryGetDataById(G(EventB), b));
    EXPECT_EQ(b->State, State::Preparation);
    // False means already animated, so this shows that the flag was read back.
    EXPECT_FALSE(read.GetScavengeEventsUIData().CheckIRequirementItemAnimationState(G(EventA), G(RequirementA)));
}

// Two broken texts, one for the progress and one for the window flags. An empty string leaves out
// the checks for that half.
struct BadSave {
    const char* name;
    std::string progress;
    std::string ui;
};

class HuntressBadSaveTest : public HuntressDataTest, public ::testing::WithParamInterface<BadSave> {};

// A broken record reads as no record, with one error naming the key; nothing throws.
TEST_P(HuntressBadSaveTest, ReadsAsEmptyWithAnError) {
    Data data;
    // Puts a record in place before the read, so an empty result shows that broken text clears
    // what was loaded instead of leaving it there.
    data.TryPrepareScavengeEvent(G(EventC));
    Brask::BraskLogCapture log;
    data.ReadProgress(GetParam().progress);
    data.ReadUiData(GetParam().ui);
    if (!GetParam().progress.empty()) {
        EXPECT_TRUE(data.ScavengeEventsProgress().empty());
        EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "HuntressScavengesProgress"));
    }
    if (!GetParam().ui.empty()) {
        EXPECT_TRUE(data.GetScavengeEventsUIData().scavenges.empty());
        EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "HuntressScavengeUiData"));
    }
}

// The rows go from the outside in: broken JSON, a wrong top-level type, a key that is no GUID,
// then a state, item, amount or flag with a bad value. A missing State is an error too, unlike a
// missing Id or AppliedResources, which the next test accepts.
INSTANTIATE_TEST_SUITE_P(
    Data, HuntressBadSaveTest,
    ::testing::Values(BadSave{"NotJson", "{", "[1"}, BadSave{"NotObjects", "[]", "3"},
                      BadSave{"KeyNoGuid", R"({"x":{"Id":"x","State":1}})", R"({"scavenges":{"y":{}}})"},
                      BadSave{"StateUnknown", std::string("{\"") + EventA + R"(":{"State":9}})", ""},
                      BadSave{"StateMissing", std::string("{\"") + EventA + R"(":{}})", ""},
                      BadSave{"ItemUnknown", std::string("{\"") + EventA + R"(":{"State":1,"AppliedResources":{"Nope":1}}})", ""},
                      BadSave{"AmountText", std::string("{\"") + EventA + R"(":{"State":1,"AppliedResources":{"Wood":"1"}}})", ""},
                      BadSave{"FlagNumber", "", std::string(R"({"scavenges":{")") + EventA +
                                                    R"(":{"requirementsAnimatedStates":{")" + RequirementA + R"(":1}}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record needs no more than its State: the Id comes from the key and the amounts read as 0.
// State 3 is read as Finished.
TEST_F(HuntressDataTest, AnEmptySaveAndARecordWithoutItsExtrasReadAsDefaults) {
    Data data;
    data.ReadProgress(std::string("{\"") + EventA + R"(":{"State":3}})");
    EXPECT_EQ(data.GetAppliedResourceCount(G(EventA), ItemId::Wood), 0);
    const Data::ScavengeEventProgressData* record = nullptr;
    ASSERT_TRUE(data.TryGetDataById(G(EventA), record));
    EXPECT_EQ(record->State, State::Finished);
    EXPECT_EQ(record->Id, G(EventA));
    // Empty text leaves the loaded records alone, so the size stays 1, whereas broken text would
    // clear them.
    data.ReadProgress("");
    EXPECT_EQ(data.ScavengeEventsProgress().size(), 1u);
}

// ---- the model ----

class HuntressModelTest : public HuntressFixture {
protected:
    // The content has to exist before the settings are loaded from it. Making the model is left to
    // the tests, since some need the huntress's scene loaded first and others need it absent.
    void SetUp() override {
        WriteContent();
        LoadSettings();
    }
};

TEST_F(HuntressModelTest, AFreshSavePreparesTheFirstEventOnce) {
    // The first event is prepared even when the second would be locked.
    MakeModel();
    // The list keeps the prepared ids in order and with repeats, so a single entry shows both
    // which event was prepared and that it happened once.
    EXPECT_EQ(prepared, std::vector<std::string>{EventA});
    EXPECT_EQ(Current(), EventA);
    EXPECT_EQ(StateOf(EventA), State::Preparation);
    EXPECT_EQ(StateOf(EventB), State::None);
}

// Raises the generator's events by hand, so no time has to pass. HuntressIdleLootSent fires at the
// start; the count is still 1 after the finish and the claim.
TEST_F(HuntressModelTest, AHuntMovesTheEventAndTellsTheStatistics) {
    LoadHuntress();
    HuntressScavengeModel& hunt = MakeModel();
    int sent = 0;
    Engine::Subscription counted(hunt.HuntressIdleLootSent(), [&sent] { ++sent; });
    const SerializableGuid id(HuntressId);
    generator->StartedGenerating.Raise(id);
    EXPECT_EQ(StateOf(EventA), State::InProgress);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(HuntressAnimator()->GetInteger("State"), 2);
    EXPECT_TRUE(hunt.HasScavengeEventStarted(SerializableGuid(EventA)));
    generator->FinishedGenerating.Raise(id);
    EXPECT_EQ(StateOf(EventA), State::Finished);
    generator->Claimed.Raise(id);
    // B is locked (progressable 22 at level 1): A repeats, applied amounts cleared.
    EXPECT_EQ(StateOf(EventA), State::Preparation);
    EXPECT_EQ(Current(), EventA);
    EXPECT_EQ(prepared, (std::vector<std::string>{EventA, EventA}));
    EXPECT_EQ(sent, 1);
}

// Goes through the three events. The first hunt ends with B locked, so A is prepared again and its
// 3 Wood are cleared. With progressable 22 at level 2 the next claim completes A and prepares B,
// and the hunt after that leads on to C.
TEST_F(HuntressModelTest, TheNextEventFollowsOnceItUnlocks) {
    LoadHuntress();
    MakeModel();
    model->SaveableData().AddAppliedResource(G(EventA), ItemId::Wood, 3);
    Hunt();
    EXPECT_EQ(Current(), EventA);
    EXPECT_EQ(model->GetAppliedResourceCount(G(EventA), ItemId::Wood), 0);
    progressables.levels[22] = 2;
    Hunt();
    EXPECT_EQ(StateOf(EventA), State::Completed);
    EXPECT_EQ(StateOf(EventB), State::Preparation);
    EXPECT_EQ(Current(), EventB);
    Hunt();
    EXPECT_EQ(StateOf(EventB), State::Completed);
    EXPECT_EQ(Current(), EventC);
    // The last event repeats for good.
    Hunt();
    Hunt();
    EXPECT_EQ(Current(), EventC);
    EXPECT_EQ(StateOf(EventC), State::Preparation);
    // A appears twice because it repeated while B was locked. C appears three times: once when it
    // was reached and once for each of the two hunts after that.
    EXPECT_EQ(prepared, (std::vector<std::string>{EventA, EventA, EventB, EventC, EventC, EventC}));
    EXPECT_EQ(brask.Count(Engine::LogLevel::Error), 0u) << ::testing::PrintToString(brask.Messages(Engine::LogLevel::Error));
}

TEST_F(HuntressModelTest, OtherDeliveriesAndScenesWithoutHerAreIgnored) {
    MakeModel();
    Hunt();  // no huntress in the scene
    EXPECT_EQ(StateOf(EventA), State::Preparation);
    // Loads her and makes a new model, so that from here on the foreign id is the reason why
    // nothing moves.
    LoadHuntress();
    MakeModel();
    const SerializableGuid other("0f0f0f0f-0000-4000-8000-000000000000");
    generator->StartedGenerating.Raise(other);
    generator->FinishedGenerating.Raise(other);
    EXPECT_EQ(StateOf(EventA), State::Preparation);
    EXPECT_EQ(HuntressAnimator()->GetInteger("State"), 0);
}

// Starts through the generator's own call instead of raising its event by hand, which shows that a
// real start reaches the model.
TEST_F(HuntressModelTest, ADeliveryStartedThroughTheGeneratorStartsHerHunt) {
    LoadHuntress();
    MakeModel();
    ASSERT_TRUE(generator->StartGenerating(SerializableGuid(HuntressId), 60, {{ItemId::Wood, 6}}));
    EXPECT_EQ(StateOf(EventA), State::InProgress);
}

// Disposing the model and making a new one plays a reload. A record in InProgress puts her away at
// once, with the body off and the truck on; a Finished one leaves her at work although its loot is
// still unclaimed.
TEST_F(HuntressModelTest, LoadingAHuntStillRunningShowsHerAwayAndAFinishedOneDoesNot) {
    LoadHuntress();
    MakeModel();
    generator->StartedGenerating.Raise(SerializableGuid(HuntressId));
    ASSERT_TRUE(model->SaveableData().Save());
    EXPECT_EQ(Body(), "on");  // she only leaves as her animation plays
    model->Dispose();
    MakeModel();
    // The record was loaded as running, so the new model has nothing to prepare.
    EXPECT_EQ(prepared, std::vector<std::string>{});
    EXPECT_EQ(Body(), "off");
    EXPECT_EQ(huntress->CurrentState(), HuntressState::OnScavenge);
    EXPECT_TRUE(TruckAnimator()->GetBool("TruckOn"));

    // The scene is not reloaded, so she is brought back by hand first; otherwise she would still
    // be away from the earlier part.
    huntress->ForceEndScavenge();
    generator->FinishedGenerating.Raise(SerializableGuid(HuntressId));
    ASSERT_TRUE(model->SaveableData().Save());
    model->Dispose();
    MakeModel();
    EXPECT_EQ(Body(), "on");
    EXPECT_EQ(huntress->CurrentState(), HuntressState::Working);
    EXPECT_EQ(StateOf(EventA), State::Finished);
}

// Forces her into the hunt and leaves her there past the finish, so that it is the claim that has
// to restore her, her body and the truck.
TEST_F(HuntressModelTest, AClaimWhileSheIsNotPlainlyWorkingForcesHerBack) {
    LoadHuntress();
    MakeModel();
    const SerializableGuid id(HuntressId);
    generator->StartedGenerating.Raise(id);
    huntress->ForceStartScavenge();
    generator->FinishedGenerating.Raise(id);
    generator->Claimed.Raise(id);
    EXPECT_EQ(huntress->CurrentState(), HuntressState::Working);
    EXPECT_EQ(Body(), "on");
    EXPECT_FALSE(TruckAnimator()->GetBool("TruckOn"));
}

// An event provides an item if it lists it with an amount above zero. B lists Wood with 0, so
// after the move to B Metal is provided and Wood is not.
TEST_F(HuntressModelTest, TheCurrentEventProvidesWhatItCollects) {
    MakeModel();
    const Tundralis::IHuntressItemSource& source = *model;
    EXPECT_TRUE(source.CanCurrentEventProvide(ItemId::Wood));
    EXPECT_FALSE(source.CanCurrentEventProvide(ItemId::Metal));
    progressables.levels[22] = 2;
    LoadHuntress();
    MakeModel();
    Hunt();
    ASSERT_EQ(Current(), EventB);
    // MakeModel has replaced the model since the first reference was taken, so a new one is
    // needed.
    const Tundralis::IHuntressItemSource& reloaded = *model;
    EXPECT_TRUE(reloaded.CanCurrentEventProvide(ItemId::Metal));
    EXPECT_FALSE(reloaded.CanCurrentEventProvide(ItemId::Wood));  // listed with amount 0
}

// The story tasks find it behind their narrow interface.
TEST_F(HuntressModelTest, TheStoryTasksReachItThroughTheirInterface) {
    MakeModel();
    Tests::ModelsByType holder;
    holder.Add(*model);
    auto* found = Tundralis::Gameplay::Tasks::ModelsHolderExtensions::Find<Tundralis::IHuntressScavenges>(&holder);
    // The lookup must return the model itself: the 2 Wood added to its data are then visible
    // through the interface.
    ASSERT_EQ(found, model.get());
    model->SaveableData().AddAppliedResource(G(EventA), ItemId::Wood, 2);
    EXPECT_EQ(found->GetAppliedResourceCount(G(EventA), ItemId::Wood), 2);
}

TEST_F(HuntressModelTest, AnEventListThatLostThePreviousEventGoesOnWithTheNext) {
    MakeModel();
    model->SetNextAvailableScavengeEvent(SerializableGuid("0f0f0f0f-0000-4000-8000-000000000000"));
    EXPECT_EQ(Current(), EventB);
}

// Covers the lookups of the event list and of a single event. An unknown id gives index -1 and a
// null event, so callers must check before using either.
TEST_F(HuntressModelTest, TheEventAssetAnswersItsRequirementsAndPlace) {
    MakeModel();
    const Tundralis::HuntressScavengesData& list = *model->ScavengesData();
    ASSERT_EQ(list.Scavenges().size(), 3u);
    EXPECT_EQ(list.GetScavengeEventIdxById(G(EventB)), 1);
    EXPECT_EQ(list.GetScavengeEventIdxById(G(RequirementA)), -1);
    EXPECT_EQ(list.GetScavengeEventById(G(RequirementA)), nullptr);
    EXPECT_FALSE(list.IsTheLastScavengeAvailable(G(EventA)));
    EXPECT_FALSE(list.IsTheLastScavengeAvailable(G(EventB)));
    EXPECT_TRUE(list.IsTheLastScavengeAvailable(G(EventC)));
    const Tundralis::HuntressScavengeEvent& a = *model->CurrentScavengeEvent();
    EXPECT_EQ(a.ScavengePrice(), 3);
    EXPECT_EQ(a.Duration(), 60);
    EXPECT_EQ(&a.GetRequirementWithId(G(RequirementA)), a.RequirementAt(0));
    try {
        // Unlike the list's lookup by id, this one throws for an unknown requirement. The try
        // block is used so that the message can be compared as well.
        a.GetRequirementWithId(G(RequirementB));
        FAIL() << "no throw";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), std::string("There is no requirement for id ") + RequirementB);
    }
    EXPECT_TRUE(a.CanUnlockScavengeEvent(models));
    const Tundralis::HuntressScavengeEvent& b = *list.GetScavengeEventById(G(EventB));
    EXPECT_FALSE(b.CanUnlockScavengeEvent(models));
    // The unlock is worked out from the models at the call, so the same event answers differently
    // as soon as the level changes. Level 3 passes here and level 2 in the hunt test, so the
    // condition is a minimum and not an exact level.
    progressables.levels[22] = 3;
    EXPECT_TRUE(b.CanUnlockScavengeEvent(models));
}

}  // namespace HuntressScavengeModelTestsLocal
}  // namespace HuntressTests
