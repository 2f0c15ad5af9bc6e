/*
 * Runs a real SpecialOffersModel with two real SpecialOfferProcessor objects, replacing only the
 * store, the session, the task numbering and the window with values a test sets. Make wires these
 * in by pointer or by a lambda over the fixture, so a field changed after Make is seen at the next
 * question. CanShowInUI only answers, while TryShowSpecialOfferUI goes on to the window callback
 * and raises OfferShown if that callback returned true. The save behind it is real, so what was
 * shown is checked by destroying the model, calling Restart and calling Make again.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/idleloot/IStorePurchases.h"
#include "shop/offers/SpecialOfferProcessor.h"
#include "shop/offers/SpecialOffersModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tests/spine/saving_Fakes.h"

namespace SpecialOffersModelTestsLocal {

using Tundralis::ISpecialOffersProcessor;
using Tundralis::SpecialOffer;
using Tundralis::SpecialOfferProcessor;
using Tundralis::SpecialOffersModel;
using Tundralis::StoreProductName;

// Ownership is membership in the set, so a test buys or forgets a product by editing bought
// directly; no event follows from that.
class FakeStore : public Tundralis::IStorePurchases {
public:
    bool WasNonConsumablePurchased(StoreProductName product) const override { return bought.count(product) > 0; }
    Engine::Event<Tundralis::StoreProductCategory>& PurchaseCompleted() override { return completed; }
    std::set<StoreProductName> bought;
    Engine::Event<Tundralis::StoreProductCategory> completed;
};

// The index stays 0 whatever latest holds, so a test moves the story through the GUID alone.
class FakeSession : public Tundralis::IGameplaySessionTasks {
public:
    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return nullptr; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return settings;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    const std::string& LatestReachedTaskGuid() const override { return latest; }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent() override {
        return changed;
    }
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> settings;
    std::string latest;
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> changed;
};

// The two offers over a fake store and session, tasks numbered by GUID; the
// no-ads offer shows from task 6, the tool-damage offer from task 15. The
// window "opens" while windowOpens is true.
class SpecialOffersTest : public SpineTests::SpineFixture {
protected:
    // This runs before every test body, so saving is ready by the time Make calls LoadSync.
    SpecialOffersTest() { ReadySaving(); }

    SpecialOffersModel& Make() {
        SpecialOfferProcessor::Collaborators c;
        c.store = &store;
        c.session = &session;
        // A GUID outside the map becomes -1, which is below each task an offer waits for here (5,
        // 6 or 15), so an unnumbered task keeps an offer hidden.
        c.absoluteTaskNumber = [this](const std::string& guid) {
            auto found = numbers.find(guid);
            return found == numbers.end() ? -1 : found->second;
        };
        std::vector<std::unique_ptr<ISpecialOffersProcessor>> processors;
        // The task comes through a function over noAdsTask rather than as a number, which lets a
        // test move it after the processor is built.
        processors.push_back(std::make_unique<SpecialOfferProcessor>(SpecialOffer::NoAds, StoreProductName::NoAds,
                                                                     [this] { return noAdsTask; }, c));
        processors.push_back(std::make_unique<SpecialOfferProcessor>(
            SpecialOffer::ToolDamageBoost, StoreProductName::ToolDamageBooster, [] { return 15; }, c));
        // The product is noted before the answer is given, so windows counts requests for a
        // window, including those that did not open.
        model = std::make_unique<SpecialOffersModel>(std::move(processors), [this](ISpecialOffersProcessor& processor,
                                                                                   SpecialOffer offer) {
            EXPECT_EQ(processor.Offer(), offer);
            windows.push_back(processor.Product());
            return windowOpens;
        });
        model->LoadSync();
        model->OfferShown().Subscribe([this](SpecialOffer offer) { shown.push_back(offer); });
        return *model;
    }

    FakeStore store;
    FakeSession session;
    // The numbers sit on and just below the two thresholds: 5 and 6 around the no-ads task, 14 and
    // 15 around the tool-damage task.
    std::map<std::string, int> numbers{{"task-5", 5}, {"task-6", 6}, {"task-14", 14}, {"task-15", 15}};
    int noAdsTask = 6;
    bool windowOpens = true;
    std::vector<StoreProductName> windows;
    // Make clears neither list, so after a restart they hold the entries of both runs.
    std::vector<SpecialOffer> shown;
    // Declared last and so destroyed first, while the store, session and maps its processors point
    // to still exist.
    std::unique_ptr<SpecialOffersModel> model;
};

TEST_F(SpecialOffersTest, AnOfferShowsWhileItsProductIsNotBoughtAndTheStoryReachedItsTask) {
    struct Case {
        const char* name;
        SpecialOffer offer;
        std::string latest;
        bool bought;
        bool canShow;
    };
    // For no-ads with threshold 6, "task-5" gives 5 and is refused, while "task-6" gives 6 and
    // passes. The empty GUID is expected to pass although the map would give -1 for it, so it must
    // not go through the number comparison.
    const Case cases[] = {
        {"no-ads before any reached task", SpecialOffer::NoAds, "", false, true},
        {"no-ads one task early", SpecialOffer::NoAds, "task-5", false, false},
        {"no-ads at its task", SpecialOffer::NoAds, "task-6", false, true},
        {"no-ads past its task", SpecialOffer::NoAds, "task-15", false, true},
        {"no-ads bought", SpecialOffer::NoAds, "task-15", true, false},
        {"no-ads bought before any task", SpecialOffer::NoAds, "", true, false},
        {"no-ads on a task the settings do not number", SpecialOffer::NoAds, "unknown", false, false},
        {"tool damage one task early", SpecialOffer::ToolDamageBoost, "task-14", false, false},
        {"tool damage at its task", SpecialOffer::ToolDamageBoost, "task-15", false, true},
        {"tool damage bought", SpecialOffer::ToolDamageBoost, "task-15", true, false},
    };
    // One model serves all the rows, which works because asking CanShowInUI records nothing as
    // shown.
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.latest = c.latest;
        // Without this, a product bought in one row would hide the same offer in the following
        // ones.
        store.bought.clear();
        if (c.bought)
            store.bought.insert(c.offer == SpecialOffer::NoAds ? StoreProductName::NoAds
                                                               : StoreProductName::ToolDamageBooster);
        EXPECT_EQ(model->CanShowInUI(c.offer, false), c.canShow);
        // Nothing has been shown in this test, so asking for a first showing must give the same
        // answer as asking without that limit.
        EXPECT_EQ(model->CanShowInUI(c.offer, true), c.canShow);
    }
}

TEST_F(SpecialOffersTest, TheRemoteTaskIsReadAtEachAsk) {
    Make();
    session.latest = "task-5";
    EXPECT_FALSE(model->CanShowInUI(SpecialOffer::NoAds, false));
    noAdsTask = 5;
    EXPECT_TRUE(model->CanShowInUI(SpecialOffer::NoAds, false));
}

TEST_F(SpecialOffersTest, ShowingOpensTheWindowRaisesTheEventAndAFirstTimeOnlyOfferStaysAwayAfterARestart) {
    Make();
    EXPECT_TRUE(model->TryShowSpecialOfferUI(SpecialOffer::ToolDamageBoost));
    EXPECT_EQ(windows, std::vector<StoreProductName>{StoreProductName::ToolDamageBooster});
    EXPECT_EQ(shown, std::vector<SpecialOffer>{SpecialOffer::ToolDamageBoost});
    // With true the offer may show only if it was not shown before; with false its history does
    // not count.
    EXPECT_FALSE(model->CanShowInUI(SpecialOffer::ToolDamageBoost, true));
    EXPECT_TRUE(model->CanShowInUI(SpecialOffer::ToolDamageBoost, false));
    // The other offer is untouched.
    EXPECT_TRUE(model->CanShowInUI(SpecialOffer::NoAds, true));

    // The old model goes first, so the answers after Make can come only from what was saved.
    model.reset();
    Restart();
    Make();
    EXPECT_FALSE(model->CanShowInUI(SpecialOffer::ToolDamageBoost, true));
    EXPECT_TRUE(model->CanShowInUI(SpecialOffer::NoAds, true));
    // Shown again whenever it may show at all.
    EXPECT_TRUE(model->TryShowSpecialOfferUI(SpecialOffer::ToolDamageBoost));
    EXPECT_EQ(shown, (std::vector<SpecialOffer>{SpecialOffer::ToolDamageBoost, SpecialOffer::ToolDamageBoost}));
}

TEST_F(SpecialOffersTest, NoWindowIsAskedForAnOfferThatCannotShowAndAWindowThatDidNotOpenIsNotCountedAsShown) {
    Make();
    store.bought.insert(StoreProductName::NoAds);
    EXPECT_FALSE(model->TryShowSpecialOfferUI(SpecialOffer::NoAds));
    // An empty list proves the purchase was checked before the window callback was reached.
    EXPECT_TRUE(windows.empty());

    windowOpens = false;
    EXPECT_FALSE(model->TryShowSpecialOfferUI(SpecialOffer::ToolDamageBoost));
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_TRUE(shown.empty());
    // The failed opening must not use up the first showing, so the offer still counts as new.
    EXPECT_TRUE(model->CanShowInUI(SpecialOffer::ToolDamageBoost, true));

    // An offer the model has no processor for never shows.
    const auto unknown = static_cast<SpecialOffer>(7);
    EXPECT_FALSE(model->CanShowInUI(unknown, false));
    EXPECT_FALSE(model->TryShowSpecialOfferUI(unknown));
}

TEST_F(SpecialOffersTest, WithoutAStoreNoOfferShows) {
    SpecialOfferProcessor::Collaborators c;
    c.session = &session;
    // The processor is asked directly, with the store left unset. A missing store must mean no
    // offer, and must not be taken as "nothing bought yet".
    SpecialOfferProcessor processor(SpecialOffer::NoAds, StoreProductName::NoAds, [] { return 0; }, c);
    EXPECT_FALSE(processor.CanShow());
}

}  // namespace SpecialOffersModelTestsLocal
