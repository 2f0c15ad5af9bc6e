/*
 * Checks when saved data is migrated, what a migration changes and which persistent models the
 * holder migrates. The first tests call GameUpdateModel directly on plain test data. The gun tests
 * load a whole GameWorld for its story progress, then run an update model of their own on a fake
 * inventory and read back what was saved. The holder tests save data under chosen versions, put
 * models at chosen places of the step list and compare the versions after loading.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/ModelDataUpdates.h"
#include "spine/migration/GameDataUpdateVisitor.h"
#include "spine/migration/GameUpdateModel.h"
#include "spine/migration/IInventoryMigrationData.h"
#include "tests/spine/loading_TestWorld.h"
#include "tests/support/CaseNames.h"

namespace SpineTests {
namespace DataMigrationTestsLocal {

using Brask::Version;
using Tundralis::GameUpdateModel;

// A text that does not parse fails the test but does not stop it; the caller then goes on with
// whatever the version holds.
Version Parse(const std::string& text) {
    Version version;
    EXPECT_TRUE(Version::TryParse(text, version)) << text;
    return version;
}

// One row of the table: the two versions as text and whether the data has to be migrated.
struct RequiredCase {
    const char* appVersion;
    const char* dataVersion;
    bool required;
};

class UpdateRequiredTest : public ::testing::TestWithParam<RequiredCase> {};

TEST_P(UpdateRequiredTest, MigratesDataOlderThanTheAppAndAlwaysDataWithoutVersion) {
    FakeAppVersion app;
    app.version = GetParam().appVersion;
    // These tests need no story progress, so the update model is made without one.
    GameUpdateModel update(app, nullptr);
    TestData data(Brask::DataGroupKey::AudioModel);
    data.SetVersion(Parse(GetParam().dataVersion));
    EXPECT_EQ(update.IsDataUpdateRequired(data), GetParam().required);
}

INSTANTIATE_TEST_SUITE_P(Versions, UpdateRequiredTest,
                         ::testing::Values(RequiredCase{"1.0.3", "1.0.3", false}, RequiredCase{"1.0.3", "1.0.2", true},
                                           RequiredCase{"1.0.3", "1.1", false}, RequiredCase{"1.0.3", "1.0", true},
                                           RequiredCase{"1.0.3", "0.0", true}, RequiredCase{"0.0", "0.0", true},
                                           RequiredCase{"2.0", "1.9.9.9", true},
                                           // An app version that is no version migrates only data without one.
                                           RequiredCase{"beta", "1.0", false}, RequiredCase{"beta", "0.0", true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // text with its dots and spaces goes through CaseName.
                             return Tests::CaseName(std::string("App ") + info.param.appVersion + " data " +
                                                    info.param.dataVersion);
                         });

TEST(GameUpdateModelTest, SharedEmptyDataIsNeverMigrated) {
    FakeAppVersion app;
    GameUpdateModel update(app, nullptr);
    // Empty() is one object shared by every model without data, so a version stamped on it would
    // show up in all of them.
    EXPECT_FALSE(update.IsDataUpdateRequired(Tundralis::ModelDataBase::Empty()));
    EXPECT_FALSE(update.TryUpdateData(Tundralis::ModelDataBase::Empty()));
}

TEST(GameUpdateModelTest, TheAppVersionIsReadAnewForTheCheckButOnceForTheStamp) {
    FakeAppVersion app;
    app.version = "1.0.2";
    GameUpdateModel update(app, nullptr);
    TestData data(Brask::DataGroupKey::AudioModel);
    data.SetVersion(Version(1, 0, 2));
    EXPECT_FALSE(update.IsDataUpdateRequired(data));

    // Changed after the model was made: the check sees 1.0.5 and asks for a migration, while the
    // stamp below still writes 1.0.2.
    app.version = "1.0.5";
    EXPECT_TRUE(update.IsDataUpdateRequired(data));
    update.UpdateData(data);
    EXPECT_EQ(data.Version(), Version(1, 0, 2));  // the version read when the model was made
}

TEST(GameUpdateModelTest, MigratedDataWithoutARuleKeepsItsValuesAndTakesTheAppVersion) {
    FakeAppVersion app;
    GameUpdateModel update(app, nullptr);
    TestData data(Brask::DataGroupKey::AudioModel);
    data.SetVersion(Version(1, 0, 2));
    data.simple = {{Brask::SimpleDataKey::IsSoundEnabled, true}};

    EXPECT_TRUE(update.TryUpdateData(data));
    EXPECT_EQ(data.Version(), Version(1, 0, 3));
    // The first call raised the data to the app's version, so there is nothing left to do and a
    // repeated call is harmless.
    EXPECT_FALSE(update.TryUpdateData(data));
}

// The inventory as the migration sees it: its equipped items, saved as text.
class FakeInventoryData : public Tundralis::ModelDataBase, public Tundralis::IInventoryMigrationData {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::InventoryModel; }
    bool RemoveFirstGunEquipment() override {
        // Looks for items that begin with "gun", removes the first and stops. From knife,
        // gun_rifle, axe, gun_pistol it takes gun_rifle and leaves the pistol. False means there
        // was none and the list is unchanged.
        for (size_t i = 0; i < equipment.size(); ++i) {
            if (equipment[i].rfind("gun", 0) != 0) continue;
            equipment.erase(equipment.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        return false;
    }
    std::vector<std::string> equipment;

protected:
    // Joins the items with commas, so that the test can compare the saved list as one text. An
    // empty list is saved as an empty text.
    void ProvideUpdates() override {
        std::string text;
        for (const std::string& item : equipment) text += (text.empty() ? "" : ",") + item;
        AddUpdate(Brask::SimpleDataKey::EquippedItems, text);
    }
    // Loaded values are ignored, so the equipment is exactly what the test puts in.
    void OnDataLoaded(const Brask::IModelDataUpdates&) override {}
};

// Gives the fake data an owner that can be loaded as a model.
class FakeInventoryModel : public Tundralis::ModelBase {
public:
    Tundralis::ModelDataBase& SaveableData() override { return data; }
    FakeInventoryData data;
};

struct GunCase {
    const char* appVersion;
    int savedSceneIndex;  // 0: the first episode, 1: the second
    // The equipment expected after the migration, in order.
    std::vector<std::string> left;
    // Whether the migration itself must have written the inventory, without a separate save by the
    // test.
    bool saved;
};

class EpisodeOneGunTest : public GameWorld, public ::testing::WithParamInterface<GunCase> {};

TEST_P(EpisodeOneGunTest, Version103TakesTheFirstGunOutOfTheFirstEpisodeAndSavesAtOnce) {
    // Has to be set before the world starts, as the save is written there.
    savedSceneIndex = GetParam().savedSceneIndex;
    StartAndLoad();
    FakeAppVersion app;
    app.version = GetParam().appVersion;
    // A second update model beside the one in the holder: it takes the real story progress but the
    // app version of the case.
    GameUpdateModel update(app, Progress());

    FakeInventoryModel inventory;
    inventory.LoadSync();
    inventory.data.equipment = {"knife", "gun_rifle", "axe", "gun_pistol"};
    inventory.data.SetVersion(Version(1, 0, 2));

    // True in every case, as 1.0.2 is older than both app versions. The gun rule is a separate
    // matter: it needs both version 1.0.3 and the first episode, as the two unsaved cases show.
    ASSERT_TRUE(update.TryUpdateData(inventory.data));
    EXPECT_EQ(inventory.data.equipment, GetParam().left);

    // Stays as it is if nothing is read back, and is also the fallback for a missing value, so an
    // unsaved inventory cannot be mistaken for a saved empty one.
    std::string stored = "(nothing)";
    std::string storedVersion;
    Saving().Load(Brask::DataGroupKey::InventoryModel, [&](Brask::ModelDataUpdates& values) {
        stored = values.GetString(Brask::SimpleDataKey::EquippedItems, "(nothing)", false);
        storedVersion = values.DataVersion().ToString();
    });
    if (GetParam().saved) {
        EXPECT_EQ(stored, "knife,axe,gun_pistol");
        // With the new version: a run ended before the next save-all must not take a second gun.
        EXPECT_EQ(storedVersion, GetParam().appVersion);
    } else {
        EXPECT_EQ(stored, "(nothing)");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpisodeOneGunTest,
    ::testing::Values(GunCase{"1.0.3", 0, {"knife", "axe", "gun_pistol"}, true},
                      GunCase{"1.0.3", 1, {"knife", "gun_rifle", "axe", "gun_pistol"}, false},
                      GunCase{"1.0.4", 0, {"knife", "gun_rifle", "axe", "gun_pistol"}, false}),
    [](const auto& info) {
        return Tests::CaseName(std::string("App ") + info.param.appVersion +
                               (info.param.savedSceneIndex == 0 ? " in the first episode" : " in the second episode"));
    });

// A persistent model of the test with data in its own group.
template <int N>
class MigratingModel : public DataModel {
public:
    // The template number sets the models apart by type, since the holder finds a model by type
    // and not by data group.
    explicit MigratingModel(Brask::DataGroupKey group) : DataModel(group) {}
};

class HolderMigrationTest : public GameWorld {
protected:
    template <int N>
    void PlaceDataModel(int place, Brask::DataGroupKey group, bool sync, const char* savedVersion) {
        // Null leaves the group unsaved, so its model starts without a version. Otherwise the save
        // is written at once, so the saving model must have its dependencies before this is
        // called.
        if (savedVersion != nullptr) {
            Brask::ModelDataUpdates values(group, Parse(savedVersion));
            values.Add("value", 1);
            ASSERT_TRUE(Saving().Save(values));
        }
        auto make = [group](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
            return Tundralis::CreatedModel::Own(std::make_unique<MigratingModel<N>>(group));
        };
        // Only noted here; the step takes its place when Start builds the list.
        replacedSteps.emplace_back(place, sync ? Tundralis::PersistentModelStep::Sync("Data", make)
                                               : Tundralis::PersistentModelStep::Routine("Data", make));
    }

    template <int N>
    Version VersionOf() {
        // The number must be one given to PlaceDataModel before, as the result of the lookup is
        // dereferenced.
        return holder->Get<MigratingModel<N>>()->data.Version();
    }
};

TEST_F(HolderMigrationTest, OnlyRoutineModelsFromTheSixteenthOnAreMigrated) {
    // Needed before the first PlaceDataModel. Start does this only when it has a scene index to
    // save, which this test does not set.
    Saving().InjectDependencies(controller);
    // The update model stands at place 15, so this model is loaded before anything could migrate
    // it.
    PlaceDataModel<14>(14, Brask::DataGroupKey::AudioModel, false, "1.0.0");
    PlaceDataModel<16>(16, Brask::DataGroupKey::StatisticsModel, false, "1.0.0");
    // Old data after the update model, but in a synchronous step: this shows that the place alone
    // is not enough.
    PlaceDataModel<17>(17, Brask::DataGroupKey::UnitModel, true, "1.0.0");
    PlaceDataModel<18>(18, Brask::DataGroupKey::HapticsModel, false, nullptr);
    PlaceDataModel<19>(19, Brask::DataGroupKey::StoreModel, false, "1.0.3");
    // Newer than the app's 1.0.3, so it must keep its version and not be taken back.
    PlaceDataModel<20>(20, Brask::DataGroupKey::PerksModel, false, "1.1");
    StartAndLoad();

    EXPECT_EQ(VersionOf<14>(), Version(1, 0, 0));  // before the update model
    EXPECT_EQ(VersionOf<16>(), Version(1, 0, 3));
    EXPECT_EQ(VersionOf<17>(), Version(1, 0, 0));  // loaded synchronously
    EXPECT_EQ(VersionOf<18>(), Version(1, 0, 3));  // never saved: "0.0"
    EXPECT_EQ(VersionOf<19>(), Version(1, 0, 3));
    EXPECT_EQ(VersionOf<20>(), Version(1, 1));
    // The story progress, seventh, keeps the version it was saved with.
    EXPECT_EQ(Progress()->SaveableData().Version(), Version(0, 0));
}

}  // namespace DataMigrationTestsLocal
}  // namespace SpineTests
