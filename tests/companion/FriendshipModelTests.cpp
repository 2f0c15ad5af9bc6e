/*
 * Checks how a friendship model turns points into levels and upgrades, runs the petting cooldown,
 * and saves and reloads a dog's record. The fixture resets the clock, the scene registry and
 * saving; most tests then spawn the dog before building the model, because loading creates records
 * for dogs already in the scene. Results are read back from the model, its events, the recording
 * dog, the saved text or the captured log. Restart tests drop the model and build a second one
 * over the same dog. The last tests cover the settings alone, ending with the shipped asset.
 */
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "companion/FriendshipableObject.h"
#include "companion/LocalClock.h"
#include "companion/RegisterCompanionTypes.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "framework/BraskLogCapture.h"
#include "framework/save/ModelDataUpdates.h"
#include "items/RegisterItemsTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace FriendshipModelTestsLocal {

using namespace Tundralis;
using Gameplay::Companion::FriendshipableObject;

constexpr std::int64_t T0 = 1'800'000'000;
constexpr FriendshipableObjectId Dog = FriendshipableObjectId::DogCompanion;
// No settings entry here uses this value, so a lookup fails and the log shows the number 7 where a
// known id shows its name.
constexpr FriendshipableObjectId Unknown = static_cast<FriendshipableObjectId>(7);

// A dog that writes down what the friendship model tells it.
class RecordingDog : public FriendshipableObject {
public:
    // Counts the call without passing it to the base class, so a test can tell how many pettings
    // the model started.
    void OnBaseInteractionEngaged(Gameplay::Character* character) override {
        (void)character;
        ++engagements;
    }
    // The base runs first so that CurrentFriendshipLevel() already holds the new level; the list
    // then keeps the history, repeats included.
    void UpdateFriendshipLevel(int level) override {
        FriendshipableObject::UpdateFriendshipLevel(level);
        levels.push_back(level);
    }
    int engagements = 0;
    std::vector<int> levels;
};

// Levels cost 3, 5 and 8 points (thresholds 3, 8, 16); a 40 s cooldown;
// attack +10 % at level 1, loot +20 % at 2, attack +30 % at 3.
FriendshipableObjectSettings DogSettings() {
    FriendshipableObjectSettings dog;
    dog.Id = Dog;
    // Differs from the default of 30, so a next time of now + 40 shows that the configured value
    // was used.
    dog.EngagementCooldownInSec = 40;
    dog.PointsNeededToGetLevel = {{3}, {5}, {8}};
    // Position decides the level: the first entry becomes active at level 1, the second at level
    // 2, the third at level 3. Reordering them changes what each level grants. The attack kind
    // appears twice so that a test can see how two active entries of one kind combine.
    dog.UpgradesConfig = {{FriendshipUpgradeType::AttackDamageModifier, 10.0f},
                          {FriendshipUpgradeType::LootFromCacheModifier, 20.0f},
                          {FriendshipUpgradeType::AttackDamageModifier, 30.0f}};
    return dog;
}

class FriendshipModelTest : public SpineTests::SpineFixture {
protected:
    // The clock and the scene registry are static and outlive a test, so both are put in a known
    // state before anything reads them. Settings are filled here, but the model is not built yet:
    // a test may still replace them or choose whether a dog exists at load.
    FriendshipModelTest() {
        Engine::Clock::Set(T0);
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        ReadySaving();
        std::vector<FriendshipableObjectSettings> objects;
        objects.push_back(DogSettings());
        settings.SetObjects(std::move(objects));
    }
    // The model goes first, while the registry and the settings it points to still exist. Handing
    // the clock back matters because it is shared: later tests in the same process would otherwise
    // stay at the last time set here.
    ~FriendshipModelTest() override {
        model.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Call this before Model() when the test needs a record from the load. The fixture keeps a
    // plain pointer and does not delete the dog, which stays usable across SaveAndRestart().
    RecordingDog& SpawnDog() {
        dog = Engine::GameObject::Create("Dog")->AddComponent<RecordingDog>();
        return *dog;
    }
    // Builds a model over the fixture's settings and loads it from the current save. Another call
    // replaces the previous model, so references returned earlier dangle and points not yet saved
    // are lost. Use the model member to go on with the same one.
    FriendshipModel& Model() {
        model = std::make_unique<FriendshipModel>(&settings, nullptr);
        model->LoadSync();
        return *model;
    }
    // The model's data goes to saving first, then saving writes everything out, and the model is
    // destroyed only after that; dropping it earlier would leave nothing to save. References from
    // Model() are dead afterwards. A failed ASSERT leaves only this function, not the calling
    // test, so the model then stays in place.
    void SaveAndRestart() {
        ASSERT_TRUE(model->SaveableData().Save());
        ASSERT_TRUE(Saving().SaveAll());
        model.reset();
        Restart();
    }
    // Reads the raw text stored under a key, bypassing the model. The marker is both the starting
    // value and the fallback, so a callback that never runs and a key that is missing read the
    // same. The callback must run before Load returns, since the text is returned right after.
    std::string Saved(const std::string& key) {
        std::string text = "<absent>";
        Saving().Load(Brask::DataGroupKey::FriendshipModels,
                      [&](Brask::ModelDataUpdates& values) { text = values.GetString(key, "<absent>", false); });
        return text;
    }

    // Declared before the model, which holds its address: members are destroyed in reverse order,
    // so the settings outlive it.
    FriendshipableObjectsSettings settings;
    RecordingDog* dog = nullptr;
    std::unique_ptr<FriendshipModel> model;
};

TEST_F(FriendshipModelTest, LevelsCountThresholdsReachedAndStopAtTheLastOne) {
    SpawnDog();
    FriendshipModel& friendship = Model();
    struct Row {
        int points;
        int level;
    };
    // The rows sit on both sides of each threshold: 7 has passed 3 but not 8, so level 1; 15 is
    // one short of 16, so level 2. At 400 the level stays 3, because there are no more entries to
    // count.
    const Row rows[] = {{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {15, 2}, {16, 3}, {400, 3}};
    for (const Row& row : rows) {
        // The points are passed in, so the record is not changed by these checks and still holds 0
        // when 20 are added below.
        EXPECT_EQ(friendship.SaveableData().GetFriendshipableLevel(Dog, row.points), row.level) << row.points << " points";
    }
    EXPECT_EQ(friendship.GetMaxLevel(Dog), 3);
    friendship.AddFriendshipPoints(Dog, 20);
    EXPECT_TRUE(friendship.HasMaxLevel(Dog));
    friendship.AddFriendshipPoints(Dog, 5);
    EXPECT_EQ(friendship.GetCurrentPoints(Dog), 25);  // points still grow past the maximum level
    EXPECT_EQ(friendship.GetCurrentLevel(Dog), 3);
}

TEST_F(FriendshipModelTest, WithoutLevelEntriesTheMaximumIsZeroAndReached) {
    // A default entry already carries the dog's id, so the model finds settings for it, but with
    // no level costs. SetObjects replaces the entry the fixture put in.
    std::vector<FriendshipableObjectSettings> objects(1);
    settings.SetObjects(std::move(objects));
    SpawnDog();
    FriendshipModel& friendship = Model();
    friendship.AddFriendshipPoints(Dog, 9);
    EXPECT_EQ(friendship.GetMaxLevel(Dog), 0);
    EXPECT_EQ(friendship.GetCurrentLevel(Dog), 0);
    // Level 0 equals a maximum of 0, so code that stops at the maximum treats such a dog as
    // finished from the start.
    EXPECT_TRUE(friendship.HasMaxLevel(Dog));
}

TEST_F(FriendshipModelTest, TheMultiplierIsTheLargestActiveUpgradeOfTheKindOrOne) {
    SpawnDog();
    FriendshipModel& friendship = Model();
    struct Row {
        int points;
        FriendshipUpgradeType type;
        float multiplier;
    };
    // Points added before each row: the totals 0 (level 0), 3 (level 1), 8 (level 2), 16 (level 3).
    const Row rows[] = {{0, FriendshipUpgradeType::AttackDamageModifier, 1.0f},
                        {3, FriendshipUpgradeType::AttackDamageModifier, 10.0f},
                        {0, FriendshipUpgradeType::LootFromCacheModifier, 1.0f},
                        {5, FriendshipUpgradeType::LootFromCacheModifier, 20.0f},
                        {0, FriendshipUpgradeType::AttackDamageModifier, 10.0f},
                        {8, FriendshipUpgradeType::AttackDamageModifier, 30.0f},
                        {0, FriendshipUpgradeType::HiddenCacheLootModifier, 1.0f}};
    // The totals build up on one record, so the row order matters and a row adding 0 asks again at
    // the same level. The result is the configured number itself, 10.0 at level 1, and 1.0 when no
    // upgrade of the kind is active. At level 3 both 10 and 30 are active for attack, and the
    // answer is 30, not their sum of 40.
    for (const Row& row : rows) {
        friendship.AddFriendshipPoints(Dog, row.points);
        EXPECT_EQ(friendship.GetUpgradeMultiplier(Dog, row.type), row.multiplier)
            << "level " << friendship.GetCurrentLevel(Dog) << ", " << Brask::EnumName(row.type);
    }
    // The list keeps both attack entries and the configured order, with loot in the middle;
    // picking the largest happens only in the multiplier.
    const std::vector<FriendshipUpgradeConfig> active = friendship.GetActiveUpgradesForCurrentLevel(Dog);
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[1].UpgradeType, FriendshipUpgradeType::LootFromCacheModifier);
}

TEST_F(FriendshipModelTest, AddingPointsTellsListenersAndTheDogItsNewLevel) {
    RecordingDog& registered = SpawnDog();
    FriendshipModel& friendship = Model();
    std::vector<int> increases;
    Engine::Subscription subscription(friendship.OnFriendshipIncreased, [&](int points) { increases.push_back(points); });
    // Asks about a possible addition without making it: 0 + 2 stays below the threshold of 3,
    // while 0 + 3 meets it.
    EXPECT_FALSE(friendship.WillReachNewLevel(Dog, 2));
    EXPECT_TRUE(friendship.WillReachNewLevel(Dog, 3));

    friendship.AddFriendshipPoints(Dog, 2);
    // Takes the total from 2 to 8, past both 3 and 8 at once. The dog is told the final level 2 a
    // single time, with no call for level 1.
    friendship.AddFriendshipPoints(Dog, 6);

    // Listeners receive the amount added, not the new total, which would be 8 for the second call.
    EXPECT_EQ(increases, (std::vector<int>{2, 6}));
    EXPECT_EQ(registered.levels, (std::vector<int>{0, 0, 2}));  // the load, then each addition
    EXPECT_EQ(registered.CurrentFriendshipLevel(), 2);
}

TEST_F(FriendshipModelTest, EngagingRestartsTheCooldownOnlyWhenAskedAndAlwaysStartsThePetting) {
    RecordingDog& registered = SpawnDog();
    FriendshipModel& friendship = Model();
    ASSERT_TRUE(friendship.CanEngageWithFriendshipableObject(Dog));  // a new record: at once

    // With false the petting still starts, but the next time is left as it was, so the dog can be
    // engaged again at once.
    friendship.EngageBaseInteraction(Dog, false);
    EXPECT_TRUE(friendship.CanEngageWithFriendshipableObject(Dog));
    EXPECT_EQ(registered.engagements, 1);

    friendship.EngageBaseInteraction(Dog, true);
    EXPECT_EQ(registered.engagements, 2);
    // Compared with LocalClock rather than T0, because the stored time is local and the machine's
    // time zone may shift it.
    EXPECT_EQ(friendship.GetFriendshipableObjectData(Dog)->NextEngagementTime(), LocalClock::NowSeconds() + 40);
    EXPECT_FALSE(friendship.CanEngageWithFriendshipableObject(Dog));
    // One second before the end still refuses, and the exact second of the end allows: the next
    // time itself is included.
    Engine::Clock::Set(T0 + 39);
    EXPECT_FALSE(friendship.CanEngageWithFriendshipableObject(Dog));
    Engine::Clock::Set(T0 + 40);
    EXPECT_TRUE(friendship.CanEngageWithFriendshipableObject(Dog));
}

TEST_F(FriendshipModelTest, EachFrameTheDogLearnsItsNextEngagementTime) {
    RecordingDog& registered = SpawnDog();
    FriendshipModel& friendship = Model();
    std::vector<std::int64_t> reported;
    Engine::Subscription subscription(friendship.EngagementTimeUpdated, [&](const FriendshipableObjectData& record) {
        reported.push_back(record.NextEngagementTime());
    });
    // The model knows the new time at once, but the dog keeps its own copy, which changes only
    // when Update() passes it on. Until then the two can give different answers.
    friendship.EngageBaseInteraction(Dog, true);
    EXPECT_TRUE(registered.CanBeEngaged());  // not told yet

    friendship.Update();

    const std::int64_t next = LocalClock::NowSeconds() + 40;
    EXPECT_EQ(reported, (std::vector<std::int64_t>{next}));
    EXPECT_EQ(registered.NextEngagementTime(), next);
    EXPECT_FALSE(registered.CanBeEngaged());
}

TEST_F(FriendshipModelTest, TheRecordIsSavedUnderTheIdsNameAndReadBackWithTheLevel) {
    SpawnDog();
    Model().AddFriendshipPoints(Dog, 9);
    // Uses the member because calling Model() again would build a new model from the save and lose
    // the 9 points.
    model->EngageBaseInteraction(Dog, true);
    const std::int64_t next = LocalClock::NowSeconds() + 40;
    SaveAndRestart();

    // The whole text is compared, so field names and their order are part of the saved format.
    // NextEngagementUnixTimstamp must stay spelled exactly so.
    EXPECT_EQ(Saved("DogCompanion"),
              R"({"FriendshipPoints":9,"NextEngagementUnixTimstamp":)" + std::to_string(next) + "}");
    // Ten seconds on, the 40 s cooldown is still running, so the saved time cannot be confused
    // with the current time a fresh record would get.
    Engine::Clock::Set(T0 + 10);
    // The dog object is the one from before the restart. Its history and its time are wiped so
    // that what it holds afterwards can only come from the second load.
    dog->levels.clear();
    dog->UpdateEngagementTime(0);
    FriendshipModel& friendship = Model();
    EXPECT_EQ(friendship.GetCurrentPoints(Dog), 9);
    EXPECT_EQ(friendship.GetFriendshipableObjectData(Dog)->NextEngagementTime(), next);
    EXPECT_FALSE(friendship.CanEngageWithFriendshipableObject(Dog));
    // 9 points lie between 8 and 16, hence level 2, reported once by the load. The load also hands
    // over the engagement time, without waiting for Update().
    EXPECT_EQ(dog->levels, (std::vector<int>{2}));
    EXPECT_EQ(dog->NextEngagementTime(), next);
}

// One damaged record: the suffix for the test's name, the raw text stored under the dog's key, and
// whether loading it must log an error.
struct BrokenRecordCase {
    const char* name;
    const char* text;
    bool logged;
};

class FriendshipBrokenRecordTest : public FriendshipModelTest,
                                   public ::testing::WithParamInterface<BrokenRecordCase> {};

// A good record with 9 points and a running cooldown is saved first and then overwritten. Zero
// points and a free petting therefore show that nothing of the old record survives.
TEST_P(FriendshipBrokenRecordTest, AnUnreadableRecordStartsAtZeroWithAFreePettingNow) {
    SpawnDog();
    Model().AddFriendshipPoints(Dog, 9);
    model->EngageBaseInteraction(Dog, true);
    SaveAndRestart();
    {
        // An earlier run or a damaged file left this under the key.
        Brask::ModelDataUpdates bag(Brask::DataGroupKey::FriendshipModels, Brask::Version());
        // Same group and key as the model's own record, so this text replaces the valid one.
        bag.Add(std::string("DogCompanion"), Brask::DataValue(std::string(GetParam().text)));
        ASSERT_TRUE(Saving().Save(bag));
    }
    Restart();
    // Still well inside the old cooldown of 40 s, so being free to engage proves that the time was
    // reset to now rather than kept.
    Engine::Clock::Set(T0 + 5);
    // Capturing starts after the save and the restart, so the error count below covers the load
    // and the checks after it.
    Brask::BraskLogCapture log;

    FriendshipModel& friendship = Model();

    EXPECT_EQ(friendship.GetCurrentPoints(Dog), 0);
    EXPECT_EQ(friendship.GetFriendshipableObjectData(Dog)->NextEngagementTime(), LocalClock::NowSeconds());
    EXPECT_TRUE(friendship.CanEngageWithFriendshipableObject(Dog));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[FriendshipableModelSaveData] OnDataLoaded()"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), GetParam().logged ? 1u : 0u);
}

// The record must be rejected as a whole, not partly converted: points given as text are not
// parsed into 9. 4294967296 is 2^32, which cut down to 32 bits would become 0, the same points as
// a fresh record; the expected error is what tells a rejection from a silent wrap. The names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Records, FriendshipBrokenRecordTest,
    ::testing::Values(BrokenRecordCase{"EmptyText", "", false}, BrokenRecordCase{"NotJson", "nine points", true},
                      BrokenRecordCase{"NoObject", "[9, 0]", true},
                      BrokenRecordCase{"PointsAsText", R"({"FriendshipPoints":"9","NextEngagementUnixTimstamp":0})", true},
                      BrokenRecordCase{"PointsBeyondInt", R"({"FriendshipPoints":4294967296,"NextEngagementUnixTimstamp":0})",
                                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FriendshipModelTest, ASaveWithoutTheKeyGivesAFreshRecordWithAFreePettingNow) {
    SpawnDog();
    FriendshipModel& friendship = Model();
    EXPECT_EQ(friendship.GetCurrentPoints(Dog), 0);
    // A record made by a load starts at the current time, not at 0, and since the exact second
    // counts as ready the petting is free.
    EXPECT_EQ(friendship.GetFriendshipableObjectData(Dog)->NextEngagementTime(), LocalClock::NowSeconds());
    EXPECT_TRUE(dog->CanBeEngaged());
}

TEST_F(FriendshipModelTest, AnIdWithoutRecordIsLoggedAndReadsAsNothingButFreeToEngage) {
    FriendshipModel& friendship = Model();  // no dog in the scene: no record
    std::vector<int> increases;
    Engine::Subscription subscription(friendship.OnFriendshipIncreased, [&](int points) { increases.push_back(points); });
    Brask::BraskLogCapture log;

    friendship.AddFriendshipPoints(Dog, 4);

    // The event fires with the 4 points although there was no record to add them to, so listeners
    // cannot take it as proof that points were stored.
    EXPECT_EQ(increases, (std::vector<int>{4}));
    EXPECT_EQ(friendship.GetFriendshipableObjectData(Dog), nullptr);
    EXPECT_EQ(friendship.GetCurrentPoints(Dog), 0);
    EXPECT_TRUE(friendship.CanEngageWithFriendshipableObject(Dog));
    // The smallest possible time is earlier than any clock value, which is why a missing record
    // reads as free to engage.
    EXPECT_EQ(friendship.SaveableData().GetNextEngagementAvailableAt(Dog), std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "[FriendshipableObjectsModelSaveData] there is no key DogCompanion in the dict"));
}

TEST_F(FriendshipModelTest, ADogRegisteredAfterTheLoadStartsFreshAndUnregisteringDropsItsRecord) {
    SpawnDog();
    Model().AddFriendshipPoints(Dog, 9);
    SaveAndRestart();
    SceneObjectsRegistry::Clear();  // the dog is spawned later in this run
    FriendshipModel& friendship = Model();
    ASSERT_EQ(friendship.GetFriendshipableObjectData(Dog), nullptr);

    friendship.RegisterFriendshipableObject(*dog);
    friendship.RegisterFriendshipableObject(*dog);
    // Gives 1 and not 10: registering creates an empty record and does not go back to the save for
    // the earlier 9.
    friendship.AddFriendshipPoints(Dog, 1);
    std::vector<std::int64_t> reported;
    Engine::Subscription subscription(friendship.EngagementTimeUpdated, [&](const FriendshipableObjectData& record) {
        reported.push_back(record.NextEngagementTime());
    });
    friendship.Update();

    EXPECT_EQ(friendship.GetCurrentPoints(Dog), 1);  // the saved 9 were read before it had a record
    // A record created by registering has time 0, unlike one made during a load, which starts at
    // the current time.
    EXPECT_EQ(reported, (std::vector<std::int64_t>{0}));  // once, although registered twice
    friendship.UnregisterFriendshipableObject(*dog);
    EXPECT_EQ(friendship.GetFriendshipableObjectData(Dog), nullptr);
}

TEST_F(FriendshipModelTest, PointsStopAtTheLargestCountInsteadOfWrapping) {
    SpawnDog();
    FriendshipModel& friendship = Model();
    // Fills the count to 2147483647. A plain int addition of 10 more would overflow, which is
    // undefined in C++, so the sum has to be limited before it is stored.
    friendship.AddFriendshipPoints(Dog, std::numeric_limits<int>::max());
    friendship.AddFriendshipPoints(Dog, 10);
    EXPECT_EQ(friendship.GetCurrentPoints(Dog), std::numeric_limits<int>::max());
    EXPECT_TRUE(friendship.HasMaxLevel(Dog));
}

TEST_F(FriendshipModelTest, TheCooldownIsKeptOnTheLocalWallClock) {
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned; the old pointer is used
    // afterwards only to tell whether the variable was set.
    const std::string saved = previous != nullptr ? previous : "";
    // POSIX gives the offset as what to add to local time to reach UTC, so the minus sign means
    // east.
    setenv("TZ", "XYZ-2", 1);  // two hours east of UTC
    tzset();
    const std::int64_t local = LocalClock::NowSeconds();
    SpawnDog();
    FriendshipModel& friendship = Model();
    friendship.EngageBaseInteraction(Dog, true);
    const std::int64_t next = friendship.GetFriendshipableObjectData(Dog)->NextEngagementTime();
    // The zone belongs to the whole process, so it is put back before the checks, and removed if
    // it was not set before. The tzset call makes the C library pick up the change.
    if (previous != nullptr) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();

    EXPECT_EQ(local, T0 + 2 * 3600);
    // 7200 s for the zone plus the 40 s cooldown, so the stored time is T0 + 7240.
    EXPECT_EQ(next, T0 + 2 * 3600 + 40);
    // Back in a zone two hours west of it, the stored time is far off: the petting waits.
    EXPECT_FALSE(friendship.CanEngageWithFriendshipableObject(Dog));
}

TEST(FriendshipSettingsTest, AuthoredFieldsReadWithTheirDefaultsAndDescriptionsTakeTheValue) {
    Tests::TestHost host;
    Brask::BraskLogCapture log;
    FriendshipableObjectsSettings settings;
    // Both entries keep the default id and so collide. The first wins, which is why the free
    // points below read 1 and not 3.
    std::vector<FriendshipableObjectSettings> objects(2);
    objects[0].UpgradeDescriptions = {
        {FriendshipUpgradeType::AttackDamageModifier, FormatedString("Attack +{value}%")},
        {FriendshipUpgradeType::HiddenCacheLootModifier, FormatedString("More loot")}};
    objects[1].FreeFriendshipPoints = 3;  // a repeated id: the first entry stays
    settings.SetObjects(std::move(objects));

    const FriendshipableObjectSettings* dog = settings.Get(Dog);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->FreeFriendshipPoints, 1);
    EXPECT_EQ(dog->PaidFriendshipPoints, 5);
    EXPECT_EQ(dog->PaidFriendshipPointsPrice, ItemTypeAmountPair(ItemId::FoodCans, 5));
    EXPECT_EQ(dog->EngagementCooldownInSec, 30);
    EXPECT_EQ(dog->GetFriendshipUpgradeDescription(FriendshipUpgradeType::AttackDamageModifier, 12.5f), "Attack +12.5%");
    // No description was given for this kind. The result is empty text and, as the exact log list
    // below shows, no error.
    EXPECT_EQ(dog->GetFriendshipUpgradeDescription(FriendshipUpgradeType::LootFromCacheModifier, 5.0f), "");
    // A template without the placeholder is shown as written (and reported) instead of failing the window.
    EXPECT_EQ(dog->GetFriendshipUpgradeDescription(FriendshipUpgradeType::HiddenCacheLootModifier, 5.0f), "More loot");
    EXPECT_EQ(settings.Get(Unknown), nullptr);
    // The full list in order: the duplicate from SetObjects, then the template without its
    // placeholder, then the failed lookup of id 7.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Duplicated id DogCompanion of upgradable object in settings!",
                                        "Text template 'More loot' cannot be built: "
                                        "Unused variables provided: value",
                                        "Friendshipable object with id 7 not found in the settings!"}));
}

TEST(FriendshipSettingsTest, APriceWithoutItsAmountKeepsTheDefaultAmountAndIsTold) {
    Tests::TestHost host;
    Brask::BraskLogCapture log;
    // Names an item but no amount. The id becomes Gems while the amount stays at the default 5,
    // and one warning gives the full path of the absent field.
    const nlohmann::json document = nlohmann::json::parse(R"({"_paidFriendshipPointsPrice": {"_id": "Gems"}})");
    // Takes the address of the document, so the parsed JSON is kept in a named local that outlives
    // the reader.
    const Engine::FieldReader fields(&document, nullptr, "Dog");
    const FriendshipableObjectSettings dog = FriendshipableObjectSettings::Read(fields);
    EXPECT_EQ(dog.PaidFriendshipPointsPrice, ItemTypeAmountPair(ItemId::Gems, 5)) << "not a free petting";
    ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("_paidFriendshipPointsPrice._amount"), std::string::npos);
}

TEST(FriendshipSettingsTest, TheShippedAssetGivesTheDogRisingLevelsWithDescribedUpgrades) {
    Tests::TestHost host(Tests::ShippedContentDir());
    // Item and companion types are registered before the asset is loaded, as the settings refer to
    // both.
    RegisterItemsTypes(Engine::TypeRegistry::Global());
    RegisterCompanionTypes(Engine::TypeRegistry::Global());
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    // The settings are reached through a plain pointer taken from this handle, so the handle is
    // kept for the whole test.
    Engine::AssetHandle handle = catalogue.LoadAsset<FriendshipableObjectsSettings>("Settings/FriendshipableObjectsSettings");
    const auto* settings = handle.ResultAs<FriendshipableObjectsSettings>();
    ASSERT_NE(settings, nullptr);
    const FriendshipableObjectSettings* dog = settings->Get(Dog);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->PaidFriendshipPointsPrice, ItemTypeAmountPair(ItemId::FoodCans, 5));
    const std::vector<int> thresholds = dog->Tresholds();
    ASSERT_FALSE(thresholds.empty());
    // Thresholds must rise strictly. With 3 and 3, for example, going from 2 to 3 points would
    // jump from level 0 to level 2, and level 1 could never be seen.
    for (size_t i = 1; i < thresholds.size(); ++i) EXPECT_GT(thresholds[i], thresholds[i - 1]) << "level " << i + 1;
    // Every upgrade a level can switch on has a line in the windows.
    for (const FriendshipUpgradeConfig& upgrade : dog->UpgradesConfig)
        EXPECT_NE(dog->GetFriendshipUpgradeDescription(upgrade.UpgradeType, upgrade.ModifierRelativeToBaseInPercents), "")
            << Brask::EnumName(upgrade.UpgradeType);
    EXPECT_EQ(dog->GetFriendshipUpgradeDescription(FriendshipUpgradeType::AttackDamageModifier, 10.0f),
              "Attack damage +10%");
}

}  // namespace FriendshipModelTestsLocal
