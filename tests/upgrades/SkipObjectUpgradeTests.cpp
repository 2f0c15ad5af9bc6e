/*
 * Checks the time-skip offer and its window for objects held in an UpgradableObjectsModel. The
 * fixture stops the clock at T0 and starts the same 1000 s upgrade on two objects, so a test can
 * move time by hand and compare exact seconds. The tests then build view models over that running
 * state, spend Gems or advance the clock, and read the result back from the model, the inventory
 * or a hide counter. The view models are disposed before the fixture is torn down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/RemoteGameConfig.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/upgrades/UpgradesTestSupport.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"
#include "upgrades/skiptime/SkipObjectUpgradeTimeViewModel.h"
#include "upgrades/skiptime/SkipObjectUpgradeTimeWindowViewModel.h"

namespace UpgradesTests {
namespace SkipObjectUpgradeTestsLocal {

using namespace Tundralis;

constexpr std::int64_t T0 = 1'800'000'000;
constexpr auto Kitchen = UpgradableObjectId::Kitchen;
constexpr auto Furnace = UpgradableObjectId::Furnace;

// The kitchen upgrades for 1000 s on 5 Wood; the furnace is a milestone object with the same upgrade.
class SkipObjectUpgradeTest : public ItemsTests::InventoryFixture {
protected:
    // The order matters: the clock is set before any timer starts, the scene objects are made
    // before the model is built, and each object gets its 5 Wood applied before Upgrade is called.
    // Both timers therefore end at T0 + 1000.
    SkipObjectUpgradeTest() {
        SceneObjectsRegistry::Clear();
        Engine::Clock::Set(T0);
        inventory = std::make_unique<InventoryModel>(LoadCatalogue(), nullptr);
        inventory->LoadSync();
        std::vector<UpgradableObjectSettings> objects;
        for (UpgradableObjectId id : {Kitchen, Furnace}) {
            UpgradableObjectSettings object;
            object._id = id;
            object._name = id == Kitchen ? "Kitchen" : "Furnace";
            ObjectUpgradeSettings upgrade;
            upgrade._level = 0;
            upgrade._duration = 1000.0f;
            upgrade._requiredItems = {{ItemId::Wood, 5}};
            object._upgrades = {upgrade};
            // The clip is the one setting, apart from id and name, in which the two objects
            // differ, so it alone accounts for the furnace offering to skip all.
            if (id == Furnace) object._milestoneVideClip = "Videos/Furnace";
            objects.push_back(object);
            MakeSceneObject(id, 2);
        }
        settings.SetObjects(objects);
        UpgradableObjectsModel::Collaborators c;
        c.inventory = inventory.get();
        model = std::make_unique<UpgradableObjectsModel>(settings, static_cast<Scene>(13), std::vector<UpgradableObjectId>{Kitchen, Furnace},
                                                         std::move(c));
        model->LoadSync();
        for (UpgradableObjectId id : {Kitchen, Furnace}) {
            inventory->Add(ItemId::Wood, 5, "Test");
            model->ApplyItem(id, ItemTypeAmountPair(ItemId::Wood, 5));
            inventory->Remove(ItemId::Wood, 5, "Test");
            model->Upgrade(id);
        }
    }
    // The model goes first, while the inventory it was given by raw pointer still exists. The
    // registry and the clock are static state, so both are put back for the tests that follow.
    ~SkipObjectUpgradeTest() override {
        model.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }
    // Hands out raw pointers to fixture members. A later change to remote is thus visible through
    // a context already passed on, and the fixture must outlive the view models.
    SkipTimeOfferContext Context() {
        SkipTimeOfferContext context;
        context.inventory = inventory.get();
        context.remote = &remote;
        return context;
    }

    std::unique_ptr<InventoryModel> inventory;
    UpgradableObjectsSettings settings;
    std::unique_ptr<UpgradableObjectsModel> model;
    Brask::RemoteGameConfig remote;
};

TEST_F(SkipObjectUpgradeTest, OnlyAMilestoneObjectOffersToSkipAllAndTheSecondsFollowTheRemoteAtEachUse) {
    SkipObjectUpgradeTimeViewModel kitchen(Context(), Kitchen, *model);
    SkipObjectUpgradeTimeViewModel furnace(Context(), Furnace, *model);
    EXPECT_EQ(kitchen.AdPlacement(), "rew_SkipObjectUpgradeTime");
    EXPECT_FALSE(kitchen.IsSkipAllForGemsVisible().Value());
    EXPECT_TRUE(furnace.IsSkipAllForGemsVisible().Value());
    EXPECT_EQ(furnace.SkipAllPriceInGems(), 34);
    // Set after the kitchen offer was built, which shows that the offer reads the value when asked
    // rather than keeping one from its creation.
    remote.objectUpgradingSkipTimeForTicket = 120;
    EXPECT_EQ(kitchen.TimeToSkipForGems(), 120);

    inventory->Add(ItemId::Gems, 40, "Test");
    furnace.TrySkipAllTimeForGems();
    // 40 Gems less the price of 34 leaves 6, and the furnace's done time moves from T0 + 1000 back
    // to now, which is still T0.
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 6);
    EXPECT_EQ(model->GetUpgradableObject(Furnace, false)->UpgradeDoneTime(), T0);
    kitchen.Dispose();
    furnace.Dispose();
}

TEST_F(SkipObjectUpgradeTest, TheWindowFollowsTheUpgradeAndHidesOnceNoTimeIsLeft) {
    int hides = 0;
    SkipObjectUpgradeTimeWindowViewModel window(Context(), [&] { ++hides; }, Kitchen, *model);
    EXPECT_FLOAT_EQ(window.Progress().Value(), 0.0f);
    EXPECT_EQ(window.TimeLeft().Value(), "16m 40s");
    // 250 of 1000 s gives 0.25. A further 750 s brings the clock to the done time, where the next
    // UpdateProgress calls the hide callback.
    Engine::Clock::Advance(250);
    window.UpdateProgress();
    EXPECT_FLOAT_EQ(window.Progress().Value(), 0.25f);
    Engine::Clock::Advance(750);
    window.UpdateProgress();
    EXPECT_EQ(hides, 1);

    // The model holds no Sofa, so hiding happens inside the constructor and the counter goes from
    // 1 to 2 without an UpdateProgress call.
    SkipObjectUpgradeTimeWindowViewModel missing(Context(), [&] { ++hides; }, UpgradableObjectId::Sofa, *model);
    EXPECT_EQ(hides, 2);
    EXPECT_NE(missing.SkipTimeViewModel(), nullptr);  // the offer is built first
    window.Dispose();
    missing.Dispose();
}

}  // namespace SkipObjectUpgradeTestsLocal
}  // namespace UpgradesTests
