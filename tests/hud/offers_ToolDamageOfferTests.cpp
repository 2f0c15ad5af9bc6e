/*
 * Plays through the offer that trades a rewarded advert for a gathering tool booster. A click asks
 * Adverts for a video, the test ends it with Finish, and a watched one starts the booster in a
 * real BoostersModel whose clock is a number the test moves. Tick advances that number and raises
 * the second event that keeps the countdown going. The last test repeats the round through the
 * view, inside a window that owns the view model.
 */
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/views/IHeldToolsSource.h"
#include "hud/offers/ToolDamageOfferView.h"
#include "hud/offers/ToolDamageOfferViewModel.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/gathering/BoostersModel.h"
#include "player/gathering/IGatheringTool.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/time/TimeModel.h"
#include "tests/support/StandInTool.h"
#include "tests/support/TestHost.h"
#include "tests/support/ToolBoosterPurchases.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudTests {
namespace ToolDamageOfferTestsLocal {

using Tundralis::Gameplay::BoostersModel;
using Tundralis::Gameplay::BoosterType;
using Tundralis::UI::ToolDamageOfferViewModel;

class Adverts : public Tundralis::IRewardedVideos {
public:
    bool IsRewardedVideoAvailable(std::string_view placement) const override {
        // Ready for one placement only, so asking under any other name fails even while an advert
        // is waiting.
        return ready && placement == "rew_GetToolBooster";
    }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watched) override {
        // Stored as a string because the view passed in may not outlive the call.
        shown.emplace_back(placement);
        pending = std::move(watched);
    }
    Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() override { return availability; }
    // The advert ends.
    void Finish(bool watched) {
        // Emptied before the call, so an advert can end only once and the callback may start a new
        // one without losing it.
        auto callback = std::exchange(pending, nullptr);
        ASSERT_TRUE(callback != nullptr) << "no advert is playing";
        callback(watched);
    }
    // Changing this notifies nobody; a test also has to raise availability for the offer to hear
    // of it.
    bool ready = true;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;
    Engine::Event<const std::string&, bool> availability;
};

class HeldTools : public Tundralis::Gameplay::IHeldToolsSource {
public:
    // Tools other than the main one give null, and so does the main slot when nothing is held.
    // Swapping the pointer is silent until a test raises the change event.
    const Tundralis::GatheringToolItemSettings* HeldToolSettings(Tundralis::GatheringToolType type) const override {
        return type == Tundralis::GatheringToolType::Main ? main : nullptr;
    }
    Engine::Event<Tundralis::Gameplay::IGatheringTool*>& AnyToolChangedEvent() override { return changed; }
    const Tundralis::GatheringToolItemSettings* main = nullptr;
    Engine::Event<Tundralis::Gameplay::IGatheringTool*> changed;
};

// The real boosters over a test clock, the offer over them, an advert stand-in and the held axe.
class ToolDamageOfferTest : public ::testing::Test {
protected:
    ToolDamageOfferTest() {
        axe.SetIcon("axe_2");
        saw.SetIcon("saw_3");
        held.main = &axe;
        BoostersModel::Collaborators b;
        b.time = &time;
        b.store = &store;
        // Reads the fixture's number on each call, so booster time moves only when a test moves
        // it.
        b.clock = [this] { return now; };
        boosters = std::make_unique<BoostersModel>(std::move(b));
    }
    ~ToolDamageOfferTest() override {
        // The offer works on the boosters, so it is let go first. Either pointer may be null: some
        // tests never keep an offer, and the view test hands it to the window.
        if (offer != nullptr) offer->Dispose();
        if (boosters != nullptr) boosters->Dispose();
    }

    ToolDamageOfferViewModel& Make() {
        ToolDamageOfferViewModel::Collaborators c;
        c.boosters = boosters.get();
        c.time = &time;
        c.adverts = &adverts;
        c.gathering = &held;
        offer = std::make_shared<ToolDamageOfferViewModel>(c);
        return *offer;
    }
    void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the event, so handlers that work out the time left already
            // see the new second. The event's argument starts from 1 again on each call of Tick.
            now += 1.0f;
            time.SecondsTick.Raise(i + 1);
        }
    }

    Tundralis::GatheringToolItemSettings axe;
    Tundralis::GatheringToolItemSettings saw;
    Tundralis::TimeModel time;
    Tests::ToolBoosterPurchases store;
    Adverts adverts;
    HeldTools held;
    float now = 100.0f;
    // Declared after the clock, the store and the tools, so the boosters and the offer are
    // destroyed before the things they point to.
    std::unique_ptr<BoostersModel> boosters;
    std::shared_ptr<ToolDamageOfferViewModel> offer;
};

constexpr auto GatheringBooster = BoosterType::GatheringTool;

TEST_F(ToolDamageOfferTest, AWatchedAdvertStartsTheBoosterWhoseCountdownRunsEachSecondThenTheOfferComesBack) {
    ToolDamageOfferViewModel& vm = Make();
    EXPECT_FALSE(vm.IsBoosterActive().Value());
    EXPECT_TRUE(vm.CanActivate().Value());
    EXPECT_EQ(vm.TimeLeft().Value(), "");
    EXPECT_EQ(vm.ToolIcon().Value(), "axe_2");

    vm.HandleButtonClick();
    EXPECT_EQ(adverts.shown, std::vector<std::string>{"rew_GetToolBooster"});
    EXPECT_FALSE(vm.CanActivate().Value()) << "one advert at a time";
    vm.HandleButtonClick();
    EXPECT_EQ(adverts.shown.size(), 1u);
    EXPECT_FALSE(boosters->IsBoosterActive(GatheringBooster)) << "nothing before the advert ends";

    adverts.Finish(true);
    EXPECT_TRUE(boosters->IsBoosterActive(GatheringBooster));
    EXPECT_EQ(boosters->GetActivatedCount(GatheringBooster), 1);
    EXPECT_TRUE(vm.IsBoosterActive().Value());
    EXPECT_FALSE(vm.CanActivate().Value());
    // The booster lasts 180 seconds, and right after the start all of them are left.
    EXPECT_EQ(vm.TimeLeft().Value(), "3m 0s");

    Tick(1);
    EXPECT_EQ(vm.TimeLeft().Value(), "2m 59s");
    // 1 + 178 = 179 seconds have passed, so one is left; below a minute the text drops its minutes
    // part.
    Tick(178);
    EXPECT_EQ(vm.TimeLeft().Value(), "1s");
    Tick(1);
    EXPECT_FALSE(vm.IsBoosterActive().Value());
    EXPECT_EQ(vm.TimeLeft().Value(), "");
    // The booster has ended but the offer is not back yet: a cooldown separates the two, and it is
    // over after the three ticks that follow.
    EXPECT_FALSE(vm.CanActivate().Value()) << "cooling down";
    Tick(3);
    EXPECT_TRUE(vm.CanActivate().Value()) << "the cooldown is over";
}

TEST_F(ToolDamageOfferTest, ASkippedAdvertOrOneWithoutReadinessStartsNothing) {
    ToolDamageOfferViewModel& vm = Make();
    vm.HandleButtonClick();
    // An advert closed early answers false: no booster and no activation is counted, but the offer
    // becomes available again.
    adverts.Finish(false);
    EXPECT_FALSE(boosters->IsBoosterActive(GatheringBooster));
    EXPECT_EQ(boosters->GetActivatedCount(GatheringBooster), 0);
    EXPECT_TRUE(vm.CanActivate().Value()) << "the offer stands again";

    adverts.ready = false;
    adverts.availability.Raise("rew_GetToolBooster", false);
    EXPECT_FALSE(vm.CanActivate().Value());
    vm.HandleButtonClick();
    EXPECT_EQ(adverts.shown.size(), 1u) << "no advert ready: none shown";
    adverts.ready = true;
    // The advert is ready again, yet the offer stays closed, because an event for another
    // placement must not make it look again.
    adverts.availability.Raise("rew_SkipCraftTime", true);
    EXPECT_FALSE(vm.CanActivate().Value()) << "another placement says nothing of this one";
    adverts.availability.Raise("rew_GetToolBooster", true);
    EXPECT_TRUE(vm.CanActivate().Value());
}

TEST_F(ToolDamageOfferTest, ABoosterStartedWhileTheAdvertPlayedIsNotRestartedByIt) {
    ToolDamageOfferViewModel& vm = Make();
    vm.HandleButtonClick();
    // Starts the booster behind the offer's back while its advert is still waiting for an answer.
    boosters->ActivateBooster(GatheringBooster);
    Tick(40);
    adverts.Finish(true);
    EXPECT_EQ(boosters->GetActivatedCount(GatheringBooster), 1) << "the running booster keeps its time";
    // 180 - 40 = 140 seconds, shown as 2m 20s. A restart by the advert would have put it back to
    // 180 and raised the count to 2.
    EXPECT_FLOAT_EQ(boosters->GetBoosterTimeLeft(GatheringBooster), 140.0f);
    EXPECT_EQ(vm.TimeLeft().Value(), "2m 20s");
}

TEST_F(ToolDamageOfferTest, AnAdvertEndingAfterDisposalTouchesNothing) {
    ToolDamageOfferViewModel& vm = Make();
    vm.HandleButtonClick();
    vm.Dispose();
    // Disposing twice has to be harmless; the fixture's destructor adds yet another call.
    vm.Dispose();
    adverts.Finish(true);
    EXPECT_FALSE(boosters->IsBoosterActive(GatheringBooster));
    Tick(1);
    EXPECT_EQ(vm.TimeLeft().Value(), "") << "no handler is left";
}

TEST_F(ToolDamageOfferTest, ABoosterBoughtForGoodShowsActiveWithoutACountdownAndCannotBeTaken) {
    // Set before the event, so that a listener asking the store already finds the purchase. All of
    // it happens before Make, so the offer has to read the lasting booster at construction and
    // cannot rely on hearing the event.
    store.bought = true;
    store.completed.Raise(Tundralis::StoreProductCategory::Boosters);
    ToolDamageOfferViewModel& vm = Make();
    EXPECT_TRUE(vm.IsBoosterActive().Value());
    EXPECT_FALSE(vm.CanActivate().Value());
    EXPECT_EQ(vm.TimeLeft().Value(), "");
    vm.HandleButtonClick();
    EXPECT_TRUE(adverts.shown.empty());
}

TEST_F(ToolDamageOfferTest, TheIconFollowsTheMainToolOnly) {
    ToolDamageOfferViewModel& vm = Make();
    held.main = &saw;
    Tests::StandInTool shovel(Tundralis::GatheringToolType::Shovel);
    // The held tool is already the saw, so an offer that refreshed on any change would show saw_3
    // here.
    held.changed.Raise(&shovel);
    EXPECT_EQ(vm.ToolIcon().Value(), "axe_2") << "a shovel change is not the main tool's";
    Tests::StandInTool main(Tundralis::GatheringToolType::Main);
    held.changed.Raise(&main);
    EXPECT_EQ(vm.ToolIcon().Value(), "saw_3");
    // With no main tool the icon becomes empty instead of keeping the last one.
    held.main = nullptr;
    held.changed.Raise(&main);
    EXPECT_EQ(vm.ToolIcon().Value(), "");
}

// The offer's view under a HUD-like window that owns the view model.
class ToolDamageOfferViewTest : public ToolDamageOfferTest {
protected:
    ToolDamageOfferViewTest() {
        Engine::GameObject* hud = Engine::GameObject::Create("Hud");
        window = hud->AddComponent<Brask::UICore::UIEntity>();
        // The window is told it was created before the view is given to it, as it would be in the
        // HUD.
        window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        Engine::GameObject* root = Engine::GameObject::Create("Offer");
        root->GetTransform().SetParent(&hud->GetTransform());
        view = root->AddComponent<Tundralis::UI::ToolDamageOfferView>();
        auto child = [root](const char* name) {
            Engine::GameObject* object = Engine::GameObject::Create(name);
            object->GetTransform().SetParent(&root->GetTransform());
            return object;
        };
        Tundralis::UI::ToolDamageOfferView::Parts parts;
        parts.button = child("Button")->AddComponent<Brask::UICore::UIButton>();
        parts.offerState = child("OfferState");
        parts.activeState = child("ActiveState");
        // The text sits on the active state and the icon on the offer state, so each one appears
        // and disappears with its state.
        parts.timeLeftText = parts.activeState->AddComponent<Engine::Text>();
        parts.toolIcon = parts.offerState->AddComponent<Engine::Image>();
        view->SetParts(parts);
        // The local variable hides the member of the same name, hence the explicit this.
        this->parts = parts;
        // The view binds its button only while enabled.
        root->SetActive(false);
        root->SetActive(true);
    }

    // Belongs to the derived fixture, so it is destroyed before the boosters, the adverts and the
    // clock in the base.
    Tests::TestHost host;
    Brask::UICore::UIEntity* window = nullptr;
    Tundralis::UI::ToolDamageOfferView* view = nullptr;
    Tundralis::UI::ToolDamageOfferView::Parts parts;
};

TEST_F(ToolDamageOfferViewTest, TheViewShowsTheOfferOrTheCountdownAndItsButtonTakesTheOffer) {
    Make();
    view->Init(offer, *window);
    // Dropping the fixture's reference shows that the window keeps the offer alive, and the
    // destructor then has nothing of its own to dispose.
    offer.reset();  // the window owns it now
    EXPECT_TRUE(parts.offerState->IsActiveSelf());
    EXPECT_FALSE(parts.activeState->IsActiveSelf());
    EXPECT_TRUE(parts.button->Interactable());
    EXPECT_EQ(parts.toolIcon->GetSprite(), "axe_2");

    parts.button->onClick().Invoke();
    EXPECT_FALSE(parts.button->Interactable()) << "the advert plays";
    adverts.Finish(true);
    EXPECT_FALSE(parts.offerState->IsActiveSelf());
    EXPECT_TRUE(parts.activeState->IsActiveSelf());
    EXPECT_EQ(parts.timeLeftText->GetText(), "3m 0s");
    Tick(5);
    EXPECT_EQ(parts.timeLeftText->GetText(), "2m 55s");

    // Disabled, the button no longer reaches the offer.
    view->GetGameObject()->SetActive(false);
    // 175 seconds were left, so 200 ticks outlast both the booster and its cooldown. The offer
    // could be taken again, and only the disconnected button can hold the last click back.
    Tick(200);
    // Another round of enabling and disabling checks that the button is disconnected again each
    // time, not just the first.
    view->GetGameObject()->SetActive(true);
    view->GetGameObject()->SetActive(false);
    parts.button->onClick().Invoke();
    EXPECT_EQ(adverts.shown.size(), 1u);
}

}  // namespace ToolDamageOfferTestsLocal
}  // namespace HudTests
