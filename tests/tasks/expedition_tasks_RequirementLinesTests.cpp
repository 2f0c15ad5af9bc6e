// The requirement lines made from expedition and huntress data requirements,
// their providers and the change listeners that refresh them.
#include <gtest/gtest.h>

#include "tasks/expedition_tasks/CombatStatRequirementsTaskListener.h"
#include "tasks/expedition_tasks/ProgressableUpdateRequirementsTaskListener.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/expedition_tasks/ResourceRelatedRequirementsTaskListener.h"
#include "tasks/expedition_tasks/ToolLevelRequirementsTaskListener.h"
#include "tasks/expedition_tasks/UpgradableObjectRequirementsTaskListener.h"
#include "tests/tasks/ExpeditionTasksTestSupport.h"

namespace RequirementLinesTestsLocal {

using namespace ExpeditionTasksTests;
using Tundralis::GatheringToolType;
using Tundralis::ProgressableId;
using Tundralis::UpgradableObjectId;
using Tundralis::WorkshopId;

// Makes single lines straight from their providers, without a task around them, so that each rule
// for counting or completing can be seen alone.
class RequirementLinesTest : public ExpeditionTasksFixture {
protected:
    RequirementLinesTest() {
        // The shovel exists at two levels with different icons, so a test can tell which one a
        // line shows. It is filled in before LoadWithTypes, which the constructor calls last.
        catalogueJson = R"({
            "_resources": [
                {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
                {"_id": "Metal", "_namePlural": "Metal", "_icon": "Sprites/Metal"},
                {"_id": "Plywood", "_namePlural": "Plywood", "_icon": "Sprites/Plywood"}],
            "_gatheringTools": [
                {"_id": "GatheringTool1", "_category": "GatheringTool", "_type": "Main", "_level": 1, "_icon": "Sprites/Axe1"}],
            "_shovelTools": [
                {"_id": "Shovel1", "_category": "Shovel", "_type": "Shovel", "_level": 1, "_icon": "Sprites/Shovel1"},
                {"_id": "Shovel2", "_category": "Shovel", "_type": "Shovel", "_level": 2, "_icon": "Sprites/Shovel2"}]
        })";
        LoadWithTypes();
    }
    // The held tools need the item settings, which are available because the constructor has
    // already loaded them. No tool is held until a test puts a level into levels.
    KindsTests::FakeHeldTools& HeldTools() {
        auto& tools = models.Add<KindsTests::FakeHeldTools>();
        tools.items = settings->Local().Items<Tundralis::ItemsSettings>();
        return tools;
    }

    // A line of the provider over the requirement, for the test's segment or event.
    template <typename Provider>
    std::unique_ptr<ITaskRequirement> Line(const Exp::IExpeditionRequirement& requirement) {
        // The two families differ in their constructors: huntress providers take one event id,
        // expedition ones an expedition and a segment id. Testing for the three-argument form
        // picks the right call at compile time, so one helper serves both.
        std::unique_ptr<Provider> provider;
        if constexpr (std::is_constructible_v<Provider, Tundralis::IModelsHolder*, SerializableGuid,
                                              const Exp::IExpeditionRequirement*>)
            provider = std::make_unique<Provider>(&models, eventId, &requirement);
        else
            provider = std::make_unique<Provider>(&models, expedition, segment, &requirement);
        // The line is refreshed once so that its completion is up to date when a test reads it.
        // The provider ends with this function, so the returned line has to work without it.
        auto line = provider->GetTaskRequirementInstance();
        line->UpdateRequirement();
        return line;
    }
    // Works for resource lines only; the cast to a reference throws for a line of another kind.
    static int Remaining(const ITaskRequirement& line) {
        return dynamic_cast<const ResourceTaskRequirement&>(line).GetCountRemaining();
    }

    const SerializableGuid eventId = Id(30);
    // Holds the requirements that the providers receive by address. As a fixture member it
    // outlives the lines and providers local to a test.
    FakeRequirements data;
};

// ---- resources ----

struct ResourceCase {
    // The first six numbers set the scene and the last three are the remaining counts expected
    // from the three lines. The values are given by position, so the order of the fields matters
    // to the table below.
    const char* name;
    int required;
    int held;
    int reservedHere;
    int reservedElsewhere;
    int inFlight;
    int applied;  // to the huntress event
    int appliedLine;
    int gatheredLine;
    int huntressGatheredLine;
};

class ResourceLinesTest : public RequirementLinesTest, public ::testing::WithParamInterface<ResourceCase> {};

// One requirement is put before all four resource lines in the same situation. They differ in what
// they subtract: the segment's cargo, held items plus that cargo, held items plus what the event
// received, or nothing.
TEST_P(ResourceLinesTest, EachLineCountsOnlyWhatItsOwnerHolds) {
    const ResourceCase& c = GetParam();
    // An amount of zero is not added, so cases without held items leave the inventory untouched.
    if (c.held > 0) inventory->Add(ItemId::Wood, c.held, "Test");
    flying->SetPending(ItemId::Wood, c.inFlight);
    auto& huntress = models.Add<FakeHuntress>();
    huntress.applied[{eventId.ToString(), ItemId::Wood}] = c.applied;
    auto& requirement = data.Add<FakeResourceRequirement>(1, ItemId::Wood, c.required);
    // The gathered line reads the cargo when it is made: reserve first.
    cargo->Reserve(expedition, segment, ItemId::Wood, c.reservedHere);
    // Same expedition but another segment; no line may count this cargo.
    cargo->Reserve(expedition, Id(99), ItemId::Wood, c.reservedElsewhere);

    // This line counts the segment's cargo alone: 5 required and 3 held still leaves 5, while 6
    // reserved for 5 stops at 0.
    EXPECT_EQ(Remaining(*Line<ExpeditionResourceAppliedRequirementProvider>(requirement)), c.appliedLine);
    // Held items count less those in flight, and the cargo is added. With 6 reserved and 2 in
    // flight, 5 - 6 - (0 - 2) = 1. With exactly 5 reserved the same sum would give 2, but the line
    // counts as met and stays at 0.
    EXPECT_EQ(Remaining(*Line<ExpeditionGatherResourceTaskRequirementProvider>(requirement)), c.gatheredLine);
    // Ignores the cargo and subtracts what the event has received: 5 - 1 - 3 = 1. With nothing
    // held and 2 in flight the result is 7, so the remaining count can exceed the required one.
    EXPECT_EQ(Remaining(*Line<HuntressScavengeGatherResourceTaskRequirementProvider>(requirement)), c.huntressGatheredLine);
    // Nothing is subtracted from the huntress's applied line.
    auto huntressApplied = Line<HuntressScavengeResourceAppliedRequirementProvider>(requirement);
    EXPECT_EQ(Remaining(*huntressApplied), c.required);
    EXPECT_EQ(huntressApplied->IsCompleted().Value(), c.required == 0);
}

// The rows pair an ordinary count with its edge cases: cargo equal to the amount against cargo
// above it, and a surplus that must stop at zero. The names become parts of test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Counts, ResourceLinesTest,
    ::testing::Values(
        // required held here elsewhere flying applied -> applied, gathered, huntress gathered
        ResourceCase{"NothingAnywhere", 5, 0, 0, 0, 0, 0, 5, 5, 5},
        ResourceCase{"HeldBeforeTheStartCounts", 5, 3, 0, 0, 0, 0, 5, 2, 2},
        ResourceCase{"OtherSegmentsCargoIsNotCounted", 5, 0, 0, 4, 0, 0, 5, 5, 5},
        ResourceCase{"ReservedExactlyIsMetForGood", 5, 0, 5, 0, 2, 0, 0, 0, 7},
        ResourceCase{"ReservedAboveIsCountedNormally", 5, 0, 6, 0, 2, 0, 0, 1, 7},
        ResourceCase{"ItemsInFlightAreNotCountedYet", 5, 5, 0, 0, 2, 0, 5, 2, 2},
        ResourceCase{"AppliedToTheEventCounts", 5, 1, 0, 0, 0, 3, 5, 4, 1},
        ResourceCase{"NeverBelowZero", 2, 9, 0, 0, 0, 9, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequirementLinesTest, AGatheredLineMadeWithExactCargoStaysMetWhenTheCargoGoes) {
    auto& requirement = data.Add<FakeResourceRequirement>(1, ItemId::Wood, 4);
    // The cargo matches the required 4 exactly when the line is made, and that decides it: the
    // line counts as met from then on, whatever happens to the cargo.
    cargo->Reserve(expedition, segment, ItemId::Wood, 4);
    auto line = Line<ExpeditionGatherResourceTaskRequirementProvider>(requirement);
    // Reserve sets the amount instead of adding to it, so 0 empties the cargo. The refresh that
    // follows must not bring the old line's 4 back, while a new line starts from the full amount.
    cargo->Reserve(expedition, segment, ItemId::Wood, 0);
    line->UpdateRequirement();
    EXPECT_EQ(Remaining(*line), 0);
    EXPECT_TRUE(line->IsCompleted().Value());
    // A line made now counts the empty cargo.
    EXPECT_EQ(Remaining(*Line<ExpeditionGatherResourceTaskRequirementProvider>(requirement)), 4);
}

TEST_F(RequirementLinesTest, TheAppliedLineTellsWhetherTheItemsAreAtHand) {
    auto& requirement = data.Add<FakeResourceRequirement>(1, ItemId::Metal, 3);
    auto line = Line<ExpeditionResourceAppliedRequirementProvider>(requirement);
    auto& applied = dynamic_cast<ExpeditionAppliedResourceTaskRequirement&>(*line);
    // Two of the three needed are not enough; the third tips the answer. The question is put to
    // the inventory each time, with no refresh of the line between.
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_FALSE(applied.HasEnoughResourcesToCompleteRequirement());
    inventory->Add(ItemId::Metal, 1, "Test");
    EXPECT_TRUE(applied.HasEnoughResourcesToCompleteRequirement());
    // Held items do not meet it; only the cargo does.
    EXPECT_FALSE(line->CheckCompletion());
}

// Ten items held against three required do not help, since this line subtracts nothing. Its owner
// has to close it through ForceComplete.
TEST_F(RequirementLinesTest, AHuntressAppliedLineIsMetOnlyWhenForced) {
    auto& requirement = data.Add<FakeResourceRequirement>(1, ItemId::Metal, 3);
    inventory->Add(ItemId::Metal, 10, "Test");
    auto line = Line<HuntressScavengeResourceAppliedRequirementProvider>(requirement);
    EXPECT_FALSE(line->IsCompleted().Value());
    line->ForceComplete();
    EXPECT_TRUE(line->IsCompleted().Value());
}

// ---- the other kinds ----

TEST_F(RequirementLinesTest, AProgressableNeverUpgradedIsAtLevelOne) {
    // No level is stored for the engine, which counts as level 1: a requirement of 1 is met at
    // once and one of 2 is not.
    auto& progressables = models.Add<FakeProgressables>();
    progressableIcons->icons[ProgressableId::SnowmobileEngine] = "Sprites/Engine";
    auto first = Line<ExpeditionProgressableUpdateTaskRequirementProvider>(
        data.Add<FakeProgressableRequirement>(1, ProgressableId::SnowmobileEngine, 1));
    auto second = Line<ExpeditionProgressableUpdateTaskRequirementProvider>(
        data.Add<FakeProgressableRequirement>(2, ProgressableId::SnowmobileEngine, 2));
    EXPECT_TRUE(first->IsCompleted().Value());
    EXPECT_FALSE(second->IsCompleted().Value());
    EXPECT_EQ(second->Description(), "lvl 2");
    EXPECT_EQ(second->Icon(), "Sprites/Engine");
    // The stored level alone does not change the line; its completion is worked out again in
    // UpdateRequirement.
    progressables.levels[ProgressableId::SnowmobileEngine] = 2;
    second->UpdateRequirement();
    EXPECT_TRUE(second->IsCompleted().Value());
}

TEST_F(RequirementLinesTest, AToolLineReadsTheToolHeldNow) {
    auto& tools = HeldTools();
    auto& requirement = data.Add<FakeToolRequirement>(1, GatheringToolType::Shovel, 2);
    // Without the tool: unmet, no icon.
    auto without = Line<ExpeditionToolLevelTaskRequirementProvider>(requirement);
    EXPECT_FALSE(without->IsCompleted().Value());
    EXPECT_EQ(without->Icon(), "");
    // A new line is made once a tool is held. It shows the icon of the level 1 shovel in hand,
    // while its text names the level 2 that is wanted.
    tools.levels[GatheringToolType::Shovel] = 1;
    auto line = Line<ExpeditionToolLevelTaskRequirementProvider>(requirement);
    EXPECT_FALSE(line->IsCompleted().Value());
    EXPECT_EQ(line->Icon(), "Sprites/Shovel1");
    EXPECT_EQ(line->Description(), "lvl 2");
    EXPECT_FALSE(line->HasSubRequirements());
    // The line looks the tool up again on refresh, so the one made at level 1 is met without being
    // replaced.
    tools.levels[GatheringToolType::Shovel] = 2;
    line->UpdateRequirement();
    EXPECT_TRUE(line->IsCompleted().Value());
}

TEST_F(RequirementLinesTest, AnUpgradableObjectLineIsMetOnlyAtTheLastLevel) {
    auto& objects = models.Add<KindsTests::FakeUpgradableObjectsModel>();
    // Level 3 is not enough by itself: only the flag for the last level counts. The requirement
    // names no level either, which is why the description is empty.
    objects.objects[UpgradableObjectId::HeaterGenerator].level = 3;
    objectIcons->icons[UpgradableObjectId::HeaterGenerator] = "Sprites/Heater";
    auto line = Line<ExpeditionUpgradableObjectTaskRequirementProvider>(
        data.Add<FakeObjectRequirement>(1, UpgradableObjectId::HeaterGenerator));
    EXPECT_FALSE(line->IsCompleted().Value());
    EXPECT_EQ(line->Description(), "");
    EXPECT_EQ(line->Icon(), "Sprites/Heater");
    objects.objects[UpgradableObjectId::HeaterGenerator].maxLevelReached = true;
    line->UpdateRequirement();
    EXPECT_TRUE(line->IsCompleted().Value());
}

TEST_F(RequirementLinesTest, AnUnknownUpgradableObjectIsLoggedByItsModelAndNeverMet) {
    auto& objects = models.Add<KindsTests::FakeUpgradableObjectsModel>();
    auto line = Line<ExpeditionUpgradableObjectTaskRequirementProvider>(
        data.Add<FakeObjectRequirement>(1, UpgradableObjectId::HeaterGenerator));
    // Making the line and refreshing it once together cause a single logged lookup, so a failed
    // lookup is not repeated on refresh. Such a line stays unmet and has no icon.
    EXPECT_EQ(objects.loggedLookups, 1);
    EXPECT_FALSE(line->IsCompleted().Value());
    EXPECT_EQ(line->Icon(), "");
}

// Whether the item is held is noted when the line is made. With none held then, the line asks only
// for possession, so one piece meets it even though the text still says level 5.
TEST_F(RequirementLinesTest, AnUpgradableItemNotHeldWhenMadeIsMetOnceHeldAtAnyLevel) {
    auto line = Line<ExpeditionUpgradableItemTaskRequirementProvider>(
        data.Add<FakeUpgradableItemRequirement>(1, ItemId::Plywood, 5, Tundralis::CrafterId::Unassigned));
    EXPECT_FALSE(line->IsCompleted().Value());
    EXPECT_EQ(line->Description(), "lvl 5");
    inventory->Add(ItemId::Plywood, 1, "Test");
    line->UpdateRequirement();
    EXPECT_TRUE(line->IsCompleted().Value());
}

TEST_F(RequirementLinesTest, AProviderMakesRowsOnlyForItsOwnLineClassAndNoneOnceDisposed) {
    auto& requirement = data.Add<FakeProgressableRequirement>(1, ProgressableId::SnowmobileEngine, 2);
    ExpeditionProgressableUpdateTaskRequirementProvider provider(&models, expedition, segment, &requirement);
    // A second provider of another kind supplies a line that the first one must reject.
    ExpeditionToolLevelTaskRequirementProvider other(&models, expedition, segment,
                                                     &data.Add<FakeToolRequirement>(2, GatheringToolType::Main, 1));
    auto line = provider.GetTaskRequirementInstance();
    auto otherLine = other.GetTaskRequirementInstance();
    // Each call makes a line of its own. The first is still alive during the comparison, so the
    // addresses cannot match by reuse.
    EXPECT_NE(provider.GetTaskRequirementInstance().get(), line.get());
    EXPECT_EQ(provider.TaskRequirementType(), std::type_index(typeid(ExpeditionProgressableUpdateTaskRequirement)));
    auto row = provider.GetTaskRequirementViewModelInstance(*line);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Description().Value(), "lvl 2");
    // A line of a foreign class gives null instead of a row, so a caller may offer a line to a
    // provider and must check the result.
    EXPECT_EQ(provider.GetTaskRequirementViewModelInstance(*otherLine), nullptr);
    // After disposal even the provider's own line gets no row, although the line itself still
    // exists.
    provider.Dispose();
    EXPECT_EQ(provider.GetTaskRequirementViewModelInstance(*line), nullptr);
}

// ---- listeners ----

class ListenersTest : public RequirementLinesTest {
protected:
    // Runs one change against a listener and returns the lines it named, in the order raised. The
    // listener gets plain pointers, so the caller has to keep the lines alive during the call.
    template <typename Listener>
    std::vector<ITaskRequirement*> Raised(std::vector<ITaskRequirement*> lines, const std::function<void()>& change) {
        Listener listener(&models, std::move(lines));
        std::vector<ITaskRequirement*> raised;
        // Declared after the listener and the result vector, so it is destroyed before both and
        // cannot write into a vector that is gone.
        Engine::Subscription subscription(listener.ShouldUpdateRequirement(),
                                          [&raised](ITaskRequirement* line) { raised.push_back(line); });
        change();
        // The same change is made once before and once after disposal. A listener that still
        // answered would name its line twice, and the comparison with a single expected entry
        // would fail.
        listener.Dispose();
        // Nothing after disposal.
        change();
        return raised;
    }
};

TEST_F(ListenersTest, TheResourceListenerNamesTheLinesOfTheChangedItemOnly) {
    auto wood = Line<ExpeditionGatherResourceTaskRequirementProvider>(data.Add<FakeResourceRequirement>(1, ItemId::Wood, 5));
    auto metal = Line<ExpeditionGatherResourceTaskRequirementProvider>(data.Add<FakeResourceRequirement>(2, ItemId::Metal, 5));
    using Lines = std::vector<ITaskRequirement*>;
    // The lines are told apart by item: Metal changes, so only the metal line is named, though
    // both are watched.
    EXPECT_EQ(Raised<ResourceRelatedRequirementsTaskListener>({wood.get(), metal.get()},
                                                               [this] { inventory->Add(ItemId::Metal, 1, "Test"); }),
              (Lines{metal.get()}));
    // Items in flight alter the count of a gathered line, so a change of the pending amount must
    // name it just as an inventory change does.
    EXPECT_EQ(Raised<ResourceRelatedRequirementsTaskListener>({wood.get(), metal.get()},
                                                               [this] { flying->SetPending(ItemId::Wood, 3); }),
              (Lines{wood.get()}));
}

// A workbench at which items are claimed, and whether that should name a line asking for the Main
// tool.
struct ToolClaimCase {
    const char* name;
    WorkshopId workshop;
    bool named;
};

class ToolListenerTest : public ListenersTest, public ::testing::WithParamInterface<ToolClaimCase> {};

TEST_P(ToolListenerTest, TheToolListenerFollowsOnlyTheWorkbenchOfTheHeldToolsType) {
    auto& tools = HeldTools();
    // A Main tool is held before the line and the listener are made, as the workbench to follow
    // depends on the type of the held tool.
    tools.levels[GatheringToolType::Main] = 1;
    auto& claims = models.Add<FakeCraftClaims>();
    auto line = Line<ExpeditionToolLevelTaskRequirementProvider>(data.Add<FakeToolRequirement>(1, GatheringToolType::Main, 2));
    // The claimed item is Wood, which has nothing to do with the tool: the workshop alone decides
    // whether the line is named.
    const auto raised = Raised<ToolLevelRequirementsTaskListener>(
        {line.get()}, [&] { claims.itemsClaimed.Raise(GetParam().workshop, ItemId::Wood, 1); });
    EXPECT_EQ(raised.size(), GetParam().named ? 1u : 0u);
}

// For a Main tool only the axe workbench counts. The shovel workbench is a real tool workbench of
// the wrong type, and None covers a claim made elsewhere.
INSTANTIATE_TEST_SUITE_P(Workbenches, ToolListenerTest,
                         ::testing::Values(ToolClaimCase{"Axe", WorkshopId::Workbench_Axe, true},
                                           ToolClaimCase{"ShovelForAMainTool", WorkshopId::Workbench_Shovel, false},
                                           ToolClaimCase{"AnyOther", WorkshopId::None, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No level is changed here. The listener only says which lines to refresh after a claim; whether
// they are met is left to the lines.
TEST_F(ListenersTest, TheProgressableListenerNamesTheLinesOfTheClaimedProgressable) {
    auto& progressables = models.Add<FakeProgressables>();
    auto bike = Line<ExpeditionProgressableUpdateTaskRequirementProvider>(
        data.Add<FakeProgressableRequirement>(1, ProgressableId::SnowmobileEngine, 2));
    auto other = Line<ExpeditionProgressableUpdateTaskRequirementProvider>(
        data.Add<FakeProgressableRequirement>(2, ProgressableId::RadioLevel, 2));
    using Lines = std::vector<ITaskRequirement*>;
    EXPECT_EQ(Raised<ProgressableUpdateRequirementsTaskListener>({bike.get(), other.get()},
                                                                  [&] { progressables.claimed.Raise(ProgressableId::SnowmobileEngine); }),
              (Lines{bike.get()}));
}

TEST_F(ListenersTest, TheObjectListenerNamesTheChangedObjectsLinesWhateverTheState) {
    auto& objects = models.Add<KindsTests::FakeUpgradableObjectsModel>();
    // Indexing the map adds a default entry, so the object is known to the model when the line
    // looks it up.
    objects.objects[UpgradableObjectId::HeaterGenerator];
    auto line = Line<ExpeditionUpgradableObjectTaskRequirementProvider>(
        data.Add<FakeObjectRequirement>(1, UpgradableObjectId::HeaterGenerator));
    using Lines = std::vector<ITaskRequirement*>;
    EXPECT_EQ(Raised<UpgradableObjectRequirementsTaskListener>(
                  {line.get()},
                  [&] {
                      // Even a state in which no upgrade has started names the line, because the
                      // listener leaves judging the state to the refresh. The second raise is for
                      // another object and must add nothing.
                      objects.stateChanged.Raise(UpgradableObjectId::HeaterGenerator,
                                                 Tundralis::UpgradableObjectState::UpgradingNotStarted);
                      objects.stateChanged.Raise(UpgradableObjectId::Generator,
                                                 Tundralis::UpgradableObjectState::UpgradingNotStarted);
                  }),
              (Lines{line.get()}));
}

}  // namespace RequirementLinesTestsLocal
