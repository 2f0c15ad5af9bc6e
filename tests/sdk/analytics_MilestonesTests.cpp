/*
 * Drives an AnalyticsModel with hand-raised milestone and claim events and compares the text that
 * reaches a recording sink. Small fakes act as the event sources: a test raises their public
 * events, the model answers by asking the same fakes and an inventory with three worn items, and
 * the lines collect in the sink. The fixture turns batching off, so a record can be checked
 * straight after the raise that caused it. Call Build first, register the tool levels if the
 * records need them, and raise events last.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/PellumoConfig.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "sdk/analytics/AnalyticsModel.h"
#include "sdk/analytics/IDailyMissionsEvents.h"
#include "sdk/analytics/IExpeditionMilestones.h"
#include "sdk/analytics/IGatheringToolLevels.h"
#include "sdk/analytics/IScavengeMilestones.h"
#include "sdk/analytics/IScavengePassEvents.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/items/EquipmentTestSupport.h"
#include "tests/sdk/analytics_RecordingSink.h"

namespace MilestonesTestsLocal {

using AnalyticsTests::RecordingSink;
using Tundralis::AnalyticsModel;
using Tundralis::ItemId;
using Strings = std::vector<std::string>;

// Named equipment of each listed slot kind, and a bike skin.
constexpr const char* kEquipment = R"({
    "_resources": [{"_id": "Wood"}, {"_id": "Metal"}],
    "_guns": [{"_id": "Handgun_block", "_nameSingular": "Block", "_category": "Equipment", "_equipmentSlot": "Gun",
               "_startingLevel": 1, "_startingWeaponPower": 10}],
    "_outfits": [{"_id": "SkierOutfit", "_nameSingular": "Skier", "_category": "Equipment",
                  "_equipmentType": "Outfit", "_equipmentSlot": "Outfit"}],
    "_snowbikeSkinSettingsList": [{"_id": "SnowbikeSkin_Speeder", "_nameSingular": "Speeder",
                                   "_category": "Equipment", "_equipmentSlot": "SnowbikeSkin"}]
})";

// The two levels differ on purpose: mixing them up would change the expected text. Milestone
// records show 4, the main tool, as their ToolLevel, while player_state prints both.
class ToolLevels final : public Tundralis::Gameplay::IGatheringToolLevels {
public:
    int MainToolLevel() const override { return 4; }
    int ShovelToolLevel() const override { return 2; }
};

// One object plays two roles: the source of the milestone events and the activity the model asks
// about the current run. Build passes it as the activity in both modes, but as the milestone
// source only when sources are wanted.
class Expeditions final : public Tundralis::Gameplay::Expeditions::IExpeditionMilestones,
                          public Tundralis::Gameplay::Expeditions::IExpeditionActivity {
public:
    MilestoneEvent& ExpeditionStartedEvent() override { return started; }
    MilestoneEvent& ExpeditionLoadedEvent() override { return loaded; }
    MilestoneEvent& ExpeditionFailedEvent() override { return failed; }
    MilestoneEvent& ExpeditionCompletedEvent() override { return completed; }
    MilestoneEvent& ExpeditionEndedEvent() override { return ended; }
    bool IsExpeditionActive() const override { return active; }
    std::vector<std::pair<ItemId, int>> CollectedItemsOfExpedition() const override { return collected; }
    std::int32_t CurrentExpeditionDeaths() const override { return deaths; }

    // The accessors hand out references to these, so the handlers subscribed by the model are the
    // ones a test reaches by raising them directly.
    MilestoneEvent started, loaded, failed, completed, ended;
    // Raising an event does not change this flag. A test sets it by hand, so it can raise the same
    // event during a run and after it.
    bool active = false;
    std::vector<std::pair<ItemId, int>> collected;
    int deaths = 0;
};

class Scavenges final : public Tundralis::IScavengeMilestones {
public:
    Engine::Event<Tundralis::Scavenge*>& ScavengeLoadedEvent() override { return loaded; }
    Engine::Event<Tundralis::Scavenge*>& ScavengeExited() override { return exited; }
    // The argument is ignored, which lets a test pass a pointer to something that is not a real
    // Scavenge.
    std::string ScavengeZoneName(const Tundralis::Scavenge&) const override { return "E2_Scav_Park_Park_2"; }
    bool IsScavengeActive() const override { return active; }
    std::vector<std::pair<ItemId, int>> CollectedItemsOfActiveScavenge() const override { return collected; }

    Engine::Event<Tundralis::Scavenge*> loaded, exited;
    bool active = false;
    std::vector<std::pair<ItemId, int>> collected;
};

class Missions final : public Tundralis::IDailyMissionsEvents {
public:
    Engine::Event<const std::string&, const std::string&, int>& MissionClaimed() override { return claimed; }
    Engine::Event<const std::string&, const std::string&, int> claimed;
};

class ScavengePass final : public Tundralis::IScavengePassEvents {
public:
    Engine::Event<ItemId>& RewardClaimed() override { return claimed; }
    Engine::Event<ItemId> claimed;
};

// The model over an inventory with real equipment (a worn gun, outfit and
// bike skin) in E3, every record sent as it is queued.
class AnalyticsMilestonesTest : public ItemsTests::EquipmentFixture {
protected:
    AnalyticsMilestonesTest() : _saved(Brask::PellumoConfig::remoteConfig()) {
        // The configuration is shared by the whole process. The copy in _saved was taken in the
        // initialiser list, before this write, and the destructor puts it back.
        Brask::PellumoConfig::remoteConfig().analyticsBatchEnabled = 0;
        // A catalogue of its own: the fixture's already read the first table.
        SettingsTests::WriteSettingsContent(host, {{"MilestoneItems", "Tundralis.ItemsSettings", kEquipment}});
        _itemsHandle = _catalogue.LoadAsset<Tundralis::ItemsSettings>("MilestoneItems");
        items = _itemsHandle.ResultAs<Tundralis::ItemsSettings>();
        // An EXPECT, because gtest's ASSERT macros return from the function and so cannot be used
        // in a constructor.
        EXPECT_NE(items, nullptr);
        inventory = std::make_unique<Tundralis::InventoryModel>(
            items, [] { return nullptr; }, Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
        auto& equipment = *dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
        // The three items belong to different slots, so none pushes another out, and the count of
        // three equipped items below confirms it.
        equipment.CreateNewEquipment("Shop", ItemId::Handgun_block, true);
        equipment.CreateNewEquipment("Shop", ItemId::SkierOutfit, true);
        equipment.CreateNewEquipment("Shop", ItemId::SnowbikeSkin_Speeder, true);
        // Read from the equipment rather than written as a number, since the JSON above sets no
        // sniper level. The expected player_state text is built from it.
        sniperLevel = equipment.GetCombatStatValue(Tundralis::CombatStat::SniperLevel);
        EXPECT_EQ(equipment.GetAllEquippedItems().size(), 3u);
        scenes.SetCurrentScene(Tundralis::Scene::E3_TheBase);
    }
    ~AnalyticsMilestonesTest() override {
        // The model goes first because it was given a raw pointer to the inventory. The inventory
        // must then be dropped by hand: _catalogue and _itemsHandle are declared after it, so the
        // automatic order would destroy them while the inventory still pointed at their settings.
        model.reset();
        inventory.reset();  // before its catalogue
        Brask::PellumoConfig::remoteConfig() = _saved;
    }

    // Hands the model raw pointers to fixture members, so the fixture must outlive it. With
    // withSources false the four event sources are not set, and only the sink, inventory, scenes
    // and expedition activity are supplied.
    AnalyticsModel& Build(bool withSources = true) {
        AnalyticsModel::Collaborators c;
        c.sink = &sink;
        c.inventory = inventory.get();
        c.scenes = &scenes;
        c.expeditions = &expeditions;
        if (withSources) {
            c.expeditionMilestones = &expeditions;
            c.scavenges = &scavenges;
            c.dailyMissions = &missions;
            c.scavengePass = &pass;
        }
        model = std::make_unique<AnalyticsModel>(c);
        sink.sent.clear();  // the equipment made above is no part of the tests
        return *model;
    }
    Strings Names() const {
        Strings names;
        // Cuts each line at its first space, so "expedition_fail {...}" becomes "expedition_fail".
        // A line with no space would be kept whole, because find then returns npos.
        for (const std::string& line : sink.sent) names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
    // The model only hands the scavenge back to its source, which names it.
    Tundralis::Scavenge* SomeScavenge() { return reinterpret_cast<Tundralis::Scavenge*>(&_scavengeStandIn); }

    Brask::RemoteGameConfig _saved;
    RecordingSink sink;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    Tundralis::ScenesModel scenes{nullptr};
    ToolLevels tools;
    Expeditions expeditions;
    Scavenges scavenges;
    Missions missions;
    ScavengePass pass;
    int sniperLevel = 0;
    // Declared after the fakes and the sink it points to, so it is destroyed before them even
    // without the explicit reset.
    std::unique_ptr<AnalyticsModel> model;

private:
    Engine::AssetCatalogue _catalogue{host.GetRuntime()};
    Engine::AssetHandle _itemsHandle;
    // Plain aligned bytes in which no Scavenge is ever constructed. Their address serves as a
    // non-null pointer to pass along; reading a Scavenge through it would be undefined behaviour.
    alignas(std::max_align_t) unsigned char _scavengeStandIn[64] = {};
};

// Holds key and value together, because every record that lists weapons uses the same key. The
// level 1 is the gun's _startingLevel.
constexpr const char* kWeapons = R"("EquippedWeapons":[{"Name":"Block","UpgradeLevel":1}])";
// Holds the value alone, because the key varies: player_state and expedition_started write
// "EquippedGear", while expedition_complete and expedition_ended write "EquippedGears".
constexpr const char* kGear = R"([{"Name":"Skier","UpgradeLevel":1}])";

// Sends the state events twice, before and after the tool levels are registered. The first round
// leaves out player_state yet still sends the other two; regaining focus then sends all three,
// with player_state in front.
TEST_F(AnalyticsMilestonesTest, ThePlayerStateWaitsForTheGatheringModelThenReportsLevelsStatsAndEquipment) {
    Build();
    model->SendInitialEvents(true);
    EXPECT_EQ(Names(), (Strings{"resource_state", "equipment_state"})) << "no tool levels yet: no player state";

    sink.sent.clear();
    model->RegisterCharacterGatheringModel(&tools);
    model->OnApplicationFocus(true);
    ASSERT_EQ(Names(), (Strings{"player_state", "resource_state", "equipment_state"}));
    // CombatPower 10 is the gun's _startingWeaponPower, the only power given in the JSON. The bike
    // skin is written as its item number, 1052, whereas weapons and gear appear under their
    // singular names.
    EXPECT_EQ(sink.sent[0], std::string(R"(player_state {"CombatPower":10,"SniperLevel":)") +
                                std::to_string(sniperLevel) + R"(,"MainToolLevel":4,"ShovelToolLevel":2,)" + kWeapons +
                                R"(,"EquippedGear":)" + kGear + R"(,"BikeSkin":1052,"Amount":1})");
}

// Follows one run from start to end and then raises the end once more with the run inactive. The
// checks go by position in the sink, so an added or reordered record shifts the indexes below.
TEST_F(AnalyticsMilestonesTest, ExpeditionMilestonesNameTheZoneByNameAndIdAndCarryTheirMembers) {
    Build();
    model->RegisterCharacterGatheringModel(&tools);
    // Given in upper case but expected in lower case within the zone text, so the test also pins
    // how a GUID is printed.
    const SerializableGuid expedition("0F8FAD5B-D9CB-469F-A165-70867728950E");
    const SerializableGuid segment("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    const std::string zone = R"("ZoneName":"Frozen Lake id: 0f8fad5b-d9cb-469f-a165-70867728950e")";
    const std::string segmentText = R"("Segment":"7c9e6679-7425-40de-944b-e07fc1f90ae7")";
    const std::string levels = R"("ToolLevel":4,"CombatPower":10,)";

    expeditions.started.Raise(expedition, segment, "Frozen Lake");
    expeditions.active = true;
    expeditions.loaded.Raise(expedition, segment, "Frozen Lake");
    expeditions.collected = {{ItemId::Metal, 7}, {ItemId::Wood, 3}};
    expeditions.deaths = 2;
    expeditions.completed.Raise(expedition, segment, "Frozen Lake");
    expeditions.failed.Raise(expedition, segment, "Frozen Lake");
    expeditions.ended.Raise(expedition, segment, "Frozen Lake");
    // Only the flag is lowered; the fake still returns the seven Metal, three Wood and two deaths.
    // The empty list and zero in the last record therefore come from the model checking the flag,
    // not from cleared data.
    expeditions.active = false;
    expeditions.ended.Raise(expedition, segment, "Frozen Lake");

    // Six raises give eight records, because each ended event sends a resource_state just before
    // its own record. That puts the two expedition_ended lines at indexes 5 and 7.
    ASSERT_EQ(Names(), (Strings{"expedition_started", "expedition_loaded", "expedition_complete", "expedition_fail",
                                "resource_state", "expedition_ended", "resource_state", "expedition_ended"}));
    EXPECT_EQ(sink.sent[0], "expedition_started {" + zone + "," + segmentText + "," + levels + kWeapons +
                                R"(,"EquippedGear":)" + kGear + "}");
    EXPECT_EQ(sink.sent[1], "expedition_loaded {" + zone + "," + segmentText + "}");
    // Shared by the complete and ended records of an active run. They carry no segment, and the
    // items keep the order in which the fake returned them.
    const std::string whileActive = "{" + zone + "," + levels + kWeapons + R"(,"EquippedGears":)" + kGear +
                                    R"(,"CollectedResources":[{"Key":"Metal","Amount":7},{"Key":"Wood","Amount":3}],)"
                                    R"("Deaths":2})";
    EXPECT_EQ(sink.sent[2], "expedition_complete " + whileActive);
    // A failure carries just the zone and segment, although the run is active and items and deaths
    // are available.
    EXPECT_EQ(sink.sent[3], "expedition_fail {" + zone + "," + segmentText + "}");
    EXPECT_EQ(sink.sent[5], "expedition_ended " + whileActive);
    EXPECT_EQ(sink.sent[7], "expedition_ended {" + zone + "," + levels + kWeapons + R"(,"EquippedGears":)" + kGear +
                                R"(,"CollectedResources":[],"Deaths":0})")
        << "after the run: nothing collected, no deaths";
}

// A scavenge record has the zone, tool level, combat power and weapons, but no gear, segment or
// collected items.
TEST_F(AnalyticsMilestonesTest, ScavengeMilestonesListTheWeaponsAndANullScavengeSendsNothing) {
    Build();
    model->RegisterCharacterGatheringModel(&tools);
    scavenges.loaded.Raise(SomeScavenge());
    // Placed between two valid raises: comparing the whole list shows both that null adds no line
    // and that the next exit is still reported.
    scavenges.exited.Raise(nullptr);
    scavenges.exited.Raise(SomeScavenge());
    const std::string body = R"({"ZoneName":"E2_Scav_Park_Park_2","ToolLevel":4,"CombatPower":10,)" +
                             std::string(kWeapons) + "}";
    EXPECT_EQ(sink.sent, (Strings{"scavenge_started " + body, "scavenge_ended " + body}));
}

// The sources are connected here but no tool levels are registered. Even expedition_loaded, whose
// text contains no tool level, is held back, while mission and pass claims go out.
TEST_F(AnalyticsMilestonesTest, MilestonesNeedTheToolLevelsWhileClaimsDoNot) {
    Build();
    expeditions.started.Raise(SerializableGuid::Empty(), SerializableGuid::Empty(), "Frozen Lake");
    expeditions.loaded.Raise(SerializableGuid::Empty(), SerializableGuid::Empty(), "Frozen Lake");
    scavenges.loaded.Raise(SomeScavenge());
    EXPECT_TRUE(sink.sent.empty()) << "no gathering model registered";

    missions.claimed.Raise("Gather wood", "Gathering", 15);
    // The claim is reported by item number, the same 1052 that player_state gives for this skin.
    pass.claimed.Raise(ItemId::SnowbikeSkin_Speeder);
    EXPECT_EQ(sink.sent, (Strings{R"(mission_completed {"Name":"Gather wood","Type":"Gathering","TokensAmount":15})",
                                  R"(bike_skin_claimed {"BikeSkin":1052})"}));
}

// First raises events on sources the model was never given, then checks that disposal is final for
// the gathering model.
TEST_F(AnalyticsMilestonesTest, WithoutTheSourcesNothingIsFollowedAndDisposeLetsGoOfTheGatheringModel) {
    Build(false);
    model->RegisterCharacterGatheringModel(&tools);
    expeditions.started.Raise(SerializableGuid::Empty(), SerializableGuid::Empty(), "Frozen Lake");
    scavenges.loaded.Raise(SomeScavenge());
    missions.claimed.Raise("Gather wood", "Gathering", 15);
    pass.claimed.Raise(ItemId::SnowbikeSkin_Speeder);
    EXPECT_TRUE(sink.sent.empty());

    model->Dispose();
    // Registering again after Dispose has no effect: the quit that follows still sends resource
    // and equipment state but no player_state. The sink was empty before Dispose, so both names
    // come from these last calls.
    model->RegisterCharacterGatheringModel(&tools);
    model->OnApplicationQuit();
    EXPECT_EQ(Names(), (Strings{"resource_state", "equipment_state"})) << "no player state after dispose";
}

}  // namespace MilestonesTestsLocal
