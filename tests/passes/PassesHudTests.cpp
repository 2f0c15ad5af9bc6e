/*
 * Checks the view models behind the pass buttons and windows without opening a window: titles,
 * time left, claim marks, claiming and the sale of paid tiers. The fixture makes either pass model
 * on request and wires it to a fake store, which answers what was bought and announces purchases.
 * Tests move the models by reaching the gate task, adding tokens, buying products or jumping the
 * clock to the next pass, then read the view models' values. A pass must be running before its
 * tokens or products count for anything on screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/BattlePassModel.h"
#include "passes/ScavengePassLocalSettings.h"
#include "passes/ScavengePassModel.h"
#include "passes/ui/BattlePassesCompactViewModel.h"
#include "passes/ui/BattlePassViewModel.h"
#include "passes/ui/BattlePassWindowViewModel.h"
#include "passes/ui/IPassStageRowViewModel.h"
#include "passes/ui/ScavengePassViewModel.h"
#include "passes/ui/ScavengePassWindowViewModel.h"
#include "tests/passes/PassesTestSupport.h"
#include "tests/support/ModelsByType.h"

namespace PassesHudTestsLocal {

using Tundralis::BattlePassModel;
using Tundralis::ItemId;
using Tundralis::ScavengePassModel;
using Tundralis::StoreProductCategory;
using Tundralis::StoreProductName;

const char* const Gate = "gate";

// Stages at 10 and 30 tokens; the free tier gives gems, the paid one wood; three days a pass.
const char* const HudPassTable = R"({"durationDays": 3,
    "rewards": {"items": [{"id": 1, "itemId": "Gems", "amount": 5}, {"id": 2, "itemId": "Wood", "amount": 3}]},
    "requirements": [10, 20],
    "tiers": [{"tier": "TierOne", "stages": [{"rewards": [1]}, {"rewards": [1]}]},
              {"tier": "TierTwo", "stages": [{"rewards": [2]}, {"rewards": [2]}]}]})";

// The store as the passes read it and the windows buy from it: a purchase asked for is only noted; the
// test records and announces it with Buy.
class Purchases final : public Tundralis::IStorePurchases, public Tundralis::IStoreBuyer {
public:
    // Reports success at once but neither records the product nor raises the purchase event, so
    // paid tiers stay shut until the test calls Buy. The name completed here is the callback
    // parameter, which hides the event member of the same name.
    void BuyProduct(StoreProductName product, std::function<void(bool)> completed) override {
        asked.push_back(product);
        completed(true);
    }
    std::string GetPrice(StoreProductName product) const override {
        return product == StoreProductName::ScavengePass ? "$4.99" : "$9.99";
    }
    std::vector<StoreProductName> asked;

    // Answers from the recorded purchases only; a product that was merely asked for does not
    // count.
    bool WasNonConsumablePurchased(StoreProductName product) const override { return bought.count(product) > 0; }
    Engine::Event<StoreProductCategory>& PurchaseCompleted() override { return completed; }
    // The product is recorded before the event is raised, so a listener that checks the store in
    // its handler already finds it bought. The default category also serves the scavenge pass
    // product.
    void Buy(StoreProductName product, StoreProductCategory category = StoreProductCategory::BattlePass) {
        bought.insert(product);
        completed.Raise(category);
    }

    std::set<StoreProductName> bought;
    Engine::Event<StoreProductCategory> completed;
};

class PassesHudTest : public PassesTests::PassesFixture {
protected:
    // Only the settings are filled here. The models are left to the Make methods, so a test
    // without one of the passes has a null pointer for it.
    PassesHudTest() : table(PassesTests::ReadPass(HudPassTable)) {
        local.SetBattlePasses({"first", "second", "third"});
        scavengeLocal.SetScavengePasses({{"s-first", ItemId::Undefined}, {"s-second", ItemId::Undefined}});
    }
    ~PassesHudTest() override {
        if (battlePass != nullptr) battlePass->Dispose();
        if (scavengePass != nullptr) scavengePass->Dispose();
    }

    // The paid tier check gets the settings as well as the store, because each battle pass has a
    // product of its own: the first two passes have one, the third has none. The window opener
    // goes in through the constructor and here only counts its calls.
    void MakeBattlePass() {
        Tundralis::PassCollaborators c = Collaborators(table, {"first", "second", "third"}, Gate);
        c.isPaidTierBought = BattlePassModel::PaidTiersFromStore(&store, &local);
        c.purchaseCompleted = &store.PurchaseCompleted();
        battlePass = std::make_unique<BattlePassModel>(std::move(c), &local, [this] { ++battleWindows; });
        battlePass->LoadSync();
        battlePass->RegisterSessionTasks(&story);
    }
    // The paid tier check needs the store alone, since one product serves every scavenge pass.
    // Unlike the battle pass, this model gets its window opener through a setter.
    void MakeScavengePass() {
        Tundralis::PassCollaborators c = Collaborators(table, {"s-first", "s-second"}, Gate);
        c.isPaidTierBought = ScavengePassModel::PaidTiersFromStore(&store);
        c.purchaseCompleted = &store.PurchaseCompleted();
        scavengePass = std::make_unique<ScavengePassModel>(std::move(c), &scavengeLocal);
        scavengePass->SetWindowOpener([this] { ++scavengeWindows; });
        scavengePass->LoadSync();
        scavengePass->RegisterSessionTasks(&story);
    }
    // The next pass starts.
    void NextPass(int passes = 1) {
        // The time adds up over calls, so a second call moves on from the first: three days for
        // each pass, the duration in the table. The tick that follows has the models notice the
        // new time.
        now += passes * 3 * kDay;
        Engine::Clock::Set(now);
        time.SecondsTick.Raise(1);
    }

    Tundralis::BattlePassSettings table;
    Tundralis::BattlePassesLocalSettings local;
    Tundralis::ScavengePassLocalSettings scavengeLocal;
    // Declared before the models, which hold a pointer to its event, so it is destroyed after
    // them.
    Purchases store;
    std::unique_ptr<BattlePassModel> battlePass;
    std::unique_ptr<ScavengePassModel> scavengePass;
    Tests::ModelsByType holder;
    int battleWindows = 0;
    int scavengeWindows = 0;
    // The fixture's own record of the time, moved only by NextPass. A test that sets the clock
    // directly leaves it behind, and a later NextPass would count from the old value.
    std::int64_t now = kNow;
};

TEST_F(PassesHudTest, TheBattlePassButtonFollowsThePassItsTokensAndItsClaims) {
    MakeBattlePass();
    // The cast reaches the concrete type, which the creating method does not return by itself.
    auto button = std::dynamic_pointer_cast<Tundralis::UI::BattlePassViewModel>(
        battlePass->CreateBattlePassViewModel(holder));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->TitleText().Value(), "Battle Pass");
    EXPECT_EQ(button->TimeLeftText().Value(), "");
    EXPECT_FALSE(button->IsPassRunning().Value());
    inventory->Add(ItemId::BattlePassToken, 12, "Test");
    EXPECT_FALSE(button->IsClaimAvailable().Value());  // no pass runs yet

    story.Reach(Gate);
    EXPECT_EQ(button->TitleText().Value(), "Battle Pass 1");
    EXPECT_EQ(button->TimeLeftText().Value(), "3d");
    EXPECT_TRUE(button->IsPassRunning().Value());
    EXPECT_TRUE(button->IsClaimAvailable().Value());
    // Twelve tokens reach the stage at 10 in both tiers. With the free one taken, what is left of
    // that stage is in the paid tier, which nobody has bought.
    ASSERT_TRUE(battlePass->TryClaimStage(0, 0));
    EXPECT_FALSE(button->IsClaimAvailable().Value());  // the paid tier's stage is shut

    // The time left follows the clock each second.
    Engine::Clock::Set(kNow + 2 * kDay + 3600);
    // Two days and one hour of the three days are gone, which leaves 23 hours, so the text changes
    // from days to hours.
    time.SecondsTick.Raise(1);
    EXPECT_EQ(button->TimeLeftText().Value(), "23h");

    button->HandleButtonClick();
    EXPECT_EQ(battleWindows, 1);
}

TEST_F(PassesHudTest, BeforeTheGateTokensMakeNoMarkAndAClaimMarkNeedsARunningPass) {
    MakeBattlePass();
    auto button = battlePass->CreateBattlePassViewModel(holder);
    // Forty tokens are more than both stages need, so the missing mark can only come from the pass
    // not running.
    inventory->Add(ItemId::BattlePassToken, 40, "Test");
    EXPECT_FALSE(button->IsClaimAvailable().Value());
    EXPECT_FALSE(battlePass->HasClaimableStage());
}

// Each battle pass has its own product; the button's mark rises when the bought pass's paid stage waits.
TEST_F(PassesHudTest, ABattlePassProductOpensOnlyItsOwnPassesPaidTier) {
    MakeBattlePass();
    auto button = battlePass->CreateBattlePassViewModel(holder);
    story.Reach(Gate);
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    // Taking the free stage first clears the mark, so a mark seen later can only come from the
    // paid tier.
    ASSERT_TRUE(battlePass->TryClaimStage(0, 0));
    ASSERT_FALSE(button->IsClaimAvailable().Value());

    store.Buy(StoreProductName::BattlePass2);
    EXPECT_FALSE(battlePass->CanClaimStage(1, 0));
    EXPECT_FALSE(button->IsClaimAvailable().Value());
    // Another category's purchase tells the passes nothing.
    store.bought.insert(StoreProductName::BattlePass1);
    // The product is already recorded as bought, but the event names another category, so the
    // button does not look again and keeps its old state.
    store.completed.Raise(StoreProductCategory::Boosters);
    EXPECT_FALSE(button->IsClaimAvailable().Value());
    // Recording the product a second time changes nothing in the set; the event with the right
    // category is what brings the mark up.
    store.Buy(StoreProductName::BattlePass1);
    EXPECT_TRUE(button->IsClaimAvailable().Value());
    EXPECT_TRUE(battlePass->TryClaimStage(1, 0));
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 3);
    EXPECT_FALSE(button->IsClaimAvailable().Value());

    // The second pass was bought before it ran; the third has no product at all.
    NextPass();
    EXPECT_EQ(button->TitleText().Value(), "Battle Pass 2");
    // Tokens are added again because each pass counts from nothing: the 10 of the first pass do
    // not reach a stage of the second.
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    EXPECT_TRUE(battlePass->CanClaimStage(1, 0));
    NextPass();
    EXPECT_EQ(button->TitleText().Value(), "Battle Pass 3");
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    EXPECT_TRUE(battlePass->CanClaimStage(0, 0));
    // The free tier's stage is open at the same count, so it is the lack of a product that shuts
    // the paid one, not a shortage of tokens.
    EXPECT_FALSE(battlePass->CanClaimStage(1, 0));
}

TEST_F(PassesHudTest, OneScavengePassProductOpensThePaidTierOfEveryScavengePass) {
    MakeScavengePass();
    auto button = scavengePass->CreateScavengePassViewModel(holder);
    story.Reach(Gate);
    EXPECT_EQ(button->TitleText().Value(), "Scavenge Pass 1");
    inventory->Add(ItemId::ScavengePassResourceToken, 10, "Test");
    EXPECT_FALSE(scavengePass->CanClaimStage(1, 0));
    // A battle pass product is announced in the same category, yet it opens nothing here: the
    // scavenge pass asks for its own product.
    store.Buy(StoreProductName::BattlePass1);
    EXPECT_FALSE(scavengePass->CanClaimStage(1, 0));
    store.Buy(StoreProductName::ScavengePass);
    EXPECT_TRUE(scavengePass->CanClaimStage(1, 0));
    NextPass();
    EXPECT_EQ(button->TitleText().Value(), "Scavenge Pass 2");
    inventory->Add(ItemId::ScavengePassResourceToken, 10, "Test");
    EXPECT_TRUE(scavengePass->CanClaimStage(1, 0));
    button->HandleButtonClick();
    EXPECT_EQ(scavengeWindows, 1);
}

TEST_F(PassesHudTest, WithoutAStoreThePaidTiersStayShut) {
    // Given no store, both makers return something that tests as false, and the model below shows
    // that a pass made without a paid tier check keeps those tiers shut.
    EXPECT_FALSE(BattlePassModel::PaidTiersFromStore(nullptr, &local));
    EXPECT_FALSE(ScavengePassModel::PaidTiersFromStore(nullptr));
    Tundralis::PassCollaborators c = Collaborators(table, {"first"}, Gate);
    BattlePassModel model(std::move(c), &local);
    model.LoadSync();
    model.RegisterSessionTasks(&story);
    story.Reach(Gate);
    // Thirty tokens reach the second stage too, so the paid first stage is refused for its tier
    // and not for want of tokens.
    inventory->Add(ItemId::BattlePassToken, 30, "Test");
    EXPECT_TRUE(model.CanClaimStage(0, 1));
    EXPECT_FALSE(model.CanClaimStage(1, 0));
    // The fixture disposes only the models it holds itself, so this local one is disposed by hand.
    model.Dispose();
}

TEST_F(PassesHudTest, ADisposedButtonNeitherFollowsThePassNorOpensItsWindow) {
    MakeBattlePass();
    auto button = battlePass->CreateBattlePassViewModel(holder);
    button->Dispose();
    // A second Dispose must do no harm. After it the button keeps the title it had before any pass
    // ran, and a click no longer reaches the window opener.
    button->Dispose();
    story.Reach(Gate);
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    EXPECT_EQ(button->TitleText().Value(), "Battle Pass");
    EXPECT_FALSE(button->IsClaimAvailable().Value());
    button->HandleButtonClick();
    EXPECT_EQ(battleWindows, 0);
}

TEST_F(PassesHudTest, TheCompactButtonUnfoldsOnTapAndMarksAStageOfEitherPass) {
    MakeBattlePass();
    MakeScavengePass();
    auto battle = battlePass->CreateBattlePassViewModel(holder);
    auto scavenge = scavengePass->CreateScavengePassViewModel(holder);
    // The compact button is built from the two other buttons' view models and takes its mark from
    // theirs, so either pass can raise it.
    auto compact = battlePass->CreateBattlePassesCompactViewModel(battle, scavenge);
    story.Reach(Gate);
    EXPECT_FALSE(compact->IsExpanded().Value());
    EXPECT_FALSE(compact->IsClaimAvailable().Value());
    compact->HandleButtonClick();
    EXPECT_TRUE(compact->IsExpanded().Value());
    compact->HandleButtonClick();
    EXPECT_FALSE(compact->IsExpanded().Value());

    inventory->Add(ItemId::ScavengePassResourceToken, 10, "Test");
    EXPECT_TRUE(compact->IsClaimAvailable().Value());
    // Both passes now have a stage waiting, so the mark must outlast the first claim and fall only
    // with the second.
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    ASSERT_TRUE(scavengePass->TryClaimStage(0, 0));
    EXPECT_TRUE(compact->IsClaimAvailable().Value());  // the battle pass's stage still waits
    ASSERT_TRUE(battlePass->TryClaimStage(0, 0));
    EXPECT_FALSE(compact->IsClaimAvailable().Value());

    // Without one of the passes the other alone decides.
    Tundralis::UI::BattlePassesCompactViewModel alone(battle, nullptr);
    // Twenty more make 30, which reaches the second stage; the first was claimed above and could
    // not raise the mark again.
    inventory->Add(ItemId::BattlePassToken, 20, "Test");
    EXPECT_TRUE(alone.IsClaimAvailable().Value());
    compact->Dispose();
    alone.Dispose();
}

TEST_F(PassesHudTest, TheWindowClaimsTheFreeStageFirstThenTheBoughtTier) {
    MakeBattlePass();
    story.Reach(Gate);
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    // The null takes the place of the window stack: claiming needs only the model and the
    // inventory, so no window is opened.
    Tundralis::UI::BattlePassWindowViewModel window(*battlePass, nullptr, &time, inventory.get());
    ASSERT_TRUE(window.IsClaimAvailable().Value());
    // One call claims one stage, the free tier's first: five gems and no wood. The paid stage at
    // the same count follows only after the purchase, with a claim of its own.
    window.Claim();
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 5);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0);
    EXPECT_FALSE(window.IsClaimAvailable().Value());
    window.Claim();  // the paid stage is shut
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0);

    store.Buy(StoreProductName::BattlePass1);
    ASSERT_TRUE(window.IsClaimAvailable().Value());
    window.Claim();
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 3);
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 5);
    EXPECT_FALSE(window.IsClaimAvailable().Value());
    window.Dispose();
}

// The window sells the running pass's paid tiers until they are bought; the purchase opens them.
TEST_F(PassesHudTest, TheWindowSellsEachPassesPaidTierUntilItIsBought) {
    MakeBattlePass();
    Tundralis::UI::BattlePassWindowViewModel window(*battlePass, nullptr, &time, inventory.get(), &store);
    EXPECT_FALSE(window.IsBuyAvailable().Value());  // no pass runs yet
    window.Buy();
    EXPECT_TRUE(store.asked.empty());

    story.Reach(Gate);
    ASSERT_TRUE(window.IsBuyAvailable().Value());
    EXPECT_EQ(window.PriceText().Value(), "$9.99");
    // The store answers this call with success, but the sale goes on until the purchase is
    // recorded and announced below.
    window.Buy();
    ASSERT_EQ(store.asked, std::vector<StoreProductName>{StoreProductName::BattlePass1});
    // The store records it and announces the purchase.
    store.Buy(StoreProductName::BattlePass1);
    EXPECT_FALSE(window.IsBuyAvailable().Value());
    EXPECT_EQ(window.PriceText().Value(), "");
    window.Buy();
    // With the product bought, Buy does not reach the store again, so the list of requests stays
    // at one.
    EXPECT_EQ(store.asked.size(), 1u);

    NextPass();
    ASSERT_TRUE(window.IsBuyAvailable().Value());
    window.Buy();
    // The product follows the running pass, so the same window now asks for the second one.
    EXPECT_EQ(store.asked.back(), StoreProductName::BattlePass2);
    // The third pass has no product: nothing for sale.
    NextPass();
    EXPECT_FALSE(window.IsBuyAvailable().Value());
    window.Buy();
    EXPECT_EQ(store.asked.size(), 2u);

    Tundralis::UI::BattlePassWindowViewModel storeless(*battlePass, nullptr, &time, inventory.get());
    NextPass();  // the list wraps to the first, bought
    // The two view models refuse for different reasons: this one has no store, the other has one
    // but the first pass's product is already bought.
    EXPECT_FALSE(storeless.IsBuyAvailable().Value());
    EXPECT_FALSE(window.IsBuyAvailable().Value());
    window.Dispose();
    storeless.Dispose();
}

TEST_F(PassesHudTest, TheScavengePassWindowSellsOneProductForEveryPass) {
    MakeScavengePass();
    Tundralis::UI::ScavengePassWindowViewModel window(*scavengePass, nullptr, &time, inventory.get(), &store);
    story.Reach(Gate);
    ASSERT_TRUE(window.IsBuyAvailable().Value());
    EXPECT_EQ(window.PriceText().Value(), "$4.99");
    window.Buy();
    EXPECT_EQ(store.asked, std::vector<StoreProductName>{StoreProductName::ScavengePass});
    store.Buy(StoreProductName::ScavengePass);
    EXPECT_FALSE(window.IsBuyAvailable().Value());
    // The purchase carries over to the next scavenge pass, so there is nothing left to sell.
    NextPass();
    EXPECT_FALSE(window.IsBuyAvailable().Value());
    window.Dispose();
}

// A stage's row counts the paid tier once it is bought: claimed again only when both tiers are.
TEST_F(PassesHudTest, AStagesRowIsClaimedWhenEveryOpenTierIs) {
    MakeBattlePass();
    story.Reach(Gate);
    Tundralis::UI::BattlePassWindowViewModel window(*battlePass, nullptr, &time, inventory.get(), &store);
    ASSERT_EQ(window.Stages().Count(), 2);
    // The reference is kept through the purchase below, so the row is expected to update in place;
    // it is not used after the window is disposed.
    Tundralis::UI::IPassStageRowViewModel& first = *window.Stages()[0];
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    first.Claim();
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 5);
    // The paid tier is shut and does not count yet, so the free claim alone makes the row claimed.
    EXPECT_TRUE(first.IsClaimed().Value());
    EXPECT_FALSE(first.IsClaimAvailable().Value());
    first.Claim();  // the paid tier is shut
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0);

    store.Buy(StoreProductName::BattlePass1);
    // The purchase adds an unclaimed reward to a stage that was finished, so the row goes back to
    // claimable until the wood is taken.
    EXPECT_FALSE(first.IsClaimed().Value());
    ASSERT_TRUE(first.IsClaimAvailable().Value());
    first.Claim();
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 3);
    EXPECT_TRUE(first.IsClaimed().Value());
    // The second row needs 30 tokens and only 10 were added, so buying the tier does not make it
    // reached.
    EXPECT_FALSE(window.Stages()[1]->IsReached().Value());
    window.Dispose();
}

}  // namespace PassesHudTestsLocal
