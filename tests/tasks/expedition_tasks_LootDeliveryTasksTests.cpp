// The story tasks tied to a loot deliverable: inspect it, claim its delivery,
// and start one of the huntress's scavenge events.
#include <gtest/gtest.h>

#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "platform/core/Clock.h"
#include "tasks/expedition_tasks/ClaimLootDeliveryTask.h"
#include "tasks/expedition_tasks/InspectLootDeliveryTask.h"
#include "tasks/expedition_tasks/ProgressableUpdateRequirementsTaskListener.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/expedition_tasks/ResourceRelatedRequirementsTaskListener.h"
#include "tasks/expedition_tasks/StartHuntressScavengeTask.h"
#include "tests/tasks/ExpeditionTasksTestSupport.h"

namespace LootDeliveryTasksTestsLocal {

using namespace ExpeditionTasksTests;
using Tundralis::ProgressableId;

// Stands in the scene as a component, as the deliverable a task looks up, and as a camera target.
// The id is public because it can only be set after spawning.
class FakeDeliverable : public Engine::Component, public Tundralis::ILootDeliverable, public ICameraFocusable {
public:
    SerializableGuid id;
    const SerializableGuid& Id() const override { return id; }
    void InvokeDeliverableUI(Tundralis::IModelsHolder&) override {}
    Engine::Transform* Placement() const override { return nullptr; }
    Brask::UICore::UIOwner* LootDeliverableUIOwner() const override { return nullptr; }
};

// Supplies the assets, the scene object and the delivery model, each on request, so that a test
// can leave one out and see how the task copes.
class LootDeliveryTasksTest : public ExpeditionTasksFixture {
protected:
    LootDeliveryTasksTest() {
        // Time starts at a set value, and the fixture moves it on only through Advance, so a
        // delivery finishes when a test says so.
        Engine::Clock::Set(1'000'000);
        AddAsset("Channels/Inspected", "Tundralis.VoidEventChannelSO", "{}");
        // The event carries the same id as eventId in the huntress fixture; what the fakes record
        // under that id is meant for this event.
        AddAsset("Events/Hunt", "ExpeditionTasksTests.HuntressEvent", R"({"Id": ")" + TasksTests::GuidText(30) + "\"}");
    }

    // Gives members without outer braces, as AddTask expects. The comma is added only when there
    // is something after it: with no extra text the result is the id member alone, which keeps the
    // JSON valid.
    std::string SourceFields(const std::string& extra = "") const {
        return R"("_lootDeliverableId": ")" + huntressId.ToString() + "\"" + (extra.empty() ? "" : ", " + extra);
    }
    FakeDeliverable& HuntressInScene() {
        auto* deliverable = Spawn<FakeDeliverable>("Huntress");
        deliverable->id = huntressId;
        // The id is set before registering. The cast to the interface matters because the class
        // has several bases: the pointer to that base can differ from the pointer to the whole
        // object.
        Tundralis::SceneObjectsRegistry::IncludeInterfaceGuidOwner<Tundralis::ILootDeliverable>(
            huntressId.ToString(), static_cast<Tundralis::ILootDeliverable*>(deliverable));
        return *deliverable;
    }
    // The model is made on the first call and shared afterwards, while LoadWithTypes is run on
    // each call. The tests add their task assets before they first come here.
    Tundralis::LootDeliveryGeneratorModel& Deliveries() {
        LoadWithTypes();
        if (deliveries == nullptr) {
            deliveries = &models.Add<Tundralis::LootDeliveryGeneratorModel>(*inventory,
                                                                             Tundralis::LootDeliveryGeneratorModel::Collaborators{});
            deliveries->LoadSync();
        }
        return *deliveries;
    }
    // Starts a delivery of one Wood with a duration of 10. An ASSERT in a helper leaves only the
    // helper, so the calling test goes on after a failure here.
    void Deliver(const SerializableGuid& source) {
        ASSERT_TRUE(Deliveries().StartGenerating(source, 10, {Tundralis::ItemTypeAmountPair(ItemId::Wood, 1)}));
    }
    // Moves the clock by 11, one past the duration used by Deliver, and lets the model notice it
    // in its tick before claiming. It uses the stored pointer directly, so Deliver or Deliveries
    // must have run before.
    void FinishAndClaim(const SerializableGuid& source) {
        Engine::Clock::Advance(11);
        deliveries->OnSecondsTick();
        ASSERT_TRUE(deliveries->Claim(source));
    }
    // The cast throws for a task of another kind. The tests call this only where the task authors
    // the inspected channel.
    Tundralis::VoidEventChannelSO* Channel(const Task& task) {
        return dynamic_cast<const InspectLootDeliveryTaskSettings&>(task.Settings()).EventChannel();
    }

    const SerializableGuid huntressId = Id(20);
    // Owned by the models holder; null until Deliveries has been called.
    Tundralis::LootDeliveryGeneratorModel* deliveries = nullptr;
};

// ---- inspect ----

TEST_F(LootDeliveryTasksTest, AnyRaiseOfTheInspectedChannelCompletesTheInspectTask) {
    HuntressInScene();
    AddTask("Inspect", "InspectLootDeliveryTaskSettings", SourceFields(R"("_lootDeliverableInspected": "Channels/Inspected")"));
    Deliveries();
    auto& task = Make<InspectLootDeliveryTask>("Inspect");
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    Channel(task)->InvokeEvent();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "Inspect loot deliverable with id " + huntressId.ToString());
}

TEST_F(LootDeliveryTasksTest, OnlyADeliveryOfItsOwnSourceCompletesTheInspectTask) {
    HuntressInScene();
    // No channel is authored, so a started delivery is the only thing that can complete the task.
    // The first one comes from source 21 while the task watches 20, and must change nothing.
    AddTask("Inspect", "InspectLootDeliveryTaskSettings", SourceFields());
    Deliveries();
    auto& task = Make<InspectLootDeliveryTask>("Inspect");
    task.Start();
    Deliver(Id(21));
    EXPECT_FALSE(task.IsCompleted());
    Deliver(huntressId);
    EXPECT_TRUE(task.IsCompleted());
}

// Both triggers that complete the task in the tests above are fired here, yet it stays open, since
// the deliverable was never registered in the scene. That is a normal state, so no error is
// logged.
TEST_F(LootDeliveryTasksTest, WithoutItsDeliverableTheInspectTaskNeverCompletes) {
    AddTask("Inspect", "InspectLootDeliveryTaskSettings", SourceFields(R"("_lootDeliverableInspected": "Channels/Inspected")"));
    Deliveries();
    auto& task = Make<InspectLootDeliveryTask>("Inspect");
    task.Start();
    Channel(task)->InvokeEvent();
    Deliver(huntressId);
    EXPECT_FALSE(task.IsCompleted());
    // The answer is a list holding one null, not an empty list, so whoever reads camera targets
    // has to check the entries.
    EXPECT_EQ(task.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{nullptr}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// ---- claim ----

TEST_F(LootDeliveryTasksTest, AClaimBeforeTheTaskCompletesItAtOnceUntilANewDeliveryStarts) {
    AddTask("Claim", "ClaimLootDeliveryTaskSettings", SourceFields());
    Deliver(huntressId);
    auto& task = Make<ClaimLootDeliveryTask>("Claim");
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    // The running delivery left the task open; finishing and claiming it closes the task without
    // any further call on the task itself.
    FinishAndClaim(huntressId);
    EXPECT_TRUE(task.IsCompleted());
    // Not in the scene: the generator is read by id.
    EXPECT_EQ(task.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{nullptr}));
    // Completion is not kept: a new delivery from the same source opens the task again.
    Deliver(huntressId);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "Claim loot delivery from source " + huntressId.ToString());
}

// A source that has never generated anything is not taken for a claimed one. With the deliverable
// in the scene, the camera target is that object instead of null.
TEST_F(LootDeliveryTasksTest, WithoutAGenerationRecordTheClaimTaskIsOpen) {
    auto& deliverable = HuntressInScene();
    AddTask("Claim", "ClaimLootDeliveryTaskSettings", SourceFields());
    Deliveries();
    auto& task = Make<ClaimLootDeliveryTask>("Claim");
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{&deliverable}));
}

// ---- the huntress ----

class HuntressTaskTest : public LootDeliveryTasksTest {
protected:
    // Must be called before a test touches event, which is null until then. The provider types are
    // set before the task is made, as the task needs them to build its lines.
    StartHuntressScavengeTask& Huntress() {
        AddTask("Hunt", "StartHuntressScavengeTaskSettings", SourceFields(R"("_scavengeEvent": "Events/Hunt")"));
        LoadWithTypes();
        Engine::AssetHandle handle = catalogue.LoadAsset("Events/Hunt");
        event = handle.ResultAs<FakeHuntressEvent>();
        // The event pointer is taken before the handle is moved. Keeping the handle in the fixture
        // lets it live as long as the raw pointer read from it.
        _eventHandle = std::move(handle);
        huntressTypes->Set<FakeResourceRequirement, HuntressScavengeGatherResourceTaskRequirementProvider,
                           ResourceRelatedRequirementsTaskListener>();
        huntressTypes->Set<FakeProgressableRequirement, HuntressScavengeProgressableUpdateTaskRequirementProvider,
                           ProgressableUpdateRequirementsTaskListener>();
        return Make<StartHuntressScavengeTask>("Hunt");
    }
    FakeHuntressEvent* event = nullptr;
    const SerializableGuid eventId = Id(30);

private:
    Engine::AssetHandle _eventHandle;
};

TEST_F(HuntressTaskTest, TheTaskStaysOpenWhileTheEventIsPreparedAndWithoutTheHuntress) {
    auto& task = Huntress();
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    // The model arrives after the task has started, and an event not yet listed as started keeps
    // the task open. Inserting the id is enough to complete it, so the state is looked up on each
    // question.
    auto& huntress = models.Add<FakeHuntress>();
    EXPECT_FALSE(task.IsCompleted());
    huntress.started.insert(eventId.ToString());
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "Start Huntress Scavenge Hunt");
}

TEST_F(HuntressTaskTest, TheEventsLinesAreBuiltAtOnceAndCountWhatWasAppliedToIt) {
    auto& task = Huntress();
    event->requirements.Add<FakeResourceRequirement>(1, ItemId::Wood, 5);
    event->requirements.Add<FakeProgressableRequirement>(2, ProgressableId::SnowmobileEngine, 1);
    auto& huntress = models.Add<FakeHuntress>();
    huntress.applied[{eventId.ToString(), ItemId::Wood}] = 2;
    inventory->Add(ItemId::Wood, 1, "Test");
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    ASSERT_EQ(task.TaskRequirements()->size(), 2u);
    const auto& wood = dynamic_cast<const HuntressScavengeGatheredResourceTaskRequirement&>(*(*task.TaskRequirements())[0]);
    // Five are required, two are already applied to the event and one is held: 5 - 2 - 1 = 2.
    EXPECT_EQ(wood.GetCountRemaining(), 2);
    // Items flying to the HUD count only once they land.
    flying->SetPending(ItemId::Wood, 2);
    // The two pending items are taken off the held amount, which may go below zero in the sum: 5 -
    // 2 - (1 - 2) = 4.
    EXPECT_EQ(wood.GetCountRemaining(), 4);
    EXPECT_TRUE((*task.TaskRequirements())[1]->IsCompleted().Value());
    // The list gives the full authored amount of 5, not what remains, and leaves out the
    // progressable, which is no resource.
    const auto resources = task.GetRequiredResources();
    using Listed = std::vector<std::pair<ItemId, int>>;
    EXPECT_EQ(Listed(resources->begin(), resources->end()), (Listed{{ItemId::Wood, 5}}));
}

TEST_F(HuntressTaskTest, KindsWithoutAHuntressProviderGetNoLineAndAreLogged) {
    auto& task = Huntress();
    // The huntress type table has no entry for this requirement class. The resource requirement
    // after it proves that one unknown kind does not stop the remaining lines from being built.
    event->requirements.Add<FakeGlobalStatRequirement>(1, Tundralis::GlobalStat{}, 1, Tundralis::CrafterId::Unassigned);
    event->requirements.Add<FakeResourceRequirement>(2, ItemId::Metal, 1);
    task.Start();
    ASSERT_EQ(task.TaskRequirements()->size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error,
                                      "Cannot get provider type for requirement FakeGlobalStatRequirement"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "No provider for requirement FakeGlobalStatRequirement"));
    // The provider of the line made it with the event's id.
    auto* provider = task.GetProviderForType(Id(2).ToGuid());
    ASSERT_NE(provider, nullptr);
    // The provider is found by the requirement's id and tells the class of the line it makes, here
    // the huntress kind and not the expedition one.
    EXPECT_EQ(provider->TaskRequirementType(), std::type_index(typeid(HuntressScavengeGatheredResourceTaskRequirement)));
}

TEST_F(HuntressTaskTest, AnUnknownRequirementIdIsLoggedByTheEvent) {
    auto& task = Huntress();
    task.Start();
    // The event has no requirements at all, so id 77 gives null, and the error names the id that
    // was asked for.
    EXPECT_EQ(task.GetProviderForType(Id(77).ToGuid()), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "There is no requirement for id " + Id(77).ToGuid().ToString()));
}

}  // namespace LootDeliveryTasksTestsLocal
