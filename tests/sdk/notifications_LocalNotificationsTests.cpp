/*
 * Checks how LocalNotificationsModel turns running timers into scheduled platform notifications.
 * Small fakes hold plain lists of timers, and the fixture passes pointers to them, so a test fills
 * the lists, builds the model, calls SetupNotifications and reads the result from the static
 * LocalNotifications. Settings must be in place before the model is built, because it takes the
 * minimum time at construction, while the fakes may change between two setups. The static schedule
 * is reset around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crafting/ICraftTimers.h"
#include "crafting/IIdleLootTimers.h"
#include "items/IGatheringToolLevels.h"
#include "items/IRenewableItems.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/services/LocalNotifications.h"
#include "sdk/core/SdkTypes.h"
#include "sdk/notifications/IProgressableTimers.h"
#include "sdk/notifications/IUpgradableObjectTimers.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "sdk/notifications/LocalNotificationsModel.h"
#include "sdk/notifications/LocalNotificationsSettings.h"
#include "spine/time/TimeModel.h"
#include "tests/sdk/SdkModelsTestSupport.h"
#include "tests/spine/settings_TestContent.h"

namespace LocalNotificationsTestsLocal {

using Engine::LocalNotifications;
using Tundralis::CraftingItemRecord;
using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::LocalNotificationMessageSettings;
using Tundralis::LocalNotificationsModel;
using Tundralis::WorkshopId;
using MessageType = Tundralis::LocalNotificationMessageSettings::Type;

// Ordinary workshops. Their ids must stay different from Workbench_Axe and Workbench_Shovel, or
// their crafts would be taken for tool upgrades.
constexpr WorkshopId kCampfire = static_cast<WorkshopId>(3);
constexpr WorkshopId kSewing = static_cast<WorkshopId>(4);
constexpr ItemId kAxeLevel3 = ItemId::GatheringTool3;
constexpr ItemId kShovelLevel2 = ItemId::Shovel2;
constexpr ItemId kRope = ItemId::Rope;
constexpr Tundralis::UpgradableObjectId kGate = static_cast<Tundralis::UpgradableObjectId>(5);
constexpr Tundralis::UpgradableObjectId kTower = static_cast<Tundralis::UpgradableObjectId>(6);

class Crafts : public Tundralis::ICraftTimers {
public:
    std::vector<std::pair<WorkshopId, CraftingItemRecord>> GetAllCraftingItemRecords() const override { return records; }
    std::optional<CraftingItemRecord> GetCraftingItemRecord(WorkshopId workshop) const override {
        // The first record wins if a workshop is listed twice, and an idle workshop gives no
        // value.
        for (const auto& [id, record] : records)
            if (id == workshop) return record;
        return std::nullopt;
    }
    std::vector<std::pair<WorkshopId, CraftingItemRecord>> records;
};

// One object stands behind two of the model's pointers, so the timer list and the names that go
// with it cannot drift apart.
class Objects : public Tundralis::IUpgradableObjectTimers, public Tundralis::IUpgradableObjectsSettings {
public:
    std::vector<Tundralis::UpgradableObjectTimer> AllUpgradableObjects() const override { return objects; }
    Tundralis::UpgradableObjectState GetUpgradableObjectState(Tundralis::UpgradableObjectId id) const override {
        for (const auto& object : objects)
            if (object.Id == id) return object.State;
        // An id that is not listed reads as never started, not as an error.
        return Tundralis::UpgradableObjectState::UpgradingNotStarted;
    }
    std::string Name(Tundralis::UpgradableObjectId id) const override { return id == kGate ? "Gate" : "Tower"; }
    std::string Icon(Tundralis::UpgradableObjectId) const override { return "Sprites/Object"; }
    std::vector<Tundralis::UpgradableObjectTimer> objects;
};

class Renewables : public Tundralis::IRenewableItems {
public:
    // Fuel is the one item that can be full here, and it is full by default, so a test gets a fuel
    // notification after it clears this flag and sets a time.
    bool IsMaxed(ItemId item) const override { return item == ItemId::Fuel && maxed; }
    float GetTimeToFull(ItemId) const override { return timeToFull; }
    bool maxed = true;
    // Seconds left, not a finish time as in the other fakes.
    float timeToFull = 0.0f;
};

class ToolLevels : public Tundralis::IGatheringToolLevels {
public:
    // Supplies the 3 and the 2 that the tests expect in "Axe level 3" and "Shovel level 2"; other
    // items have no tool level.
    std::optional<int> GetGatheringToolLevel(ItemId item) const override {
        if (item == kAxeLevel3) return 3;
        if (item == kShovelLevel2) return 2;
        return std::nullopt;
    }
};

class Progressables : public Tundralis::IProgressableTimers {
public:
    std::vector<Tundralis::ProgressableUpgradeTimer> UpgradingProgressables() const override { return upgrades; }
    std::vector<Tundralis::ProgressableUpgradeTimer> upgrades;
};

class IdleLoot : public Tundralis::IIdleLootTimers {
public:
    std::vector<Tundralis::IdleLootGeneratorTimer> GeneratorGroupTimers() const override { return groups; }
    std::vector<Tundralis::IdleLootGeneratorTimer> groups;
};

LocalNotificationMessageSettings Message(MessageType type, std::string title, std::string text) {
    LocalNotificationMessageSettings message;
    message.Set(type, std::move(title), std::move(text));
    return message;
}

class LocalNotificationsTest : public SdkTests::SdkModelsTest {
protected:
    LocalNotificationsTest() {
        LocalNotifications::Reset();
        // The item types must be registered before LoadItems below, which loads the asset by its
        // type name.
        Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
        // One minute: the timers of 240 s and more used below clear it, so a test about something
        // else does not trip over it.
        settings.SetMinSeconds(60);
        // The placeholders differ by kind: {0} is a name for crafts, objects, progressables and
        // loot but a level for the two tools, and a progressable also gets its level as {1}. The
        // fuel message takes none.
        settings.SetMessages({
            Message(MessageType::ItemCrafting, "{0} ready", "Your {0} are done"),
            Message(MessageType::ObjectUpgrade, "{0} upgraded", "Come confirm the {0}"),
            Message(MessageType::GatheringToolUpgrade, "Axe level {0}", "The axe is sharper"),
            Message(MessageType::ShovelToolUpgrade, "Shovel level {0}", "The shovel is stronger"),
            Message(MessageType::EnergyRegenerated, "Fuel is full", "Time to ride"),
            Message(MessageType::ProgressableUpgrade, "{0} reached level {1}", "Upgrade {0} done"),
            Message(MessageType::IdleLootCompleted, "{0} came back", "Collect the loot"),
        });
        AddItem(ItemId::Money, ItemCategory::Resource, "Coin pile", "Coin piles");
        AddItem(kRope, ItemCategory::Resource, "Rope", "Ropes");
        AddItem(kAxeLevel3, ItemCategory::GatheringTool, "Axe", "Axes");
        AddItem(kShovelLevel2, ItemCategory::Shovel, "Shovel", "Shovels");
        // Comes after the last AddItem, since the whole list is written and loaded in one go.
        items = LoadItems();
        // The model reads through these pointers at each setup, so records added after it was
        // built are seen by the next SetupNotifications.
        timers.craft = &crafts;
        timers.upgradableObjects = &objects;
        timers.upgradableObjectsSettings = &objects;
        timers.renewableItems = &renewables;
        timers.items = items;
        timers.toolLevels = &toolLevels;
        timers.progressables = &progressables;
        timers.idleLoot = &idleLoot;
    }
    ~LocalNotificationsTest() override { LocalNotifications::Reset(); }

    // Pastes the names straight into JSON text, so they must not contain quotes or backslashes.
    void AddItem(ItemId id, ItemCategory category, const char* singular, const char* plural) {
        _itemFields.push_back(std::string(R"({"_id": )") + std::to_string(static_cast<int>(id)) + R"(, "_category": )" +
                              std::to_string(static_cast<int>(category)) + R"(, "_nameSingular": ")" + singular +
                              R"(", "_namePlural": ")" + plural + R"("})");
    }

    // Joins the entries with commas, none before the first, writes them as one asset and loads it.
    // All items go under "_resources", tools too, and it is the category field that tells them
    // apart.
    const Tundralis::ItemsSettings* LoadItems() {
        std::string list;
        for (const std::string& entry : _itemFields) list += (list.empty() ? "" : ",") + entry;
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings", R"({"_resources": [)" + list + "]}"}});
        // Kept in a member because the returned pointer refers to the loaded asset and has to stay
        // usable after this method ends.
        _handle = catalogue.LoadAsset<Tundralis::ItemsSettings>("Items");
        return _handle.ResultAs<Tundralis::ItemsSettings>();
    }

    // Call it after the settings are final: a later change of the minimum does not reach a model
    // that already exists.
    LocalNotificationsModel Model() { return LocalNotificationsModel(settings, time, timers); }

    // Timers store absolute finish times, so In(600) is a finish ten minutes after the test's
    // present and In(-10) lies in the past.
    static std::int64_t In(std::int64_t seconds) { return kNow + seconds; }

    // Titles come in the order of scheduling, which is how the tests see the order of the kinds.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& scheduled : LocalNotifications::ScheduledNotifications())
            titles.push_back(scheduled.notification.title);
        return titles;
    }

    Tundralis::LocalNotificationsSettings settings;
    Tundralis::TimeModel time;
    Crafts crafts;
    Objects objects;
    Renewables renewables;
    ToolLevels toolLevels;
    Progressables progressables;
    IdleLoot idleLoot;
    const Tundralis::ItemsSettings* items = nullptr;
    LocalNotificationsModel::Timers timers;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};

private:
    std::vector<std::string> _itemFields;
    // Declared after the catalogue and so destroyed before it, which lets the handle go while its
    // catalogue still exists.
    Engine::AssetHandle _handle;
};

TEST_F(LocalNotificationsTest, EveryRunningTimerGetsOneNotificationInKindOrder) {
    ASSERT_NE(items, nullptr);
    // A record holds the item, the count, the finish time and a flag that is true once the craft
    // is done. The finish times are chosen out of step with the expected order.
    crafts.records = {{kCampfire, {kRope, 1, In(600), false}},
                      {WorkshopId(LocalNotificationsModel::Workbench_Axe), {kAxeLevel3, 1, In(900), false}},
                      {WorkshopId(LocalNotificationsModel::Workbench_Shovel), {kShovelLevel2, 1, In(1200), false}}};
    objects.objects = {{kGate, Tundralis::UpgradableObjectState::Upgrading, false, In(300)}};
    renewables.maxed = false;
    renewables.timeToFull = 1800.0f;
    // Id, name, the level being reached, finish time and the done flag.
    progressables.upgrades = {{7, "Greenhouse", 4, In(240), false}};
    idleLoot.groups = {{2, "Huntress", In(3600), false}};

    auto model = Model();
    model.SetupNotifications();
    // The order is by kind, not by time: the greenhouse finishes first, after 240 s, yet comes
    // sixth, and the rope at 600 s comes before the gate at 300 s.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Rope ready", "Gate upgraded", "Axe level 3", "Shovel level 2",
                                                  "Fuel is full", "Greenhouse reached level 4", "Huntress came back"}));
    const auto& all = LocalNotifications::ScheduledNotifications();
    // With a count of one the singular name goes into the text as well as the title, hence the odd
    // grammar.
    EXPECT_EQ(all[0].notification.text, "Your Rope are done");
    EXPECT_EQ(all[1].notification.text, "Come confirm the Gate");
    EXPECT_EQ(all[2].notification.text, "The axe is sharper");
    EXPECT_EQ(all[5].notification.text, "Upgrade {0} done");  // unformatted
    EXPECT_EQ(all[0].notification.fireTime, In(600));
    // The fuel source gives a span, so its fire time is the present plus 1800 s.
    EXPECT_EQ(all[4].notification.fireTime, In(1800));
    for (const auto& scheduled : all) {
        EXPECT_EQ(scheduled.channelId, "default");
        EXPECT_EQ(scheduled.notification.smallIcon, "small_icon");
        EXPECT_EQ(scheduled.notification.largeIcon, "large_icon");
    }
    // The channel is registered again ahead of each of the seven notifications, yet one id gives
    // one channel, as repeats replace it.
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    const auto& channel = LocalNotifications::Channels().front();
    EXPECT_EQ(channel.id, "default");
    EXPECT_EQ(channel.name, "Default");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_EQ(LocalNotifications::ChannelRegistrations(), 7);  // before every notification
}

TEST_F(LocalNotificationsTest, ToolAndShovelCraftsGetNoCraftNotificationAndTheWorkbenchesCoverThem) {
    // Tools at workshops that are not their benches: the item rules out a craft notification, and
    // the place rules out an upgrade notification.
    crafts.records = {{kSewing, {kAxeLevel3, 1, In(600), false}}, {kCampfire, {kShovelLevel2, 1, In(600), false}}};
    auto model = Model();
    model.SetupNotifications();
    EXPECT_TRUE(Titles().empty());

    // The same axe now also sits at its bench, and that record alone produces the title; the one
    // at the sewing workshop stays silent.
    crafts.records.push_back({WorkshopId(LocalNotificationsModel::Workbench_Axe), {kAxeLevel3, 1, In(600), false}});
    model.SetupNotifications();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Axe level 3"}));
}

TEST_F(LocalNotificationsTest, ACraftOfTwoOrMoreUsesThePluralName) {
    // Counts of two and one side by side, so the same setup has to pick "Ropes" for one record and
    // "Coin pile" for the other.
    crafts.records = {{kCampfire, {kRope, 2, In(600), false}}, {kSewing, {ItemId::Money, 1, In(600), false}}};
    auto model = Model();
    model.SetupNotifications();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Ropes ready", "Coin pile ready"}));
}

TEST_F(LocalNotificationsTest, DoneOrFinishedTimersAreSkipped) {
    // Two records are ropes on purpose. The campfire's is done and must be skipped, so the single
    // title left comes from the rope at the shovel bench.
    crafts.records = {{kCampfire, {kRope, 1, In(600), true}},
                      {WorkshopId(LocalNotificationsModel::Workbench_Axe), {kAxeLevel3, 1, In(600), true}},
                      {WorkshopId(LocalNotificationsModel::Workbench_Shovel), {kRope, 1, In(600), false}}};
    // The gate fails by its state, already Upgraded, and the tower by its done flag although it
    // still reads Upgrading. Either one is enough to skip an object.
    objects.objects = {{kGate, Tundralis::UpgradableObjectState::Upgraded, false, In(600)},
                       {kTower, Tundralis::UpgradableObjectState::Upgrading, true, In(600)}};
    progressables.upgrades = {{7, "Greenhouse", 4, In(600), true}};
    idleLoot.groups = {{2, "Huntress", In(-10), true}};
    auto model = Model();
    model.SetupNotifications();
    // The shovel bench's record is no shovel: it is announced as a craft, not as an upgrade.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Rope ready"}));
}

TEST_F(LocalNotificationsTest, RemainingSecondsRoundHalfToEvenAndMustReachTheMinimum) {
    struct Case {
        float timeToFull;
        int minSeconds;
        bool scheduled;
    };
    // The time is rounded first and then compared. 59.5 becomes 60 and passes a minimum of 60,
    // 59.4 becomes 59 and fails. 58.5 goes to the even 58 and fails a minimum of 59, where
    // rounding halves up would pass it. 0.5 becomes 0, and zero or less is refused even with a
    // minimum of 0.
    const Case cases[] = {{0.4f, 0, false},  {0.5f, 0, false},   {1.5f, 0, true},    {60.0f, 60, true},
                          {59.5f, 60, true}, {59.4f, 60, false}, {58.5f, 59, false}, {-3.0f, 0, false}};
    renewables.maxed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeToFull);
        settings.SetMinSeconds(c.minSeconds);
        renewables.timeToFull = c.timeToFull;
        // A new model for each case, or the first case's minimum would stay in force.
        auto model = Model();
        model.SetupNotifications();
        // The cases share one static schedule, so a count of 0 after a scheduled case also shows
        // that a setup cancels what was there before.
        EXPECT_EQ(LocalNotifications::ScheduledNotifications().size(), c.scheduled ? 1u : 0u);
    }
    EXPECT_EQ(LocalNotificationsModel::RoundSeconds(2.5f), 2);
    EXPECT_EQ(LocalNotificationsModel::RoundSeconds(3.5f), 4);
}

TEST_F(LocalNotificationsTest, TheMinimumIsTakenFromTheSettingsAtConstruction) {
    // Exactly the minimum of 60 s: it passes against the value taken at construction and would
    // fail against the 120 set afterwards.
    objects.objects = {{kGate, Tundralis::UpgradableObjectState::Upgrading, false, In(60)}};
    auto model = Model();
    settings.SetMinSeconds(120);
    model.SetupNotifications();
    EXPECT_EQ(Titles().size(), 1u);
    // One second under the stored minimum. The same check guards a direct call, so the count does
    // not move.
    model.CreateNotification("t", "x", 59);
    EXPECT_EQ(Titles().size(), 1u);
}

TEST_F(LocalNotificationsTest, FocusLossSchedulesRegainCancelsAndRepeatsDoNotDuplicate) {
    objects.objects = {{kGate, Tundralis::UpgradableObjectState::Upgrading, false, In(86400)}};
    auto model = Model();
    model.OnApplicationFocus(false);
    // A second loss of focus without a regain starts over from an empty schedule, so the gate
    // still appears once.
    model.OnApplicationFocus(false);
    EXPECT_EQ(Titles().size(), 1u);
    model.OnApplicationFocus(true);
    EXPECT_TRUE(Titles().empty());

    // Pausing by itself schedules nothing; losing focus and quitting do.
    model.OnApplicationPause(true);
    EXPECT_TRUE(Titles().empty());
    model.OnApplicationQuit();
    EXPECT_EQ(Titles().size(), 1u);
    // Switching off cancels at once, and switching on again schedules at once, without waiting for
    // the next change of focus.
    model.ToggleNotifications(false);
    EXPECT_TRUE(Titles().empty());
    model.ToggleNotifications(true);
    EXPECT_EQ(Titles().size(), 1u);
}

TEST_F(LocalNotificationsTest, AMissingMessageIsLoggedAndStopsTheKindsAfterIt) {
    // The fuel message is present, so its absence from the result below can be due to nothing but
    // the stop at the object kind.
    settings.SetMessages({Message(MessageType::ItemCrafting, "{0} ready", "{0}"),
                          Message(MessageType::EnergyRegenerated, "Fuel is full", "")});
    crafts.records = {{kCampfire, {kRope, 1, In(600), false}}};
    objects.objects = {{kGate, Tundralis::UpgradableObjectState::Upgrading, false, In(600)}};
    renewables.maxed = false;
    renewables.timeToFull = 600.0f;
    Engine::LogCapture log;
    auto model = Model();
    model.SetupNotifications();
    // Kinds handled before the failure keep their notifications. Crafts come first and stay; fuel
    // comes after objects and is lost.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Rope ready"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No local notification message of type ObjectUpgrade"));

    // With no object upgrading, that kind needs no message.
    objects.objects.clear();
    log.Clear();
    // The same model is used again: a stopped setup leaves nothing behind that blocks the next
    // one.
    model.SetupNotifications();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Rope ready", "Fuel is full"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LocalNotificationsTest, AMalformedMessageFormatIsLoggedNotThrown) {
    // A craft fills in a single value, {0}, so {1} has nothing to refer to. The formatting error
    // must end in the log, because the model is called from application events.
    settings.SetMessages({Message(MessageType::ItemCrafting, "{1} ready", "{0}")});
    crafts.records = {{kCampfire, {kRope, 1, In(600), false}}};
    Engine::LogCapture log;
    auto model = Model();
    EXPECT_NO_THROW(model.SetupNotifications());
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(LocalNotificationsTest, WithoutTimerSourcesNothingIsScheduledAndNothingFails) {
    Engine::LogCapture log;
    // The empty braces leave the timer sources null, and each kind has to be passed over.
    LocalNotificationsModel model(settings, time, {});
    model.SetupNotifications();
    EXPECT_TRUE(Titles().empty());
    // Old notifications are cancelled even when there is nothing new to schedule.
    EXPECT_EQ(LocalNotifications::CancelAllCount(), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LocalNotificationsTest, TheSettingsAssetReadsItsMinimumAndMessagesByTypeNameOrNumber) {
    // The settings type must be known to the registry before the catalogue can build the asset
    // from its type name.
    Pellumo::RegisterSdkTypes(Engine::TypeRegistry::Global());
    SettingsTests::WriteSettingsContent(host, {{"Notifications", "Tundralis.LocalNotificationsSettings",
                                                R"({"_minSeconds": 90, "_messages": [
                    {"_type": "ShovelToolUpgrade", "_title": "Shovel {0}", "_description": "Dig"},
                    {"_type": 4, "_title": "{0} back", "_description": "Loot"}]})"}});
    // A separate catalogue, made once the new content has been written.
    Engine::AssetCatalogue fresh{host.GetRuntime()};
    Engine::AssetHandle handle = fresh.LoadAsset<Tundralis::LocalNotificationsSettings>("Notifications");
    const auto* read = handle.ResultAs<Tundralis::LocalNotificationsSettings>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->MinSeconds(), 90);
    ASSERT_NE(read->GetMessage(MessageType::ShovelToolUpgrade), nullptr);
    EXPECT_EQ(read->GetMessage(MessageType::ShovelToolUpgrade)->Title(), "Shovel {0}");
    // The second message gave its type as the number 4, which reads as IdleLootCompleted.
    ASSERT_NE(read->GetMessage(MessageType::IdleLootCompleted), nullptr);
    EXPECT_EQ(read->GetMessage(MessageType::IdleLootCompleted)->Description(), "Loot");
    // A type with no entry gives null, not an empty message.
    EXPECT_EQ(read->GetMessage(MessageType::ItemCrafting), nullptr);
    // The pointer above refers into the asset, so the release follows its last use.
    handle.Release();
}

}  // namespace LocalNotificationsTestsLocal
