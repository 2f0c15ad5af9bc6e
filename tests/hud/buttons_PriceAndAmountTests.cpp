/*
 * Checks the HUD's price button and its item amount widget. The price tests load a small settings
 * catalogue in which Gems has an icon, Coins has none and Fuel does not appear, then follow a
 * price from PriceViewModel into the label and icon of PriceView, and a click back to the purchase
 * action. The amount tests build a widget by hand and check when its zero marker replaces the
 * number.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/reactive/ComponentReactiveObserver.h"

#include "hud/buttons/ItemAmountComponent.h"
#include "hud/buttons/PriceView.h"
#include "hud/buttons/PriceViewModel.h"
#include "items/ItemId.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudTests {
namespace PriceAndAmountTestsLocal {

using Tundralis::ItemId;
using Tundralis::UI::PriceViewModel;

// Prices read the price item's icon from the local settings' catalogue.
class PriceButtons : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    PriceButtons() {
        // Registered before the load, because the content below names its types by string.
        Tundralis::RegisterSettingsTypes(Engine::TypeRegistry::Global());
        // Writes two assets: the items, and a collection that refers to them by the name "Items".
        // Loading "Local" is therefore enough to reach both currencies.
        SettingsTests::WriteSettingsContent(
            InventoryFixture::host,
            {{"Items", "Tundralis.ItemsSettings",
              R"({"_currencies": [{"_id": "Gems", "_category": "Currency", "_icon": "Sprites/Gems"},
                                  {"_id": "Coins", "_category": "Currency"}]})"},
             {"Local", "Tundralis.LocalSettingsCollection", R"({"Items": "Items"})"}});
        localHandle = catalogue.LoadAsset<Tundralis::LocalSettingsCollection>("Local");
        auto* local = localHandle.ResultAs<Tundralis::LocalSettingsCollection>();
        // gtest reports an exception from a fixture's constructor as a failure and skips the test
        // body, which keeps the null pointer from being dereferenced on the next line.
        if (local == nullptr) throw std::runtime_error("the test settings did not load");
        settings = std::make_unique<Tundralis::SettingsModel>(*local);
    }
    ~PriceButtons() override { localHandle.Release(); }

    // Kept for the whole test, because settings is built on the collection this handle loaded.
    Engine::AssetHandle localHandle;
    std::unique_ptr<Tundralis::SettingsModel> settings;
};

TEST_F(PriceButtons, ThePriceShowsItsFloatTextThenWholeUpdatesAndTheItemsIcon) {
    struct Case {
        float price;
        const char* text;
    };
    // A whole price drops its fraction, so 40.0 reads "40", while 12.5 and 0.25 keep theirs. All
    // four values are exact in binary, so no rounding noise can reach the text.
    for (const Case& c : {Case{12.5f, "12.5"}, Case{40.0f, "40"}, Case{0.0f, "0"}, Case{0.25f, "0.25"}}) {
        PriceViewModel price(settings.get(), c.price, ItemId::Gems, nullptr);
        EXPECT_EQ(price.PriceText().Value(), c.text) << c.price;
        EXPECT_EQ(price.PriceIcon(), "Sprites/Gems");
    }
    PriceViewModel price(settings.get(), 12.5f, ItemId::Gems, nullptr);
    // Updates take whole numbers: the text goes from "12.5" to "40". A negative price is shown as
    // it is and not raised to zero.
    price.UpdatePrice(40);
    EXPECT_EQ(price.PriceText().Value(), "40");
    price.UpdatePrice(-3);
    EXPECT_EQ(price.PriceText().Value(), "-3");

    // Three ways to have no icon end in the same empty name: an entry without the field, no entry,
    // and no settings model to ask.
    EXPECT_EQ(PriceViewModel(settings.get(), 1.0f, ItemId::Coins, nullptr).PriceIcon(), "") << "an item without an icon";
    EXPECT_EQ(PriceViewModel(settings.get(), 1.0f, ItemId::Fuel, nullptr).PriceIcon(), "") << "an item without settings";
    EXPECT_EQ(PriceViewModel(nullptr, 1.0f, ItemId::Gems, nullptr).PriceIcon(), "") << "no settings at all";
}

TEST_F(PriceButtons, AClickBuysOnlyWithAnActionAndNotAfterDisposal) {
    int bought = 0;
    PriceViewModel none(settings.get(), 5.0f, ItemId::Gems, nullptr);
    // No expectation follows, because coming back from a click that has no action is the check.
    none.HandleClick();
    PriceViewModel price(settings.get(), 5.0f, ItemId::Gems, [&bought] { ++bought; });
    price.HandleClick();
    // A second click buys again: the view model does not limit itself to one purchase. After
    // Dispose the count has to stay at 2.
    price.HandleClick();
    EXPECT_EQ(bought, 2);
    price.Dispose();
    price.HandleClick();
    EXPECT_EQ(bought, 2);
}

TEST_F(PriceButtons, TheViewBindsTheTextAndIconAndPassesClicksWhileEnabled) {
    int bought = 0;
    PriceViewModel price(settings.get(), 7.0f, ItemId::Gems, [&bought] { ++bought; });
    Engine::GameObject* object = Engine::GameObject::Create("Price", canvasRect->GetTransform());
    // Inactive until SetViews has run, so the view does not start listening before it has a
    // button.
    object->SetActive(false);
    auto* button = object->AddComponent<Brask::UICore::UIButton>();
    auto* icon = Engine::GameObject::Create("Icon", &object->GetTransform())->AddComponent<Engine::Image>();
    auto* label = Engine::GameObject::Create("Label", &object->GetTransform())->AddComponent<Engine::Text>();
    auto* view = object->AddComponent<Tundralis::UI::PriceView>();
    view->SetViews(icon, label, button);
    object->SetActive(true);
    auto* observer = Engine::GameObject::Create("Observer", canvasRect->GetTransform())->AddComponent<Brask::Reactive::ComponentReactiveObserver>();
    view->Init(price, *observer);
    EXPECT_EQ(view->PriceLabel(), label);
    EXPECT_EQ(label->GetText(), "7");
    EXPECT_EQ(icon->GetSprite(), "Sprites/Gems");
    // The label is read without a frame in between, so the binding has to pass the new text on at
    // once.
    price.UpdatePrice(11);
    EXPECT_EQ(label->GetText(), "11");

    button->onClick().Invoke();
    EXPECT_EQ(bought, 1);
    // The click made while the object is off must be lost, leaving the count at 1.
    object->SetActive(false);
    button->onClick().Invoke();
    object->SetActive(true);
    // Activating an active object must not add a second listener, or the next click would count
    // twice and end at 3 instead of 2.
    object->SetActive(true);
    button->onClick().Invoke();
    EXPECT_EQ(bought, 2) << "a disabled view passes no click on, and re-enabling listens once";
    // The window goes before the price it binds, as the skip offer's does.
    Engine::Destroy(observer->GetGameObject());
    // price is a local that lives to the end of the test, so these frames let the observer go
    // while the text it watches still exists.
    Frames();
}

// An amount widget with its label, icon and (when given) the zero marker.
class ItemAmounts : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // Also points label, icon and marker at the new widget's parts. After a second call the checks
    // below read the newer widget and no longer the first.
    Tundralis::UI::ItemAmountComponent* Widget(bool withMarker) {
        Engine::GameObject* object = Engine::GameObject::Create("Amount", canvasRect->GetTransform());
        label = Engine::GameObject::Create("Label", &object->GetTransform())->AddComponent<Engine::Text>();
        icon = Engine::GameObject::Create("Icon", &object->GetTransform())->AddComponent<Engine::Image>();
        // Null is the case of a widget that was never given a marker.
        marker = withMarker ? Engine::GameObject::Create("Zero", &object->GetTransform())->AddComponent<Engine::RectTransform>()
                            : nullptr;
        auto* widget = object->AddComponent<Tundralis::UI::ItemAmountComponent>();
        widget->SetViews(label, icon, marker);
        return widget;
    }
    bool LabelShown() const { return label->GetGameObject()->IsActiveSelf(); }
    // Needs a widget made with a marker; after Widget(false) the pointer is null.
    bool MarkerShown() const { return marker->GetGameObject()->IsActiveSelf(); }

    Engine::Text* label = nullptr;
    Engine::Image* icon = nullptr;
    Engine::RectTransform* marker = nullptr;
};

TEST_F(ItemAmounts, TheZeroMarkerStandsInForAnAmountBelowOne) {
    struct Case {
        int amount;
        bool label, marker;
    };
    auto* widget = Widget(true);
    widget->Init(0, "Sprites/Wood", true);
    EXPECT_TRUE(widget->ShowsZeroObject());
    EXPECT_EQ(icon->GetSprite(), "Sprites/Wood");
    // The amounts alternate around the limit of one, so each redraw has to undo the one before: 3
    // brings the label back after 0, and -2 hides it again. The text is written even while the
    // label is hidden, so -2 still leaves "-2" in it.
    for (const Case& c : {Case{0, false, true}, Case{3, true, false}, Case{-2, false, true}, Case{1, true, false}}) {
        widget->Redraw(c.amount, "Sprites/Metal");
        EXPECT_EQ(LabelShown(), c.label) << c.amount;
        EXPECT_EQ(MarkerShown(), c.marker) << c.amount;
        EXPECT_EQ(label->GetText(), std::to_string(c.amount));
    }
    EXPECT_EQ(icon->GetSprite(), "Sprites/Metal");
}

TEST_F(ItemAmounts, WithoutTheMarkerInUseZeroShowsAsText) {
    auto* unused = Widget(true);
    // The last argument asks for the marker. With false the widget never touches it, so both the
    // label and the marker stay visible.
    unused->Init(0, "Sprites/Wood", false);
    EXPECT_FALSE(unused->ShowsZeroObject());
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_TRUE(MarkerShown()) << "a marker not in use is left as it is";

    auto* missing = Widget(false);
    // Asks for a marker that is null: the widget falls back to showing the number, and the marker
    // is not checked here because there is none.
    missing->Init(0, "Sprites/Wood", true);
    EXPECT_FALSE(missing->ShowsZeroObject()) << "asked for a marker it does not have";
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(label->GetText(), "0");
}

}  // namespace PriceAndAmountTestsLocal
}  // namespace HudTests
