/*
 * Checks the lines that list what a hunt requires: resources, tool levels, workshop levels,
 * upgradable objects and combat stats. Small requirement classes feed fixed keys and values to the
 * line view models, which read progress from the inventory, the saved huntress data and the
 * registered models. Clicking a resource line moves items from the inventory into the saved data,
 * and a journal of inventory changes shows exactly what moved. The search tests register scene
 * objects under the ids of the requirements and record what the camera is asked to focus on.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/CrafterId.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/WorkshopId.h"
#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "items/inventory/CombatStat.h"
#include "scavenges/huntress/HuntressScavengeRequirementLines.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "tasks/expedition_tasks/IExpeditionUpgradableObjectRequirement.h"
#include "tasks/IExpeditionCrafterRequirement.h"
#include "tests/scavenges/HuntressFixture.h"

namespace HuntressTests {
namespace HuntressRequirementLinesTestsLocal {

using Tundralis::HuntressScavengeCombatStatRequirementViewModel;
using Tundralis::HuntressScavengeGatherToolLevelRequirementViewModel;
using Tundralis::HuntressScavengeProgressableObjectRequirementViewModel;
using Tundralis::HuntressScavengeResourceRequirementViewModel;
using Tundralis::HuntressScavengeUpgradableObjectRequirementViewModel;
namespace Exp = Tundralis::Gameplay::Expeditions;

// One template serves items, tool types, workshop levels and combat stats, because these differ
// only in the key type. The value is the amount or level needed.
template <typename Key>
class KeyedRequirement : public Exp::IExpeditionRequirement, public Exp::IRequirementWithValue<Key> {
public:
    KeyedRequirement(const char* id, Key key, int value) : _id(id), _key(key), _value(value) {}
    const SerializableGuid& RequirementId() const override { return _id; }
    Key RequirementKey() const override { return _key; }
    std::int32_t Value() const override { return _value; }

private:
    SerializableGuid _id;
    Key _key;
    int _value;
};

// Carries an object id but no value. The id 3 has to match the one Objects answers to and the one
// SearchSpot is registered under.
class ObjectRequirement : public Exp::IExpeditionRequirement, public Exp::IExpeditionUpgradableObjectRequirement {
public:
    const SerializableGuid& RequirementId() const override { return _id; }
    Tundralis::UpgradableObjectId UpgradableId() const override { return static_cast<Tundralis::UpgradableObjectId>(3); }

private:
    SerializableGuid _id{RequirementB};
};

// Only maxed can change. The level stays at 1, so a change in the line's text or result can come
// only from that flag.
struct ObjectData : Tundralis::IUpgradableObjectData {
    int Level() const override { return 1; }
    Tundralis::UpgradableObjectState State() const override { return {}; }
    bool IsMaxLevelReached() const override { return maxed; }
    int GetAppliedItemsCount(ItemId) const override { return 0; }
    std::string DisplayName() const override { return "Furnace"; }
    bool maxed = false;
};

struct Objects : Tundralis::ModelBase, Tundralis::IUpgradableObjectsModel {
    Tundralis::IUpgradableObjectData* GetUpgradableObject(Tundralis::UpgradableObjectId id, bool) override {
        // Answers for id 3 alone and gives null for other ids, so a line that asks for a wrong id
        // gets no data.
        return static_cast<int>(id) == 3 ? &data : nullptr;
    }
    Engine::Event<Tundralis::UpgradableObjectId, Tundralis::UpgradableObjectState>& UpgradableObjectStateChanged() override {
        return changed;
    }
    ObjectData data;
    Engine::Event<Tundralis::UpgradableObjectId, Tundralis::UpgradableObjectState> changed;
};

class HuntressLinesTest : public HuntressFixture {
protected:
    void SetUp() override {
        WriteContent();
        LoadSettings();
        MakeModel();
        // An entry reads item number, signed change and source. Handing over three wood gives
        // wood's number, then "-3", then "HuntressApplyResourceRequirements".
        changes = Engine::Subscription(inventory->ItemChanged, [this](ItemId item, int delta, const std::string& source) {
            journal.push_back(std::to_string(static_cast<int>(item)) + " " + std::to_string(delta) + " " + source);
        });
    }
    // The line is given a plain pointer, so the fixture keeps the requirement alive in wood. A
    // second call replaces it and frees the one handed to the earlier line, which must not be used
    // from then on.
    std::unique_ptr<HuntressScavengeResourceRequirementViewModel> ResourceLine(int value) {
        wood = std::make_unique<KeyedRequirement<ItemId>>(RequirementA, ItemId::Wood, value);
        return std::make_unique<HuntressScavengeResourceRequirementViewModel>(&models, SerializableGuid(EventA),
                                                                              &model->SaveableData(), wood.get());
    }
    // Goes through model at each call, so after MakeModel it returns the new model's data. A
    // reference kept from before would not follow.
    HuntressScavengeModelData& D() { return model->SaveableData(); }

    std::unique_ptr<KeyedRequirement<ItemId>> wood;
    std::vector<std::string> journal;
    // Declared after the journal, so it stops listening before the journal is destroyed.
    Engine::Subscription changes;
};

// One row of the hand-over table for a line that needs 5. The handed amount is the smaller of what
// is missing and what is held, and description and met give the line's state after the click.
struct Hand {
    const char* name;
    int applied;
    int held;
    int handed;
    const char* description;
    bool met;
};

class HuntressHandOverTest : public HuntressLinesTest, public ::testing::WithParamInterface<Hand> {};

TEST_P(HuntressHandOverTest, HandsOverWhatIsMissingAndHeld) {
    auto line = ResourceLine(5);
    D().AddAppliedResource(G(EventA), ItemId::Wood, GetParam().applied);
    inventory->Add(ItemId::Wood, GetParam().held, "test");
    // Drops the entry made by the Add above, leaving only what the click causes.
    journal.clear();
    int refreshed = 0;
    Engine::Subscription counted(line->OnForceRefreshView, [&refreshed] { ++refreshed; });
    // Holds for all three rows, even the one with nothing missing: having the item in the
    // inventory is enough here, and the amount is worked out on the click.
    EXPECT_TRUE(line->CanBeAdded());
    line->HandleActionButtonClick(nullptr);
    // What leaves the inventory must arrive in the saved data. With 2 applied and 10 held, 3 move,
    // giving 5 applied and 7 held.
    EXPECT_EQ(D().GetAppliedResourceCount(G(EventA), ItemId::Wood), GetParam().applied + GetParam().handed);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), GetParam().held - GetParam().handed);
    // When nothing is handed over the journal must stay empty, so a change of zero would also fail
    // the test.
    const std::vector<std::string> expected =
        GetParam().handed > 0 ? std::vector<std::string>{std::to_string(static_cast<int>(ItemId::Wood)) + " " +
                                                         std::to_string(-GetParam().handed) + " HuntressApplyResourceRequirements"}
                              : std::vector<std::string>{};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(line->RequirementDescription(), GetParam().description);
    EXPECT_EQ(line->IsRequirementMet(), GetParam().met);
    // The inventory's change and the line's own refresh.
    EXPECT_EQ(refreshed, GetParam().handed > 0 ? 2 : 0);
}

// Worked out for 5 needed: 2 applied and 10 held hands over 3; 2 applied and 1 held hands over 1
// and stops at 3/5; 5 applied hands over nothing, although 4 are held. The first field becomes the
// test's name.
INSTANTIATE_TEST_SUITE_P(Lines, HuntressHandOverTest,
                         ::testing::Values(Hand{"MoreThanMissing", 2, 10, 3, "5/5", true},
                                           Hand{"LessThanMissing", 2, 1, 1, "3/5", false},
                                           Hand{"AlreadyAll", 5, 4, 0, "5/5", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuntressLinesTest, AResourceLineCountsForTheCurrentEventOnly) {
    auto line = ResourceLine(4);
    EXPECT_EQ(line->RequirementDescription(), "0/4");
    // With no wood held the line can neither add nor update. IsAddable is still true, because it
    // tells resource lines from those where nothing can be handed over.
    EXPECT_FALSE(line->CanBeAdded());
    EXPECT_FALSE(line->IsUpdatable());
    EXPECT_TRUE(line->IsAddable());
    inventory->Add(ItemId::Wood, 1, "test");
    EXPECT_TRUE(line->IsUpdatable());
    // Counts what is still to be applied, not what is short: the one wood held does not lower it
    // from 4.
    EXPECT_EQ(line->NotAppliedItemsCount(), 4);
    // Once the event runs, nothing more is handed over and nothing leaves the inventory.
    generator->StartedGenerating.Raise(SerializableGuid(HuntressId));  // no huntress: ignored
    // Starting the event closes the hand-over. One wood is held and four are missing, so without
    // this call the click would move one and show 1/4.
    D().OnStartScavengeEvent(G(EventA));
    line->HandleActionButtonClick(nullptr);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 1);
    EXPECT_EQ(line->RequirementDescription(), "0/4");
}

TEST_F(HuntressLinesTest, EachLineDrawsAttentionOncePerEventAcrossSaves) {
    auto line = ResourceLine(4);
    // Asking also marks the line as played, so the same call gives true first and false right
    // after. Code that reads it twice would lose the animation.
    EXPECT_TRUE(line->IsAnimationActive());
    EXPECT_FALSE(line->IsAnimationActive());
    auto again = ResourceLine(4);
    // A new line object gets the same answer, so the mark is kept in the huntress data and not in
    // the line.
    EXPECT_FALSE(again->IsAnimationActive());
    // The same requirement under another event plays again.
    HuntressScavengeResourceRequirementViewModel other(&models, SerializableGuid(EventB), &D(), wood.get());
    EXPECT_TRUE(other.IsAnimationActive());
    // The mark must be saved before the model is disposed, since the model made next knows only
    // what was stored.
    ASSERT_TRUE(D().Save());
    model->Dispose();
    MakeModel();
    // Takes the data from the new model; the reference given to the earlier lines belonged to the
    // disposed one.
    HuntressScavengeResourceRequirementViewModel reloaded(&models, SerializableGuid(EventA), &model->SaveableData(), wood.get());
    EXPECT_FALSE(reloaded.IsAnimationActive());
}

TEST_F(HuntressLinesTest, AToolLineNamesTheToolTypeWithoutAToolItem) {
    struct Case {
        Tundralis::GatheringToolType type;
        const char* name;
    };
    // Main is the case to watch: it is shown as "Axe", while the other two appear under their own
    // type names.
    for (const Case& c : {Case{Tundralis::GatheringToolType::Flamethrower, "Flamethrower"},
                          Case{Tundralis::GatheringToolType::Main, "Axe"}, Case{Tundralis::GatheringToolType::Shovel, "Shovel"}}) {
        KeyedRequirement<Tundralis::GatheringToolType> tool(RequirementA, c.type, 3);
        HuntressScavengeGatherToolLevelRequirementViewModel line(&models, SerializableGuid(EventA), &D(), &tool);
        EXPECT_EQ(line.RequirementName(), c.name);
        EXPECT_EQ(line.RequirementDescription(), "lvl 3");
        // The test sets no tool level, so level 3 is not reached. IsAddable is false because a
        // level cannot be handed over.
        EXPECT_FALSE(line.IsRequirementMet());
        EXPECT_FALSE(line.IsAddable());
    }
}

TEST_F(HuntressLinesTest, AProgressableLineIsMetAtItsLevel) {
    KeyedRequirement<Tundralis::ProgressableId> level(RequirementA, static_cast<Tundralis::ProgressableId>(22), 2);
    HuntressScavengeProgressableObjectRequirementViewModel line(&models, SerializableGuid(EventA), &D(), &level);
    EXPECT_EQ(line.RequirementDescription(), "lvl 2");
    EXPECT_FALSE(line.IsRequirementMet());
    // The same line object is asked again after the change, so it must read the level on each
    // query. Reaching exactly 2 is enough.
    progressables.levels[22] = 2;
    EXPECT_TRUE(line.IsRequirementMet());
}

TEST_F(HuntressLinesTest, AnUpgradableObjectLineCountsItsLastLevel) {
    Objects objects;
    // Added before the line is built, so that the line can find the upgradable objects through the
    // holder.
    models.Add(objects);
    ObjectRequirement requirement;
    HuntressScavengeUpgradableObjectRequirementViewModel line(&models, SerializableGuid(EventA), &D(), &requirement);
    EXPECT_EQ(line.RequirementName(), "Furnace");
    // The count follows the maximum-level flag and not the level: Level() is 1 throughout, yet the
    // text goes from 0/1 to 1/1 only when maxed is set.
    EXPECT_EQ(line.RequirementDescription(), "0/1");
    objects.data.maxed = true;
    EXPECT_EQ(line.RequirementDescription(), "1/1");
    EXPECT_TRUE(line.IsRequirementMet());
}

// A combat stat raised at the mechanic.
class StatRequirement : public KeyedRequirement<Tundralis::CombatStat>, public Exp::IExpeditionCrafterRequirement {
public:
    StatRequirement() : KeyedRequirement(RequirementA, Tundralis::CombatStat::WeaponPower, 10) {}
    // The search for a combat stat goes by this crafter id, under which the spot is registered in
    // the search fixture.
    Tundralis::CrafterId GetCrafterId() const override { return Tundralis::CrafterId::MechanicCraft; }
};

// The crafter, the axe's workbench and the upgradable object the searches look up.
class SearchSpot : public Engine::Component,
                   public Tundralis::IMultiCrafter,
                   public Tundralis::IWorkshopAvailability,
                   public Tundralis::IUpgradableObject {
public:
    ENGINE_CLASS(SearchSpot, Component)
    const Tundralis::IObjectLockableByTask* LockableObject() const override { return nullptr; }
    void SetProductionAvailability(bool) override {}
    // The same id that ObjectRequirement asks for, which links the furnace line to this spot.
    Tundralis::UpgradableObjectId Id() const override { return static_cast<Tundralis::UpgradableObjectId>(3); }
};

// The camera's focus requests.
struct FocusLog : Tundralis::Gameplay::IGameplayCameraFocus {
    void FocusObject(const std::vector<Tundralis::Gameplay::ICameraFocusable*>& objects, bool, bool) override {
        // Appends instead of replacing, so a search that asked for focus twice would leave two
        // entries and fail the comparison.
        focused.insert(focused.end(), objects.begin(), objects.end());
    }
    std::vector<Tundralis::Gameplay::ICameraFocusable*> focused;
};

class HuntressSearchTest : public HuntressLinesTest {
protected:
    HuntressSearchTest() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {}
    // The remote config is shared by the whole process and the test writes to it. Restoring it in
    // the destructor also works when an assertion ends the test early.
    ~HuntressSearchTest() override { Brask::PellumoConfig::remoteConfig() = _savedConfig; }

    void SetUp() override {
        HuntressLinesTest::SetUp();
        // Only the camera is filled in; the other collaborators keep their defaults.
        Tundralis::ItemSourceModel::Collaborators collaborators;
        collaborators.camera = &camera;
        source = std::make_unique<Tundralis::ItemSourceModel>(collaborators);
        models.Add(*source);
        models.Add(objects);
        spot = Engine::GameObject::Create("Spot")->AddComponent<SearchSpot>();
        // A separate object for the progressable workshop, so its search result can be told apart
        // from the three that lead to the spot.
        station = Engine::GameObject::Create("Station")->AddComponent<TestWorkshop>();
        // The spot has several interface bases, each of which may sit at its own address. The
        // casts pick the base that matches the registry entry, and the same object can then be
        // found under three interfaces.
        Tundralis::SceneObjectsRegistry::Include<Tundralis::IMultiCrafter>(
            static_cast<int>(Tundralis::CrafterId::MechanicCraft), static_cast<Tundralis::IMultiCrafter*>(spot));
        Tundralis::SceneObjectsRegistry::Include<Tundralis::IWorkshopAvailability>(
            static_cast<int>(Tundralis::WorkshopId::Workbench_Axe), static_cast<Tundralis::IWorkshopAvailability*>(spot));
        Tundralis::SceneObjectsRegistry::Include<Tundralis::IUpgradableObject>(3, static_cast<Tundralis::IUpgradableObject*>(spot));
        // Uses id 22, the key of the level requirement below.
        Tundralis::SceneObjectsRegistry::Include<Tundralis::IProgressableWorkshop>(
            22, static_cast<Tundralis::IProgressableWorkshop*>(station));
    }

    // Declared before source, which is given its address, so the log is still alive when the
    // source is destroyed.
    FocusLog camera;
    std::unique_ptr<Tundralis::ItemSourceModel> source;
    Objects objects;
    SearchSpot* spot = nullptr;
    TestWorkshop* station = nullptr;
    StatRequirement stat;
    KeyedRequirement<Tundralis::GatheringToolType> axe{RequirementA, Tundralis::GatheringToolType::Main, 2};
    KeyedRequirement<Tundralis::ProgressableId> level{RequirementA, static_cast<Tundralis::ProgressableId>(22), 2};
    ObjectRequirement furnace;

private:
    Brask::RemoteGameConfig _savedConfig;
};

// Each line's search turns the camera to its object; with the remote switch
// off only the combat stat's crafter is still shown.
TEST_F(HuntressSearchTest, EachLineShowsItsObjectAndOnlyTheCrafterIgnoresTheSwitch) {
    using Line = std::unique_ptr<Tundralis::Gameplay::IExpeditionRequirementItemViewModel>;
    // Holds a factory and not a finished line, because each round disposes its line and the next
    // one needs a new one.
    struct Search {
        const char* name;
        std::function<Line()> make;
        Tundralis::Gameplay::ICameraFocusable* shown;
        bool shownWithSwitchOff;
    };
    const SerializableGuid event(EventA);
    const Search searches[] = {
        {"CombatStat",
         [&] { return std::make_unique<HuntressScavengeCombatStatRequirementViewModel>(&models, event, &D(), &stat); },
         spot, true},
        {"GatherTool",
         [&] { return std::make_unique<HuntressScavengeGatherToolLevelRequirementViewModel>(&models, event, &D(), &axe); },
         spot, false},
        {"Progressable",
         [&] { return std::make_unique<HuntressScavengeProgressableObjectRequirementViewModel>(&models, event, &D(), &level); },
         station, false},
        {"UpgradableObject",
         [&] { return std::make_unique<HuntressScavengeUpgradableObjectRequirementViewModel>(&models, event, &D(), &furnace); },
         spot, false},
    };
    for (const Search& search : searches) {
        // Four searches with the switch on and then off give eight rounds; the trace below names
        // the round that failed.
        for (const int goToObjectOnFix : {1, 0}) {
            SCOPED_TRACE(std::string(search.name) + (goToObjectOnFix == 1 ? " on" : " off"));
            Brask::PellumoConfig::remoteConfig().goToObjectOnFix = goToObjectOnFix;
            camera.focused.clear();
            Line line = search.make();
            line->HandleSearchButtonClick();
            // With the switch off, the tool line gives false or false, so no focus is expected,
            // while the combat stat line gives false or true and still shows the spot.
            const bool shown = goToObjectOnFix == 1 || search.shownWithSwitchOff;
            // Compares the whole list, so a wrong object, a missing one and an extra one all fail.
            EXPECT_EQ(camera.focused,
                      shown ? std::vector<Tundralis::Gameplay::ICameraFocusable*>{search.shown}
                            : std::vector<Tundralis::Gameplay::ICameraFocusable*>{});
            // A disposed line shows nothing.
            camera.focused.clear();
            line->Dispose();
            line->HandleSearchButtonClick();
            EXPECT_TRUE(camera.focused.empty());
        }
    }
}

}  // namespace HuntressRequirementLinesTestsLocal
}  // namespace HuntressTests
