/*
 * Drives the dog's upgrade window through its free and paid taps and checks what reaches the
 * friendship model, the inventory and the two callbacks that open other windows. The fixture
 * builds these in dependency order and joins them in one context; a test adjusts that context and
 * then calls Open(). A paid tap either spends cans and adds points or, when cans are short,
 * reports an offer. The tests also cover the cooldown, the maximum level and a window that has
 * been disposed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companion/FriendshipableObject.h"
#include "companion/LocalClock.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "companion/windows/CompanionFriendshipUpgradeWindowViewModel.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/items/ItemsTestSupport.h"

namespace FriendshipUpgradeWindowTestsLocal {

using namespace Tundralis;
using Gameplay::Companion::FriendshipableObject;

constexpr std::int64_t T0 = 1'800'000'000;
constexpr FriendshipableObjectId Dog = FriendshipableObjectId::DogCompanion;

// Counts the pettings a tap starts, without running the base class's reaction.
class PettedDog : public FriendshipableObject {
public:
    void OnBaseInteractionEngaged(Gameplay::Character*) override { ++pettings; }
    int pettings = 0;
};

struct Offer {
    std::vector<ItemTypeAmountPair> items;
    std::string placement;
    // Compares items and placement together, which lets a test check a whole list of offers in one
    // expectation.
    friend bool operator==(const Offer&, const Offer&) = default;
};

// The dog's upgrade window over a dog at level 0 of two (3 and 5 points), pettings worth
// 1 and 5 points, the paid one costing 5 food cans, a 30 s cooldown; the player holds 3 cans.
class FriendshipUpgradeWindowTest : public ItemsTests::InventoryFixture {
protected:
    FriendshipUpgradeWindowTest() {
        Engine::Clock::Set(T0);
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        const ItemsSettings* items =
            LoadCatalogue(R"({"_resources": [{"_id": "FoodCans", "_namePlural": "Food cans", "_icon": "Sprites/FoodCans"}]})");
        inventory = std::make_unique<InventoryModel>(items, nullptr);
        inventory->LoadSync();
        // Added before the subscription below, so the changes list does not contain these 3 cans.
        inventory->Add(ItemId::FoodCans, 3, "Test");
        FriendshipableObjectSettings settings;
        // Everything else stays at its default, which supplies the id, the petting values, the
        // price and the cooldown. The two costs add up to thresholds of 3 and 8 points.
        settings.PointsNeededToGetLevel = {{3}, {5}};
        std::vector<FriendshipableObjectSettings> objects;
        objects.push_back(settings);
        friendshipSettings.SetObjects(std::move(objects));
        // The dog must exist before the friendship model loads, or it would get no record and taps
        // would add no points.
        dog = Engine::GameObject::Create("Dog")->AddComponent<PettedDog>();
        friendship = std::make_unique<FriendshipModel>(&friendshipSettings, nullptr);
        friendship->LoadSync();
        subscription = Engine::Subscription(inventory->ItemChanged, [this](ItemId, int delta, const std::string& source) {
            changes.push_back(std::to_string(delta) + " " + source);
        });
        context.friendship = friendship.get();
        context.inventory = inventory.get();
        context.items = items;
        context.headerIcon = "Sprites/Companions/Dog";
        // Stands in for opening the increase window: it notes the points and what the model
        // answers at that very moment.
        context.openIncreaseWindow = [this](int points) {
            increases.push_back(points);
            reachedLevel.push_back(friendship->WillReachNewLevel(Dog, points));
        };
        context.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& missing, const std::string& placement) {
            offers.push_back({missing, placement});
        };
    }
    // The window goes first because its context points to the friendship model and the inventory.
    // The clock and the registry are shared between tests, so they are reset last.
    ~FriendshipUpgradeWindowTest() override {
        window.reset();
        friendship.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Change the context before calling this, as the window is built from it here. Each call
    // replaces the previous window, so references returned earlier must not be used again.
    DogCompanionFriendshipUpgradeWindowViewModel& Open() {
        window = std::make_unique<DogCompanionFriendshipUpgradeWindowViewModel>(context);
        return *window;
    }

    std::unique_ptr<InventoryModel> inventory;
    FriendshipableObjectsSettings friendshipSettings;
    PettedDog* dog = nullptr;
    std::unique_ptr<FriendshipModel> friendship;
    CompanionFriendshipUpgradeWindowViewModel::Context context;
    std::unique_ptr<DogCompanionFriendshipUpgradeWindowViewModel> window;
    Engine::Subscription subscription;
    std::vector<std::string> changes;
    std::vector<int> increases;
    std::vector<bool> reachedLevel;
    std::vector<Offer> offers;
};

TEST_F(FriendshipUpgradeWindowTest, WithoutThePriceAPaidTapOffersItAndCollectingTheRestEnablesIt) {
    DogCompanionFriendshipUpgradeWindowViewModel& upgrade = Open();
    EXPECT_EQ(upgrade.WindowTitle(), "Pet your dog to increase bonding level");
    EXPECT_EQ(upgrade.PaidOptionBtnLabel(), "5");
    EXPECT_EQ(upgrade.FreeOptionBtnLabel(), "Free");
    EXPECT_EQ(upgrade.FriendshipAmountForFreeOption(), 1);
    EXPECT_EQ(upgrade.FriendshipAmountForPaidOption(), 5);
    EXPECT_EQ(upgrade.ResourceIconForPaidOption(), "Sprites/FoodCans");
    EXPECT_EQ(upgrade.HeaderIcon(), "Sprites/Companions/Dog");
    EXPECT_FALSE(upgrade.HasEnoughResources().Value());

    upgrade.TapPaid();
    // The offer names the full price of 5 cans, not the 2 that are lacking, and the tap adds no
    // points.
    EXPECT_EQ(offers, (std::vector<Offer>{{{{ItemId::FoodCans, 5}}, "rew_GetRes_FriendshipUpgrade"}}));
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 0);

    int flagChanges = 0;
    Engine::Subscription watch(upgrade.HasEnoughResources().Changed, [&] { ++flagChanges; });
    // 3 + 2 gives exactly the price, which is enough. The open window follows the inventory and
    // reports the flag's change once.
    inventory->Add(ItemId::FoodCans, 2, "Test");
    EXPECT_TRUE(upgrade.HasEnoughResources().Value());
    EXPECT_EQ(flagChanges, 1);

    upgrade.TapPaid();
    EXPECT_EQ(increases, (std::vector<int>{5}));
    EXPECT_EQ(reachedLevel, (std::vector<bool>{true}));  // asked before the points were added
    // 5 points pass the threshold of 3 but not 8, so the dog is at level 1 and further taps remain
    // possible.
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 5);
    EXPECT_EQ(inventory->GetAmount(ItemId::FoodCans), 0);
    EXPECT_EQ(changes.back(), "-5 FriendshipUpgrade");
    EXPECT_EQ(dog->pettings, 1);
    // Paying empties the stock, and the flag falls back without the window being reopened.
    EXPECT_FALSE(upgrade.HasEnoughResources().Value());
}

TEST_F(FriendshipUpgradeWindowTest, TheFreePettingIgnoresTheCooldownAndRestartsItOnlyAtTheBase) {
    struct Row {
        const char* name;
        bool updateNextEngagementTime;
        std::int64_t nextEngagement;
    };
    friendship->EngageBaseInteraction(Dog, true);  // cooling down until T0 + 30
    const std::int64_t cooling = friendship->GetFriendshipableObjectData(Dog)->NextEngagementTime();
    Engine::Clock::Set(T0 + 10);
    // At T0 + 10 the cooldown still has 20 s to run, yet both taps work. The first leaves the end
    // at T0 + 30; the second moves it to T0 + 40, local time in both cases.
    const Row rows[] = {{"DuringAnExpedition", false, cooling}, {"AtTheBase", true, LocalClock::NowSeconds() + 30}};
    for (const Row& row : rows) {
        context.updateNextEngagementTime = row.updateNextEngagementTime;
        const int before = friendship->GetCurrentPoints(Dog);
        Open().TapFree();
        EXPECT_EQ(friendship->GetCurrentPoints(Dog), before + 1) << row.name;
        EXPECT_EQ(friendship->GetFriendshipableObjectData(Dog)->NextEngagementTime(), row.nextEngagement) << row.name;
    }
    // The engagement before the loop and one for each of the two taps.
    EXPECT_EQ(dog->pettings, 3);
}

TEST_F(FriendshipUpgradeWindowTest, AtTheMaximumLevelBothButtonsReadMaxLevelAndTapsDoNothing) {
    friendship->AddFriendshipPoints(Dog, 8);
    // Brings the stock to 13 cans, so the price cannot be the reason why the paid tap does
    // nothing.
    inventory->Add(ItemId::FoodCans, 10, "Test");
    DogCompanionFriendshipUpgradeWindowViewModel& upgrade = Open();
    EXPECT_FALSE(upgrade.CanIncrease().Value());
    EXPECT_EQ(upgrade.FreeOptionBtnLabel(), "Max level");
    EXPECT_EQ(upgrade.PaidOptionBtnLabel(), "Max level");
    upgrade.TapFree();
    upgrade.TapPaid();
    EXPECT_TRUE(increases.empty());
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 8);
    EXPECT_EQ(inventory->GetAmount(ItemId::FoodCans), 13);
}

TEST_F(FriendshipUpgradeWindowTest, ReachingTheMaximumWhileOpenKeepsTheButtonsUntilTheNextOpening) {
    // One point short of the maximum at 8, so a single free petting reaches it while the window is
    // open.
    friendship->AddFriendshipPoints(Dog, 7);
    DogCompanionFriendshipUpgradeWindowViewModel& upgrade = Open();
    upgrade.TapFree();
    EXPECT_TRUE(friendship->HasMaxLevel(Dog));
    // Whether the buttons work is decided when the window is built. The second tap is therefore
    // still accepted and takes the points to 9; only the newly opened window reads the maximum.
    EXPECT_TRUE(upgrade.CanIncrease().Value());
    upgrade.TapFree();
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 9);
    EXPECT_FALSE(Open().CanIncrease().Value());
}

TEST_F(FriendshipUpgradeWindowTest, ADisposedWindowNoLongerFollowsTheInventory) {
    DogCompanionFriendshipUpgradeWindowViewModel& upgrade = Open();
    upgrade.Dispose();
    inventory->Add(ItemId::FoodCans, 5, "Test");
    // 3 + 5 cans would cover the price, but the flag keeps the value it had when the window was
    // disposed.
    EXPECT_FALSE(upgrade.HasEnoughResources().Value());
    upgrade.TapPaid();  // its window is gone: nothing is offered
    EXPECT_TRUE(offers.empty());
}

}  // namespace FriendshipUpgradeWindowTestsLocal
