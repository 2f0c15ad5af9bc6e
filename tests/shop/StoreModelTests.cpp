#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/views/IToastPresenter.h"
#include "framework/save/SimpleDataKey.h"
#include "items/IInventory.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"
#include "platform/services/StoreStandIn.h"
#include "shop/StoreModel.h"
#include "shop/StoreProductsHelper.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/RecordingInventory.h"

namespace StoreModelTestsLocal {

using Tundralis::StoreModel;
using Tundralis::StoreProduct;
using Tundralis::StoreProductCategory;
using Tundralis::StoreProductName;
using Tundralis::StoreProductType;
using Engine::StoreStandIn;

using WeaponsInventory = Tests::RecordingInventory;

// The text is copied into a string because the view need not outlive the call.
class RecordingToasts : public Tundralis::UI::IToastPresenter {
public:
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// The flag is taken by value, so the coroutine keeps its own copy. The tests read the answers
// straight after BuyProduct, so the check has to finish within that call.
Engine::Task<bool> AnswerConnection(bool online) { co_return online; }

// The co_return after the throw is never reached, but it makes this function a coroutine. The
// exception therefore belongs to the task and meets the model where the task is awaited, not where
// the function is called.
Engine::Task<bool> FailConnection() {
    throw std::runtime_error("no answer");
    co_return false;
}

// A store model over the real save store and the platform's store stand-in,
// online unless a test says otherwise; the events it raises are written down.
class StoreModelTest : public SpineTests::SpineFixture {
protected:
    StoreModelTest() {
        StoreStandIn::Reset();
        ReadySaving();
    }
    ~StoreModelTest() override { StoreStandIn::Reset(); }

    StoreModel& Make() {
        StoreModel::Collaborators c;
        c.toasts = &toasts;
        // Both flags are read at each check, so a test can go offline between purchases without a
        // new model; failConnection wins over online.
        c.hasConnection = [this] { return failConnection ? FailConnection() : AnswerConnection(online); };
        c.setNoAdsPurchased = [this] { ++noAdsTold; };
        c.inventory = &inventory;
        // The new model is built before the assignment destroys the old one, so a test that
        // restarts resets the pointer first to keep the two from overlapping.
        model = std::make_unique<StoreModel>(std::move(c));
        // The events are subscribed only after the load, so nothing raised during it would reach
        // the list. The no-ads callback is already in place by then, which is why noAdsTold can
        // rise inside Make.
        model->LoadSync();
        model->PurchaseCompleted().Subscribe([this](StoreProductCategory category) {
            events.push_back("completed " + std::to_string(static_cast<int>(category)));
        });
        model->ProductPurchaseCompleted().Subscribe([this](const StoreProduct& product) {
            events.push_back("product " + std::to_string(static_cast<int>(product.Name)));
        });
        model->OnPurchaseFinalized().Subscribe([this](const StoreProduct& product) {
            events.push_back("finalized " + std::to_string(static_cast<int>(product.Name)));
        });
        return *model;
    }

    // The callback's answers, in order; none while it has not run.
    std::function<void(bool)> Record() {
        return [this](bool success) { answers.push_back(success); };
    }

    RecordingToasts toasts;
    WeaponsInventory inventory;
    bool online = true;
    bool failConnection = false;
    int noAdsTold = 0;
    std::vector<std::string> events;
    std::vector<bool> answers;
    // Declared last and so destroyed first, before the toasts, inventory and counters that its
    // collaborators refer to.
    std::unique_ptr<StoreModel> model;
};

TEST_F(StoreModelTest, OfflineShowsTheToastAndAnswersFalseWithoutAskingTheStore) {
    struct Case {
        const char* name;
        bool online;
        bool failConnection;
        bool withCheck;
    };
    // Three ways of having no connection must end alike: an answer of false, an exception from the
    // check even though online is true, and no check supplied at all.
    const Case cases[] = {
        {"the check answers offline", false, false, true},
        {"the check fails", true, true, true},
        {"no connection model", true, false, false},
    };
    // The store would approve anything, so a request that slipped past the connection check would
    // show up as a purchase.
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Approve);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.shown.clear();
        answers.clear();
        online = c.online;
        failConnection = c.failConnection;
        // The collaborators are built by hand because Make always supplies a connection check, and
        // the last row needs it left out.
        StoreModel::Collaborators collaborators;
        collaborators.toasts = &toasts;
        if (c.withCheck)
            collaborators.hasConnection = [this] { return failConnection ? FailConnection() : AnswerConnection(online); };
        StoreModel store(std::move(collaborators));
        store.LoadSync();
        store.BuyProduct(StoreProductName::NoAds, Record());
        EXPECT_EQ(toasts.shown, std::vector<std::string>{"Check your internet connection !"});
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_TRUE(StoreStandIn::PurchaseRequests().empty());
        EXPECT_FALSE(store.WasNonConsumablePurchased(StoreProductName::NoAds));
    }
}

TEST_F(StoreModelTest, AnApprovedPurchaseRunsItsProcessorThenRaisesTheEventsInOrder) {
    struct Case {
        StoreProductName product;
        const char* storeId;
        StoreProductCategory category;
        bool recorded;
        int noAdsTold;
    };
    // The two skins complete like the other products but are expected to leave no purchase record,
    // so WasNonConsumablePurchased stays false for them. Only the no-ads product tells the SDK.
    const Case cases[] = {
        {StoreProductName::NoAds, "tundralis.noads", StoreProductCategory::NoAds, true, 1},
        {StoreProductName::DoubleIdleLoot, "tundralis.doubleidleloot", StoreProductCategory::Boosters, true, 0},
        {StoreProductName::SniperMiniGameUpgrade, "tundralis.sniperminigameupgrade", StoreProductCategory::Boosters,
         true, 0},
        {StoreProductName::ToolDamageBooster, "tundralis.tooldamagebooster", StoreProductCategory::Boosters, true, 0},
        {StoreProductName::Outfit, "tundralis.outfit", StoreProductCategory::Skin, false, 0},
        {StoreProductName::ToolSkin, "tundralis.toolskin", StoreProductCategory::Skin, false, 0},
        {StoreProductName::BattlePass2, "tundralis.battlepass2", StoreProductCategory::BattlePass, true, 0},
        {StoreProductName::ScavengePass, "tundralis.scavengepass", StoreProductCategory::BattlePass, true, 0},
    };
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Approve);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeId);
        events.clear();
        answers.clear();
        Make();
        // The no-ads bought in the first case is saved: every later load tells the SDK again.
        noAdsTold = 0;
        // Each event sees the processor's work done.
        model->PurchaseCompleted().Subscribe([this, &c](StoreProductCategory) {
            EXPECT_EQ(model->WasNonConsumablePurchased(c.product), c.recorded);
        });
        model->BuyProduct(c.product, Record());
        const std::string name = std::to_string(static_cast<int>(c.product));
        // The order is fixed: the category first, then the product, then the finalized notice. A
        // set of the same entries in another order fails.
        EXPECT_EQ(events, (std::vector<std::string>{"completed " + std::to_string(static_cast<int>(c.category)),
                                                    "product " + name, "finalized " + name}));
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(StoreStandIn::PurchaseRequests().back(), c.storeId);
        EXPECT_EQ(model->WasNonConsumablePurchased(c.product), c.recorded);
        EXPECT_EQ(noAdsTold, c.noAdsTold);
        EXPECT_TRUE(toasts.shown.empty());
        // The check subscribed above belongs to this row's product, so its model has to go before
        // the next row buys something else.
        model.reset();
        Restart();
    }
}

TEST_F(StoreModelTest, ADeclinedOrUnknownPurchaseAnswersFalseAndGrantsNothing) {
    Make();
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Decline);
    model->BuyProduct(StoreProductName::NoAds, Record());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(model->WasNonConsumablePurchased(StoreProductName::NoAds));
    // A refusal must not switch the adverts off, so the count stays at zero.
    EXPECT_EQ(noAdsTold, 0);

    StoreStandIn::SetAnswer(StoreStandIn::Answer::Approve);
    answers.clear();
    // None has no entry among the products sold, so the model has to answer false itself, with the
    // store ready to approve.
    model->BuyProduct(StoreProductName::None, Record());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(events.empty());
    // The single request is the declined one from before; asking for None added no second request.
    EXPECT_EQ(StoreStandIn::PurchaseRequests().size(), 1u);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "[StoreModel] The store sells no product -1"));
}

TEST_F(StoreModelTest, ABoughtNonConsumableIsSavedAtOnceUnderItsPurchasedKeyAndTheGroupsOtherKeysStay) {
    // A value another shop feature wrote in the group before.
    Brask::ModelDataUpdates earlier(Brask::DataGroupKey::StoreModel, "1.0");
    // This is written to the same group before the model exists, so the purchase has to be merged
    // into the group and not replace it.
    earlier.Add(Brask::SimpleDataKey::PendingDailyResourcePack, Brask::DataValue(std::string("pack")));
    ASSERT_TRUE(Saving().Save(earlier));
    Restart();

    Make();
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Approve);
    model->BuyProduct(StoreProductName::NoAds, Record());
    // No save-all comes between the purchase and the restart, so only what BuyProduct wrote by
    // itself can be found afterwards.
    model.reset();
    Restart();

    // The expectations sit inside a callback that might not run; the flag keeps the test from
    // passing without having checked anything.
    bool read = false;
    Saving().Load(Brask::DataGroupKey::StoreModel, [&read](Brask::ModelDataUpdates& values) {
        read = true;
        EXPECT_TRUE(values.GetBool(Tundralis::StoreProductsHelper::GetPurchasedProductID(StoreProductName::NoAds),
                                   false, false));
        EXPECT_EQ(values.GetString(Brask::SimpleDataKey::PendingDailyResourcePack, "", false), "pack");
    });
    EXPECT_TRUE(read);
    // The key is spelled out as "Purchased_" plus the store id because it is part of the save
    // format: with another spelling, purchases already saved would no longer be found.
    EXPECT_EQ(Tundralis::StoreProductsHelper::GetPurchasedProductID(StoreProductName::NoAds), "Purchased_tundralis.noads");

    // The next run reads it back and keeps the adverts off from the start.
    noAdsTold = 0;
    Make();
    EXPECT_TRUE(model->WasNonConsumablePurchased(StoreProductName::NoAds));
    EXPECT_FALSE(model->WasNonConsumablePurchased(StoreProductName::DoubleIdleLoot));
    EXPECT_EQ(noAdsTold, 1);
}

TEST_F(StoreModelTest, AnAnswerThatComesAfterTheModelWentReportsFailureAndTouchesNothing) {
    Make();
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Defer);
    model->BuyProduct(StoreProductName::DoubleIdleLoot, Record());
    model->BuyProduct(StoreProductName::NoAds, Record());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(StoreStandIn::PendingCount(), 2u);

    model.reset();
    // The store approves both, yet the callbacks hear false because no model is left to grant
    // anything. They can still run, since they capture the fixture and not the model. The returned
    // 2 shows that both requests were answered.
    EXPECT_EQ(StoreStandIn::AnswerPending(true), 2u);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(noAdsTold, 0);
}

TEST_F(StoreModelTest, ADeferredAnswerCompletesThePurchaseWhenItComes) {
    Make();
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Defer);
    model->BuyProduct(StoreProductName::SniperMiniGameUpgrade, Record());
    // An open request is not yet a purchase: the product is recorded only once the approval
    // arrives.
    EXPECT_FALSE(model->WasNonConsumablePurchased(StoreProductName::SniperMiniGameUpgrade));
    StoreStandIn::AnswerPending(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(model->WasNonConsumablePurchased(StoreProductName::SniperMiniGameUpgrade));
    // One each of completed, product and finalized, the same as for an immediate approval.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(StoreModelTest, ThePriceIsTheStoresLocalizedTextElseTheBuiltInOfflinePrice) {
    Make();
    // Prices are set by store id but asked for by product name, so the lookup goes through the
    // product table.
    StoreStandIn::SetLocalizedPrice("tundralis.doubleidleloot", "4,99 €");
    StoreStandIn::SetLocalizedPrice("tundralis.noads", "");
    EXPECT_EQ(model->GetPrice(StoreProductName::DoubleIdleLoot), "4,99 €");
    // An empty store text is no price.
    EXPECT_EQ(model->GetPrice(StoreProductName::NoAds), Tundralis::StoreProductsHelper::Find(StoreProductName::NoAds)->offlinePrice);
    EXPECT_FALSE(model->GetPrice(StoreProductName::NoAds).empty());
    // No store text was set for this product, so the built-in price is used; None has no table
    // entry and gives an empty text.
    EXPECT_EQ(model->GetPrice(StoreProductName::SniperMiniGameUpgrade), "$2.99");
    EXPECT_EQ(model->GetPrice(StoreProductName::None), "");
}

TEST_F(StoreModelTest, RestoringRecordsTheOwnedNonConsumablesOnce) {
    Make();
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Approve);
    model->BuyProduct(StoreProductName::DoubleIdleLoot, Record());
    // The purchase above raised its own three events; clearing them leaves only what the restore
    // adds.
    events.clear();
    // Of the four ids only no-ads brings something new: the idle-loot product is already recorded,
    // the outfit is not a kind that is recorded, and the last id belongs to no product.
    StoreStandIn::SetOwned({"tundralis.noads", "tundralis.doubleidleloot", "tundralis.outfit", "other.app"});
    model->RestorePurchases();
    const std::string noAds = std::to_string(static_cast<int>(StoreProductName::NoAds));
    EXPECT_EQ(events, (std::vector<std::string>{"completed " + std::to_string(static_cast<int>(StoreProductCategory::NoAds)),
                                                "product " + noAds, "finalized " + noAds}));
    EXPECT_TRUE(model->WasNonConsumablePurchased(StoreProductName::NoAds));
    EXPECT_FALSE(model->WasNonConsumablePurchased(StoreProductName::Outfit));
    // A restored no-ads purchase must switch the adverts off just as a bought one does, and only
    // once.
    EXPECT_EQ(noAdsTold, 1);
    // A second restore finds nothing new.
    events.clear();
    model->RestorePurchases();
    EXPECT_TRUE(events.empty());
}

TEST_F(StoreModelTest, AWeaponProductIsRecordedAndCreatesItsWeaponOnceWhenNoneIsOwned) {
    struct Case {
        StoreProductName product;
        Tundralis::ItemId weapon;
        const char* added;
    };
    // The product and item spellings differ in case, as in rifle_A15Custom and Rifle_A15custom, so
    // the pairing cannot be made by comparing names. The expected text holds the item, the amount
    // and the source.
    const Case cases[] = {
        {StoreProductName::rifle_A15Custom, Tundralis::ItemId::Rifle_A15custom, "Rifle_A15custom 1 WeaponTrader"},
        {StoreProductName::handgun_tactical, Tundralis::ItemId::Handgun_tactical, "Handgun_tactical 1 WeaponTrader"},
        {StoreProductName::sniper_42, Tundralis::ItemId::Sniper_42, "Sniper_42 1 WeaponTrader"},
    };
    Make();
    StoreStandIn::SetAnswer(StoreStandIn::Answer::Approve);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        inventory.added.clear();
        model->BuyProduct(c.product, Record());
        EXPECT_EQ(inventory.added, std::vector<std::string>{c.added});
        EXPECT_TRUE(model->WasNonConsumablePurchased(c.product));
        // A second purchase (or a restore) adds no copy of an owned weapon.
        model->BuyProduct(c.product, Record());
        EXPECT_EQ(inventory.added.size(), 1u);
    }
    // Three products bought twice each give six answers. The repeat is still a success for the
    // buyer, even though it adds no weapon.
    EXPECT_EQ(answers, std::vector<bool>(6, true));
    // A product that brings no weapon maps to Undefined, which marks that there is nothing to
    // create.
    EXPECT_EQ(StoreModel::WeaponOf(StoreProductName::NoAds), Tundralis::ItemId::Undefined);

}

TEST_F(StoreModelTest, ARestoreOnANewDeviceCreatesTheWeaponTheStoreSaysIsOwned) {
    Make();
    // No answer is set for purchases because a restore reads the owned list and does not buy.
    // Nothing was recorded here before, so both the record and the weapon must come from that
    // list.
    StoreStandIn::SetOwned({"tundralis.sniper_42"});
    model->RestorePurchases();
    EXPECT_EQ(inventory.added, std::vector<std::string>{"Sniper_42 1 WeaponTrader"});
    EXPECT_TRUE(model->WasNonConsumablePurchased(StoreProductName::sniper_42));
}

TEST_F(StoreModelTest, AnUpgradablesResourcePackIsOfferedUntilBoughtOnceAndTheCountIsWrittenAtOnce) {
    using Tundralis::UpgradableObjectId;
    Make();
    for (UpgradableObjectId id : {UpgradableObjectId::FakeCampNearestTownOne, UpgradableObjectId::IceMeltBlockade,
                                  UpgradableObjectId::LockedBarnGate})
        EXPECT_TRUE(model->IsUpgradableResourcePackAvailable(id)) << "nothing bought yet";
    // The same object is recorded twice so that the saved value tells a count from a flag: its key
    // must hold 2 while the other object's holds 1. Either value ends the offer for that object
    // only.
    model->RecordUpgradableResourcePackPurchase(UpgradableObjectId::LockedBarnGate);
    model->RecordUpgradableResourcePackPurchase(UpgradableObjectId::LockedBarnGate);
    model->RecordUpgradableResourcePackPurchase(UpgradableObjectId::FakeCampNearestTownOne);
    EXPECT_FALSE(model->IsUpgradableResourcePackAvailable(UpgradableObjectId::FakeCampNearestTownOne));
    EXPECT_FALSE(model->IsUpgradableResourcePackAvailable(UpgradableObjectId::LockedBarnGate));
    EXPECT_TRUE(model->IsUpgradableResourcePackAvailable(UpgradableObjectId::IceMeltBlockade)) << "another object";
    // No save-all in between: the record must already be on disk.
    model.reset();
    Restart();

    bool read = false;
    Saving().Load(Brask::DataGroupKey::StoreModel, [&read](Brask::ModelDataUpdates& values) {
        read = true;
        EXPECT_EQ(values.GetInt(
                      Tundralis::StoreModelData::ResourcesPackPurchasesCountKey(UpgradableObjectId::FakeCampNearestTownOne),
                      0, false),
                  1);
        EXPECT_EQ(values.GetInt(
                      Tundralis::StoreModelData::ResourcesPackPurchasesCountKey(UpgradableObjectId::LockedBarnGate), 0,
                      false),
                  2);
    });
    EXPECT_TRUE(read);
    Make();
    // The availability is asked again on a fresh model, so it has to come from the saved counts
    // and not from memory.
    EXPECT_FALSE(model->IsUpgradableResourcePackAvailable(UpgradableObjectId::FakeCampNearestTownOne));
    EXPECT_FALSE(model->IsUpgradableResourcePackAvailable(UpgradableObjectId::LockedBarnGate));
    EXPECT_TRUE(model->IsUpgradableResourcePackAvailable(UpgradableObjectId::IceMeltBlockade));
}

TEST(StoreProductNames, EveryProductSoldReadsBackFromItsNameAndNoneOrAnUnknownNameDoesNot) {
    for (const Tundralis::StoreProductInfo& info : Tundralis::StoreProductsHelper::All()) {
        const std::string_view name = Brask::EnumName(info.product.Name);
        SCOPED_TRACE(info.storeId);
        ASSERT_FALSE(name.empty()) << "a product sold without a name in the table";
        // Starting from None means a parser that returned true without writing the value would
        // fail the comparison below.
        StoreProductName read = StoreProductName::None;
        EXPECT_TRUE(Tundralis::TryParseStoreProductName(name, read));
        EXPECT_EQ(read, info.product.Name);
    }
    // The starting value is a real product, so a failed parse that wrote None, or anything else,
    // would be noticed at the end.
    StoreProductName read = StoreProductName::NoAds;
    EXPECT_FALSE(Tundralis::TryParseStoreProductName("None", read));
    EXPECT_FALSE(Tundralis::TryParseStoreProductName("resourcespack1", read)) << "exact names only";
    EXPECT_FALSE(Tundralis::TryParseStoreProductName("", read));
    EXPECT_EQ(read, StoreProductName::NoAds) << "a failed read leaves the value";
}

}  // namespace StoreModelTestsLocal
