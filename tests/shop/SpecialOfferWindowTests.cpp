/*
 * Checks the special offer pop-up on its shipped template, from the labels to the end of a
 * purchase. Open makes the window, sends the created notification, gives it a view model over a
 * short-lived processor and steps one frame; the tests then read labels or tap buttons by path.
 * The fake store keeps purchase callbacks until the test answers them, so taps and disposal can be
 * placed between request and answer. The hide callback only raises a counter, which shows when the
 * pop-up asks to close and leaves the window itself in place.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/idleloot/IStoreBuyer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "shop/ISpecialOffersProcessor.h"
#include "shop/offers/SpecialOfferWindow.h"
#include "shop/offers/SpecialOfferWindowViewModel.h"
#include "shop/RegisterShopTypes.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"

namespace SpecialOfferWindowTestsLocal {

using Tundralis::SpecialOffer;
using Tundralis::SpecialOfferWindow;
using Tundralis::SpecialOfferWindowViewModel;
using Tundralis::StoreProductName;

// A store whose answers the test gives: each purchase waits until answered.
class PendingStore : public Tundralis::IStoreBuyer {
public:
    // Each callback is kept in a list, so a purchase that slipped through twice would be answered
    // twice and would also show as a second entry in asked.
    void BuyProduct(StoreProductName product, std::function<void(bool)> completed) override {
        asked.push_back(product);
        pending.push_back(std::move(completed));
    }
    std::string GetPrice(StoreProductName product) const override {
        // The comma and the trailing currency sign are part of the text, and the label is expected
        // to show it unchanged. Every product other than ToolDamageBooster costs "4,99 €".
        return product == StoreProductName::ToolDamageBooster ? "1,99 €" : "4,99 €";
    }
    void Answer(bool success) {
        // The callbacks are moved out before any of them runs. One that buys again then adds to
        // the emptied list and not to the vector being looped over, and no callback is answered
        // twice.
        std::vector<std::function<void(bool)>> answering;
        answering.swap(pending);
        for (auto& completed : answering) completed(success);
    }
    std::vector<StoreProductName> asked;
    std::vector<std::function<void(bool)>> pending;
};

// Hands back the offer and product it was built with and is always willing to show, so a test can
// pair them freely.
class Processor : public Tundralis::ISpecialOffersProcessor {
public:
    Processor(SpecialOffer offer, StoreProductName product) : _offer(offer), _product(product) {}
    SpecialOffer Offer() const override { return _offer; }
    StoreProductName Product() const override { return _product; }
    bool CanShow() const override { return true; }

private:
    SpecialOffer _offer;
    StoreProductName _product;
};

std::string ShippedSpecialOfferTemplate() {
    std::ifstream in(Tests::ShippedContentDir() / "templates" / "SpecialOfferWindow.json");
    // A non-void function cannot use ASSERT, so a missing template is reported here and the text
    // comes back empty.
    EXPECT_TRUE(in.good()) << "no shipped SpecialOfferWindow template";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped pop-up template drawn headless, over a store that waits for the test's answer.
class SpecialOfferWindowTest : public ::testing::Test {
protected:
    SpecialOfferWindowTest() {
        // The registry is shared by the whole process while this constructor runs for each test,
        // so registering again has to be harmless.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::RegisterShopTypes(types);
        host.WriteContent("templates/SpecialOfferWindow.json", ShippedSpecialOfferTemplate());
        host.GetRuntime().CreateScene("Base");
    }

    // Returns null when the template gives no object or no SpecialOfferWindow, and the tests
    // assert on that. The view model gets the address of the fixture's store and a lambda over the
    // fixture, so neither may be gone while it can still be used.
    SpecialOfferWindow* Open(SpecialOffer offer, StoreProductName product) {
        Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("SpecialOfferWindow"));
        SpecialOfferWindow* window = made != nullptr ? made->GetComponent<SpecialOfferWindow>() : nullptr;
        if (window == nullptr) return nullptr;
        window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        Processor processor(offer, product);
        // The processor goes before the window does: the view model must not need it.
        window->Init(std::make_shared<SpecialOfferWindowViewModel>(processor, &store, [this] { ++hidden; }));
        // One frame runs before the window is handed out, so the tests read their labels after a
        // step of the host.
        host.StepFrames(1);
        return window;
    }

    static std::string TextAt(SpecialOfferWindow& window, const std::string& path) {
        Engine::Transform* found = window.GetGameObject()->GetTransform().Find(path);
        auto* text = found != nullptr ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    // It has to return void for the assertion. A missing path ends only this helper; the test that
    // called it goes on with the failure recorded.
    static void Tap(SpecialOfferWindow& window, const std::string& path) {
        Engine::Transform* found = window.GetGameObject()->GetTransform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        // The button's event is raised directly, without a pointer position or hit test.
        found->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }

    Tests::TestHost host;
    PendingStore store;
    int hidden = 0;
};

TEST_F(SpecialOfferWindowTest, ShowsTheOffersTitleAndTheStoresPrice) {
    struct Case {
        SpecialOffer offer;
        StoreProductName product;
        const char* title;
        const char* price;
    };
    const Case cases[] = {{SpecialOffer::NoAds, StoreProductName::NoAds, "NO ADS", "4,99 €"},
                          {SpecialOffer::ToolDamageBoost, StoreProductName::ToolDamageBooster, "TOOL DAMAGE BOOST", "1,99 €"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SpecialOfferWindow* window = Open(c.offer, c.product);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextAt(*window, "Panel/Title"), c.title);
        EXPECT_EQ(TextAt(*window, "Panel/Buy/Price"), c.price);
        // The processor was destroyed when Open returned, so the offer read here must have been
        // taken over by the view model beforehand.
        EXPECT_EQ(window->ViewModel()->Offer(), c.offer);
    }
}

TEST_F(SpecialOfferWindowTest, BuyingAsksTheStoreOnceAndClosesOnlyWhenThePurchaseWentThrough) {
    SpecialOfferWindow* window = Open(SpecialOffer::ToolDamageBoost, StoreProductName::ToolDamageBooster);
    ASSERT_NE(window, nullptr);
    Tap(*window, "Panel/Buy");
    Tap(*window, "Panel/Buy");  // a second tap while the store decides
    EXPECT_EQ(store.asked, std::vector<StoreProductName>{StoreProductName::ToolDamageBooster});
    // A refusal keeps the pop-up open, with the counter still at 0, and ends the waiting state.
    // That is why the next tap reaches the store as request number two, while the earlier double
    // tap counted as one.
    store.Answer(false);
    EXPECT_EQ(hidden, 0);

    Tap(*window, "Panel/Buy");
    EXPECT_EQ(store.asked.size(), 2u);
    store.Answer(true);
    EXPECT_EQ(hidden, 1);
}

TEST_F(SpecialOfferWindowTest, CloseHidesAndAnAnswerAfterTheWindowWentDoesNothing) {
    SpecialOfferWindow* window = Open(SpecialOffer::NoAds, StoreProductName::NoAds);
    ASSERT_NE(window, nullptr);
    Tap(*window, "Panel/Close");
    EXPECT_EQ(hidden, 1);

    // The close tap only raised the counter, so the window still exists and can start a purchase.
    Tap(*window, "Panel/Buy");
    // Disposed while the store still holds the callback. Without the view model ignoring the late
    // success, the counter would go from 1 to 2.
    window->ViewModel()->Dispose();
    store.Answer(true);
    EXPECT_EQ(hidden, 1);
}

}  // namespace SpecialOfferWindowTestsLocal
