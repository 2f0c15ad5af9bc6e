/*
 * Draws the shipped idle-loot templates without a display and checks what their views show and do.
 * The fixture registers the component types, copies the shipped JSON into the test host's content,
 * opens a scene and makes a model whose first Water cycle is already full. Each test then
 * instantiates a template, hands its view a view model built over that model, and reads texts,
 * pictures and active flags back by transform path. Model changes reach the screen objects through
 * reactive bindings, so the window tests step a frame between an action and the checks that follow
 * it. Two parameterised fixtures add the badge and booster cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "crafting/idleloot/BoostersWindow.h"
#include "crafting/idleloot/BoostersWindowViewModel.h"
#include "crafting/idleloot/IdleLootButtonView.h"
#include "crafting/idleloot/IdleLootButtonViewModel.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/idleloot/IdleLootGoWindow.h"
#include "crafting/idleloot/IdleLootGoWindowCompactView.h"
#include "crafting/idleloot/IdleLootGoWindowViewModel.h"
#include "crafting/idleloot/IdleLootItemView.h"
#include "crafting/idleloot/IdleLootWindow.h"
#include "crafting/idleloot/IdleLootWindowItemView.h"
#include "crafting/idleloot/IdleLootWindowViewModel.h"
#include "crafting/idleloot/IIdleLootBoosterViewModel.h"
#include "crafting/idleloot/IIdleLootGoWindowCompactViewModel.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/RegisterCraftingTypes.h"
#include "framework/BraskLogCapture.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/crafting/IdleLootTestSupport.h"
#include "tests/support/ShippedContent.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/pool/UIPoolSimple.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"

namespace CraftingTests {
namespace IdleLootViewsTestsLocal {

using Events = std::vector<std::string>;
constexpr auto Water = IdleLootGeneratorGroupId::Water;

// Reads one shipped template as text. ASSERT_TRUE cannot be used in a function that returns a
// value, so a missing file records a failure naming the template and the function still returns
// what it read, which is then nothing.
std::string ShippedTemplate(const std::string& name) {
    std::ifstream in(Tests::ShippedContentDir() / "templates" / (name + ".json"));
    EXPECT_TRUE(in.good()) << "no template " << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns each flight into one line of text, so a whole claim is compared as a list: 12 Water with
// an icon limit of 10 becomes "Water x12 max 10". The start position is left out of the text, so
// these tests do not depend on where the cells are laid out.
struct Flights : IItemsPanelFlights {
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3, int maxIcons) override {
        flown.push_back(ItemIdText(id) + " x" + std::to_string(count) + " max " + std::to_string(maxIcons));
    }
    Events flown;
};

// The shipped idle-loot templates, drawn headless over a Water group of 12 in 600 s.
class IdleLootViewsTest : public IdleLootFixture {
protected:
    IdleLootViewsTest() {
        // gtest builds a fresh fixture for each test while this registry is global, so these
        // registrations run again for each test in the process and have to tolerate repeats. They
        // come before any template is instantiated, because a template names its components by
        // type.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        RegisterCraftingTypes(types);
        // A template has to be copied here before a test can load it by name. A test that draws
        // another window needs that window's name added to this list.
        for (const char* name : {"IdleLootItemView", "IdleLootWindow", "IdleLootWindowItemView",
                                 "IdleLootGeneratorGroupInfoView", "IdleLootGoWindow", "IdleLootButton", "SkipTimeWindow",
                                 "BoostersWindow"})
            host.WriteContent(std::string("templates/") + name + ".json", ShippedTemplate(name));
        host.GetRuntime().CreateScene("Base");
        WaterGroup(600, 12);
        // The title given for SnowMelter is the "Snow melter" that the tests read from
        // Header/Title and Popup/Title. The settings are in place before Make() builds the model
        // from them.
        settings.Set({Group(Water, 600, {CraftingTests::Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 12}})})},
                     {{IdleLootGeneratorType::SnowMelter, "Snow melter"}});
        Make().OnSecondsTick();  // the first cycle is full
    }
    // Has to be called after the model is made, since it takes the model's plain pointer. The
    // context borrows the model and the flights from the fixture. Window callbacks stay unset; a
    // test that needs one sets it on the returned context.
    IdleLootUiContext Context() {
        IdleLootUiContext context;
        context.idleLoot = model.get();
        context.items = items;
        context.flights = &flights;
        return context;
    }
    // Gives null when the template cannot be instantiated or its root object has no V, so callers
    // assert on the result first. The view has no model yet: the caller passes one to Init after
    // this returns, in the order Created, then Init.
    template <typename V>
    V* Instantiate(const char* name) {
        Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate(name));
        V* view = made != nullptr ? made->GetComponent<V>() : nullptr;
        // As the window stack makes it: its bindings follow changes from now on.
        if (view != nullptr) view->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        return view;
    }
    static std::string TextAt(Engine::Component& root, const std::string& path) { return TextAt(*root.GetGameObject(), path); }
    // A missing object or a missing Text gives a marker with the path in it instead of a crash, so
    // the failed comparison itself says which path was wrong.
    static std::string TextAt(Engine::GameObject& root, const std::string& path) {
        Engine::Transform* found = root.GetTransform().Find(path);
        auto* text = found != nullptr ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    // Reads the object's own flag and ignores its parents. That is why "Popup/Claim" can be active
    // below while "Popup" itself is closed. A path that is not found reads as inactive too.
    static bool ActiveAt(Engine::Component& root, const std::string& path) {
        Engine::Transform* found = root.GetGameObject()->GetTransform().Find(path);
        return found != nullptr && found->GetGameObject()->IsActiveSelf();
    }

    Flights flights;
};

// Starts from a full cycle, so the entry opens with Completed and Claim on and Progress off. The
// rate line is the amount per hour: 12 in 600 s is 12 * 3600 / 600 = 72, shown as "+72".
TEST_F(IdleLootViewsTest, TheWindowDrawsAnEntryWithItsCellInfoLineAndTexts) {
    IdleLootWindow* window = Instantiate<IdleLootWindow>("IdleLootWindow");
    ASSERT_NE(window, nullptr);
    window->Init(std::make_shared<IdleLootWindowViewModel>(Context()));
    ASSERT_EQ(window->Entries().size(), 1u);
    IdleLootWindowItemView& entry = *window->Entries()[0].Get();
    EXPECT_EQ(TextAt(entry, "Header/Title"), "Snow melter");
    EXPECT_EQ(TextAt(entry, "Buttons/ClaimInactive/TimeUntilClaim"), "CLAIM");
    EXPECT_TRUE(ActiveAt(entry, "Completed"));
    EXPECT_FALSE(ActiveAt(entry, "Progress"));
    EXPECT_TRUE(ActiveAt(entry, "Buttons/Claim"));
    ASSERT_EQ(entry.Cells().Items().size(), 1u);
    EXPECT_EQ(entry.Cells().Items()[0]->AmountLabel()->GetText(), "12");
    ASSERT_EQ(entry.InfoLines().size(), 1u);
    EXPECT_EQ(TextAt(*entry.InfoLines()[0].Get(), "Count"), "x1");
    EXPECT_EQ(TextAt(*entry.InfoLines()[0].Get(), "Rate"), "+72");

    entry.HandleClaimButtonClick();
    host.StepFrames(1);  // the bindings apply their changes in the frame
    // The flight carries the whole amount, 12, and the icon limit, 10, as separate numbers; the
    // limit does not reduce what is added to the inventory. The cell falls back to "0" because the
    // claim starts a new cycle.
    EXPECT_EQ(flights.flown, (Events{"Water x12 max 10"}));
    EXPECT_EQ(added, (Events{"Water 12 IdleLootReward"}));
    EXPECT_EQ(entry.Cells().Items()[0]->AmountLabel()->GetText(), "0");
    EXPECT_TRUE(ActiveAt(entry, "Progress"));
    EXPECT_TRUE(ActiveAt(*window, "Panel/Multiply"));
}

TEST_F(IdleLootViewsTest, TheGoWindowSwitchesBetweenBadgeAndPopup) {
    Engine::GameObject* tankObject = Engine::GameObject::Create("WaterTank");
    // No id is set on this generator. The test relies on the default id belonging to the Water
    // group, which is where the title, the single cell and the claimed items come from.
    auto* tank = tankObject->AddComponent<IdleLootGenerator>();
    IdleLootGoWindow* window = Instantiate<IdleLootGoWindow>("IdleLootGoWindow");
    ASSERT_NE(window, nullptr);
    auto viewModel = std::make_shared<IdleLootGoWindowViewModel>(Context(), *tank);
    // The capture starts before Init, so an error logged while the window binds its model fails
    // the test as well.
    Brask::BraskLogCapture log;
    window->Init(viewModel);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << ::testing::PrintToString(log.Messages(Engine::LogLevel::Error));
    // The window opens as the badge alone, but the popup's title, cell and claim button are
    // already filled in behind it, so opening the popup later only has to switch it on.
    EXPECT_TRUE(ActiveAt(*window, "Compact"));
    EXPECT_FALSE(ActiveAt(*window, "Popup"));
    EXPECT_EQ(TextAt(*window, "Popup/Title"), "Snow melter");
    ASSERT_EQ(window->Cells().Items().size(), 1u);
    EXPECT_TRUE(ActiveAt(*window, "Popup/Claim"));
    EXPECT_FALSE(ActiveAt(*window, "Popup/TimeToClaim"));
    // The badge updates its state on its own second tick, so the test ticks the compact view model
    // directly and then steps a frame for the bindings to apply it.
    viewModel->CompactViewModel().OnSecondsTick();
    host.StepFrames(1);
    EXPECT_TRUE(ActiveAt(*window, "Compact/Completed"));
    EXPECT_FALSE(ActiveAt(*window, "Compact/Bar"));

    // The click handler works on the model whether or not the popup is open. The claim empties the
    // full cycle, so the claim button gives way to the time label after the next frame.
    window->HandleClaimButtonClick();
    host.StepFrames(1);
    EXPECT_EQ(flights.flown, (Events{"Water x12 max 10"}));
    EXPECT_FALSE(ActiveAt(*window, "Popup/Claim"));
    EXPECT_TRUE(ActiveAt(*window, "Popup/TimeToClaim"));
}

// The shipped go window is made ahead with the UI pool, before any scene or
// generator exists: its first show takes that instance and shows the
// generator it is shown for, as a window made on the spot would.
TEST_F(IdleLootViewsTest, TheGoWindowIsMadeAheadAndItsFirstShowDrawsThatShowsGenerator) {
    Engine::GameObject* poolObject = Engine::GameObject::Create("Pool");
    auto* pool = poolObject->AddComponent<Brask::UICore::UIPoolSimple>();
    // The pool is given the loaded template as its prototype and makes one instance during Init.
    // The idle count goes from 1 to 0 when Get hands that instance out, which shows that Get did
    // not make a second one.
    pool->SetPrototypes({&host.GetRuntime().LoadTemplate("IdleLootGoWindow")});
    pool->Init();
    ASSERT_EQ(pool->IdleCount(typeid(IdleLootGoWindow)), 1u) << "the template is not made ahead";

    Engine::GameObject* tankObject = Engine::GameObject::Create("WaterTank");
    auto* tank = tankObject->AddComponent<IdleLootGenerator>();
    auto* window = dynamic_cast<IdleLootGoWindow*>(pool->Get(typeid(IdleLootGoWindow)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(pool->IdleCount(typeid(IdleLootGoWindow)), 0u) << "the first show takes the instance made ahead";
    // The pooled window does not pass through the Instantiate helper, so the test sends Created
    // itself, before Init, in the same order as the helper's callers.
    window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
    window->Init(std::make_shared<IdleLootGoWindowViewModel>(Context(), *tank));
    EXPECT_TRUE(ActiveAt(*window, "Compact"));
    EXPECT_EQ(TextAt(*window, "Popup/Title"), "Snow melter");
    ASSERT_EQ(window->Cells().Items().size(), 1u);
    EXPECT_TRUE(ActiveAt(*window, "Popup/Claim"));
}

// Any badge model: a fixed icon and the states the test sets.
class StillBadge : public Tundralis::IIdleLootGoWindowCompactViewModel {
public:
    explicit StillBadge(std::string icon) : _icon(std::move(icon)) {}
    const std::string& Icon() const override { return _icon; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return progress; }
    Brask::Reactive::IReactiveProperty<bool>& IsInProgressStateVisible() override { return inProgress; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() override { return completed; }
    void HandleVisibilityChanged(bool) override {}
    void Dispose() override {}

    Brask::Reactive::ReactiveProperty<float> progress;
    Brask::Reactive::ReactiveProperty<bool> inProgress;
    Brask::Reactive::ReactiveProperty<bool> completed;

private:
    std::string _icon;
};

// The icon is what the model offers and shown is the sprite the image must end up with. They
// differ only in the case without an icon, where the picture authored in the template stays.
struct BadgeIconCase {
    const char* name;
    const char* icon;
    const char* shown;
};

// gtest finds this by argument lookup and prints the case's name in failure messages. Without it
// gtest would print the raw bytes of the struct, which hold pointers.
void PrintTo(const BadgeIconCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from the gtest Test class, so the parameter comes from
// WithParamInterface. TestWithParam would add a second Test base.
class IdleLootBadgeViewTest : public IdleLootViewsTest, public ::testing::WithParamInterface<BadgeIconCase> {};

TEST_P(IdleLootBadgeViewTest, FollowsItsModelsStatesAndKeepsTheTemplatesPictureWithoutAnIcon) {
    IdleLootGoWindow* window = Instantiate<IdleLootGoWindow>("IdleLootGoWindow");
    ASSERT_NE(window, nullptr);
    Engine::Transform* compact = window->GetGameObject()->GetTransform().Find("Compact");
    ASSERT_NE(compact, nullptr);
    auto* badge = compact->GetGameObject()->GetComponent<Tundralis::IdleLootGoWindowCompactView>();
    ASSERT_NE(badge, nullptr) << "the shipped badge is its own view";
    auto shared = std::make_shared<StillBadge>(GetParam().icon);
    StillBadge& model = *shared;
    Brask::BraskLogCapture log;
    // Only the badge gets a model. The window around it has none, so what the badge shows comes
    // from StillBadge alone.
    badge->Init(shared, *window);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << ::testing::PrintToString(log.Messages(Engine::LogLevel::Error));
    auto image = [window](const char* path) {
        return window->GetGameObject()->GetTransform().Find(path)->GetGameObject()->GetComponent<Engine::Image>();
    };
    EXPECT_EQ(image("Compact/Icon")->GetSprite(), GetParam().shown);
    EXPECT_FALSE(ActiveAt(*window, "Compact/Bar"));
    // No frame is stepped here, so the badge has to follow its properties as they are set. The bar
    // goes with the in-progress state and not with the progress value: later it hides while
    // progress is still 0.25.
    model.progress.SetValue(0.25f);
    model.inProgress.SetValue(true);
    EXPECT_TRUE(ActiveAt(*window, "Compact/Bar"));
    EXPECT_TRUE(ActiveAt(*window, "Compact/InProgress"));
    EXPECT_FALSE(ActiveAt(*window, "Compact/Completed"));
    EXPECT_FLOAT_EQ(image("Compact/Bar/Fill")->GetFillAmount(), 0.25f);
    model.inProgress.SetValue(false);
    model.completed.SetValue(true);
    EXPECT_FALSE(ActiveAt(*window, "Compact/Bar"));
    EXPECT_TRUE(ActiveAt(*window, "Compact/Completed"));
}

INSTANTIATE_TEST_SUITE_P(Badge, IdleLootBadgeViewTest,
                         ::testing::Values(BadgeIconCase{"OneItemsIcon", "Sprites/Items/Water", "Sprites/Items/Water"},
                                           BadgeIconCase{"NoIcon", "", "UI/IdleLoot/Badge"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the boosters window ----

struct BoosterCase {
    const char* name;
    bool ownedAtOpen;
    bool purchaseGoesThrough;
    bool buyableAfterTap;
    int storeAsked;
};

void PrintTo(const BoosterCase& c, std::ostream* out) { *out << c.name; }

class BoostersWindowTest : public IdleLootViewsTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoostersWindowTest, TheDoubleLootOfferStaysBuyableUntilAPurchaseGoesThrough) {
    const BoosterCase& c = GetParam();
    // Set before the view model is made, because an owned booster has to show Owned from the
    // window's first drawing on.
    store.bought = c.ownedAtOpen;
    store.succeeds = c.purchaseGoesThrough;
    BoostersWindow* window = Instantiate<BoostersWindow>("BoostersWindow");
    ASSERT_NE(window, nullptr);
    Events hidden;
    window->Init(std::make_shared<BoostersWindowViewModel>(*model, &store, [&hidden] { hidden.push_back("hidden"); }));
    host.StepFrames(1);
    EXPECT_EQ(TextAt(*window, "Panel/IdleLootBooster/Buy/Price"), "$4.99");
    EXPECT_EQ(ActiveAt(*window, "Panel/IdleLootBooster/Buy"), !c.ownedAtOpen);
    EXPECT_EQ(ActiveAt(*window, "Panel/IdleLootBooster/Owned"), c.ownedAtOpen);

    // An open offer is tapped through its real button. For an owned one that button is hidden, so
    // the handler is called directly, and the store's request count must stay 0.
    if (!c.ownedAtOpen)
        window->GetGameObject()->GetTransform().Find("Panel/IdleLootBooster/Buy")->GetGameObject()
            ->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    else
        window->ViewModel()->IdleLootBoosterViewModel()->OnBuyButtonClickHandler();  // the idle loot refuses a second buy
    host.StepFrames(1);
    EXPECT_EQ(static_cast<int>(store.asked.size()), c.storeAsked);
    EXPECT_EQ(ActiveAt(*window, "Panel/IdleLootBooster/Buy"), c.buyableAfterTap);
    EXPECT_EQ(ActiveAt(*window, "Panel/IdleLootBooster/Owned"), !c.buyableAfterTap);
    // A purchase that goes through doubles the amounts and shows Owned. One that fails leaves the
    // multiplier at 1 and the Buy button up, so the player can try again.
    EXPECT_EQ(model->AmountMultiplier(), c.buyableAfterTap ? 1 : 2);

    window->GetGameObject()->GetTransform().Find("Panel/Back")->GetGameObject()
        ->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(hidden, Events{"hidden"});
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoostersWindowTest,
                         ::testing::Values(BoosterCase{"APurchaseGoesThrough", false, true, false, 1},
                                           BoosterCase{"APurchaseFailsOrIsCancelled", false, false, true, 1},
                                           BoosterCase{"OwnedBeforeTheWindowOpened", true, true, false, 0}),
                         [](const ::testing::TestParamInfo<BoosterCase>& info) { return std::string(info.param.name); });

TEST_F(IdleLootViewsTest, AReleasedBoosterOfferNoLongerFollowsPurchases) {
    auto windowModel = std::make_shared<BoostersWindowViewModel>(*model, &store, nullptr);
    // The offer is kept through a shared pointer of its own, so it can still be read after its
    // window model is disposed. It should then keep the state it had, still on offer, although the
    // purchase below goes to the model.
    std::shared_ptr<IIdleLootBoosterViewModel> booster = windowModel->IdleLootBoosterViewModel();
    windowModel->Dispose();
    model->TryPurchaseMultiplier();
    EXPECT_EQ(store.asked.size(), 1u);
    EXPECT_TRUE(booster->IsActive().Value()) << "disposed: the purchase no longer reaches it";
}

// The HUD binds the button through itself; a plain observer stands in for it.
class IdleLootViewsTestsHud : public Brask::Reactive::ComponentReactiveObserver {};

TEST_F(IdleLootViewsTest, TheHudButtonsDotFollowsTheGroupsAndItsTapWorksOnlyWhileShown) {
    Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("IdleLootButton"));
    ASSERT_NE(made, nullptr);
    auto* view = made->GetComponent<IdleLootButtonView>();
    ASSERT_NE(view, nullptr);
    auto* hud = Engine::GameObject::Create("Hud")->AddComponent<IdleLootViewsTestsHud>();
    int opened = 0;
    IdleLootUiContext context = Context();
    // Set before the button's view model is built, since that is made from this context.
    context.showIdleLootWindow = [&opened] { ++opened; };
    auto button = std::make_shared<IdleLootButtonViewModel>(context);
    view->Init(button, *hud);
    EXPECT_TRUE(ActiveAt(*view, "Dot")) << "the first cycle is full";

    model->Claim(Water, true);  // the claim restarts the cycle
    EXPECT_FALSE(ActiveAt(*view, "Dot"));
    Pass(600);
    EXPECT_TRUE(ActiveAt(*view, "Dot")) << "a group that finishes while shown lights the dot at once";

    auto* tap = made->GetComponent<Brask::UICore::UIButton>();
    tap->onClick().Invoke();
    EXPECT_EQ(opened, 1);
    made->SetActive(false);
    // The click event is raised directly and bypasses input handling, so the hidden button's
    // refusal has to come from the code behind the click. The tap after showing it again proves
    // that the listener is still attached, and attached once.
    tap->onClick().Invoke();
    EXPECT_EQ(opened, 1) << "a hidden button does not open the window";
    made->SetActive(true);
    tap->onClick().Invoke();
    EXPECT_EQ(opened, 2);
    button->Dispose();
}

}  // namespace IdleLootViewsTestsLocal
}  // namespace CraftingTests
