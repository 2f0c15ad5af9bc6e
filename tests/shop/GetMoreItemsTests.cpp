/*
 * Covers the window that lists items a player still lacks and offers adverts to obtain them, first
 * through its view model and then drawn from the shipped templates. The first fixture wires the
 * view model to a recording inventory, an offer table and adverts that wait for the test's answer.
 * Clicking an offer queues an advert; answering it as watched adds items, recomputes the rows and
 * asks the window to hide once none are left. The second fixture builds on the same fakes and adds
 * a headless host with a real window on it.
 */
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "hud/IItemsForAd.h"
#include "items/IInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "sdk/ads/IRewardedVideos.h"
#include "shop/getmore/GetMoreItemsRowView.h"
#include "shop/getmore/GetMoreItemsWindow.h"
#include "shop/getmore/GetMoreItemsWindowViewModel.h"
#include "shop/RegisterShopTypes.h"
#include "tests/support/RecordingInventory.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"

namespace GetMoreItemsTestsLocal {

using Tundralis::GetMoreItemsRow;
using Tundralis::GetMoreItemsWindowViewModel;
using Tundralis::ItemId;
using Tundralis::ItemTypeAmountPair;

using Inventory = Tests::RecordingInventory;

class ItemsForAd : public Tundralis::IItemsForAd {
public:
    // An item absent from the table has an offer of 0, which also makes the check below say no.
    int GetAmount(ItemId item) const override {
        auto found = perAd.find(item);
        return found == perAd.end() ? 0 : found->second;
    }
    bool CheckIfGivenForGemsOrAds(ItemId item) const override { return GetAmount(item) > 0; }
    std::map<ItemId, int> perAd;
};

// Adverts the test answers: each shown one waits for Watch.
class Adverts : public Tundralis::IRewardedVideos {
public:
    bool IsRewardedVideoAvailable(std::string_view placement) const override { return ready && placement == "rew_test"; }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watched) override {
        shown.emplace_back(placement);
        // The callback is kept and not run, so a test can change the offers or dispose the model
        // while the advert is still playing.
        pending.push_back(std::move(watched));
    }
    Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() override { return available; }
    void Answer(bool watched) {
        std::vector<std::function<void(bool)>> answering;
        // The waiting callbacks are moved out first. Each runs once, and a callback that shows
        // another advert adds to a fresh list and not to the one being walked.
        answering.swap(pending);
        for (auto& callback : answering) callback(watched);
    }
    bool ready = true;
    std::vector<std::string> shown;
    std::vector<std::function<void(bool)>> pending;
    Engine::Event<const std::string&, bool> available;
};

class GetMoreItemsTest : public ::testing::Test {
protected:
    GetMoreItemsTest() {
        // The amounts that the expected rows are worked out from: 3 wood and 10 metal held, no
        // fuel, and an advert offer for wood alone.
        inventory.held = {{ItemId::Wood, 3}, {ItemId::Metal, 10}};
        offers.perAd = {{ItemId::Wood, 4}};
    }

    // The model gets pointers to the fixture's fakes, so it must not be used after the fixture is
    // gone. Hiding the window is only counted, nothing is closed.
    std::unique_ptr<GetMoreItemsWindowViewModel> Make(const std::vector<ItemTypeAmountPair>& required) {
        GetMoreItemsWindowViewModel::Collaborators c;
        c.inventory = &inventory;
        c.itemsForAd = &offers;
        c.adverts = &adverts;
        auto made = std::make_unique<GetMoreItemsWindowViewModel>(required, "rew_test", c);
        made->SetHideWindow([this] { ++hidden; });
        return made;
    }

    Inventory inventory;
    ItemsForAd offers;
    Adverts adverts;
    int hidden = 0;
};

TEST_F(GetMoreItemsTest, ARowPerItemStillMissingWithItsAdvertOffer) {
    struct Case {
        const char* name;
        std::vector<ItemTypeAmountPair> required;
        std::vector<GetMoreItemsRow> rows;
    };
    // A row holds the item, the amount missing and the advert's amount. Needing 5 wood with 3 held
    // gives 2 missing and an offer of 4. Metal listed twice is summed before the held amount is
    // taken off, 6 + 6 - 10 = 2, and keeps the place of its first mention, ahead of fuel.
    const Case cases[] = {
        {"nothing required", {}, {}},
        {"all held", {ItemTypeAmountPair(ItemId::Wood, 3), ItemTypeAmountPair(ItemId::Metal, 10)}, {}},
        {"partly held, with an offer", {ItemTypeAmountPair(ItemId::Wood, 5)}, {{ItemId::Wood, 2, 4}}},
        {"none held, no offer", {ItemTypeAmountPair(ItemId::Fuel, 7)}, {{ItemId::Fuel, 7, 0}}},
        {"the same item twice counts both",
         {ItemTypeAmountPair(ItemId::Metal, 6), ItemTypeAmountPair(ItemId::Fuel, 1), ItemTypeAmountPair(ItemId::Metal, 6)},
         {{ItemId::Metal, 2, 0}, {ItemId::Fuel, 1, 0}}},
        {"no item and no amounts are no rows",
         {ItemTypeAmountPair(ItemId::Undefined, 4), ItemTypeAmountPair(ItemId::Fuel, 0), ItemTypeAmountPair(ItemId::Fuel, -2)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Make(c.required);
        EXPECT_EQ(model->Rows(), c.rows);
        EXPECT_EQ(model->IsEmpty(), c.rows.empty());
    }
}

TEST_F(GetMoreItemsTest, AWatchedAdvertAddsTheOffersAmountAndTheWindowClosesOnceNothingIsMissing) {
    // Of 10 wood, 7 are missing. The first advert adds 5, which makes 8 held and 2 missing, so the
    // window stays. The second makes 13 held, no row is left and the window is asked to hide.
    auto model = Make({ItemTypeAmountPair(ItemId::Wood, 10)});
    int redraws = 0;
    model->RowsChanged().Subscribe([&redraws] { ++redraws; });
    model->HandleAdButtonClick(ItemId::Wood);
    ASSERT_EQ(adverts.shown, std::vector<std::string>{"rew_test"});
    // The table changed while the advert played: its amount then counts.
    offers.perAd[ItemId::Wood] = 5;
    adverts.Answer(true);
    EXPECT_EQ(inventory.added, std::vector<std::string>{"Wood 5 GetMoreItemsAdReward"});
    EXPECT_EQ(model->Rows(), (std::vector<GetMoreItemsRow>{{ItemId::Wood, 2, 5}}));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(hidden, 0);

    model->HandleAdButtonClick(ItemId::Wood);
    adverts.Answer(true);
    EXPECT_TRUE(model->IsEmpty());
    EXPECT_EQ(hidden, 1);
}

TEST_F(GetMoreItemsTest, NoRewardWithoutAWatchedAdvertAnOfferOrAWindow) {
    auto model = Make({ItemTypeAmountPair(ItemId::Wood, 10), ItemTypeAmountPair(ItemId::Fuel, 1)});
    model->HandleAdButtonClick(ItemId::Wood);
    // Answered as not watched, so no wood may be added.
    adverts.Answer(false);
    // An item without an offer, one not listed, and no advert ready: none is played.
    model->HandleAdButtonClick(ItemId::Fuel);
    model->HandleAdButtonClick(ItemId::Metal);
    adverts.ready = false;
    model->HandleAdButtonClick(ItemId::Wood);
    // Only the first click reached the adverts; the three after it were turned down.
    EXPECT_EQ(adverts.shown.size(), 1u);
    // An advert answered after the window went.
    adverts.ready = true;
    model->HandleAdButtonClick(ItemId::Wood);
    // The advert is still waiting when the model is disposed. Its callback runs afterwards and
    // must neither add items nor hide the window.
    model->Dispose();
    adverts.Answer(true);
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_EQ(hidden, 0);
}

std::string ShippedGetMoreTemplate(const std::string& name) {
    std::ifstream in(Tests::ShippedContentDir() / "templates" / (name + ".json"));
    // A fatal assertion cannot be used in a function that returns a value, so a missing template
    // is reported here and an empty text is returned.
    EXPECT_TRUE(in.good()) << "no shipped template " << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped window and row templates drawn headless.
class GetMoreItemsWindowTest : public GetMoreItemsTest {
protected:
    // The component types are registered and both templates written to the host before any window
    // is opened, since loading a template depends on both.
    GetMoreItemsWindowTest() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::RegisterShopTypes(types);
        for (const char* name : {"GetMoreItemsWindow", "GetMoreItemsRowView"})
            host.WriteContent(std::string("templates/") + name + ".json", ShippedGetMoreTemplate(name));
        host.GetRuntime().CreateScene("Base");
    }

    // Returns null when the template cannot be instantiated or lacks the window component, so
    // callers assert on the result first.
    Tundralis::GetMoreItemsWindow* Open(const std::vector<ItemTypeAmountPair>& required) {
        Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("GetMoreItemsWindow"));
        auto* window = made != nullptr ? made->GetComponent<Tundralis::GetMoreItemsWindow>() : nullptr;
        if (window == nullptr) return nullptr;
        // The window is told it was created before it receives its view model, and one frame is
        // then stepped before tests look at it.
        window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        window->Init(std::shared_ptr<GetMoreItemsWindowViewModel>(Make(required)));
        host.StepFrames(1);
        return window;
    }

    static Engine::Transform* At(Engine::Component& root, const std::string& path) {
        return root.GetGameObject()->GetTransform().Find(path);
    }
    static std::string TextAt(Engine::Component& root, const std::string& path) {
        Engine::Transform* found = At(root, path);
        auto* text = found != nullptr ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        // A missing object or text component gives a marker containing the path, so a failed
        // comparison shows where the lookup went wrong.
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    // Invokes the button's click event directly, without simulated pointer input. A path that is
    // not found ends only this helper, and the calling test continues.
    static void Tap(Engine::Component& root, const std::string& path) {
        Engine::Transform* found = At(root, path);
        ASSERT_NE(found, nullptr) << path;
        found->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }

    // Declared in the derived fixture, so it is destroyed before the inventory, offers and adverts
    // that the window's view model points to.
    Tests::TestHost host;
};

TEST_F(GetMoreItemsWindowTest, DrawsARowPerMissingItemAndRedrawsAfterAWatchedAdvert) {
    Tundralis::GetMoreItemsWindow* window = Open({ItemTypeAmountPair(ItemId::Wood, 10), ItemTypeAmountPair(ItemId::Fuel, 2)});
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->RowViews().size(), 2u);
    Tundralis::GetMoreItemsRowView* wood = window->RowViews()[0].Get();
    Tundralis::GetMoreItemsRowView* fuel = window->RowViews()[1].Get();
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(TextAt(*wood, "Item"), "Wood");
    // Needing 10 wood with 3 held leaves 7. Fuel has no advert offer, so its row keeps the amount
    // but switches the advert part off.
    EXPECT_EQ(TextAt(*wood, "Missing"), "7");
    EXPECT_EQ(TextAt(*wood, "Ad/Amount"), "+4");
    EXPECT_TRUE(At(*wood, "Ad")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(TextAt(*fuel, "Missing"), "2");
    EXPECT_FALSE(At(*fuel, "Ad")->GetGameObject()->IsActiveSelf());

    Tap(*wood, "Ad");
    adverts.Answer(true);
    host.StepFrames(1);
    ASSERT_EQ(window->RowViews().size(), 2u);
    // The advert added 4, so 7 - 4 = 3 is left. The row is fetched from the window again because
    // the earlier pointer may belong to a view from before the redraw.
    EXPECT_EQ(TextAt(*window->RowViews()[0].Get(), "Missing"), "3");

    Tap(*window, "Panel/Close");
    // Items are still missing, so the watched advert did not hide the window; the one request
    // comes from the close button.
    EXPECT_EQ(hidden, 1);
}

}  // namespace GetMoreItemsTestsLocal
