/*
 * Checks the drawn resource bar against real panel templates: labels, canvases, child order,
 * scrolling, icon destinations and the gain flash. The fixture registers the component types,
 * copies the templates into the test host and creates a window; Show then builds a view model,
 * instantiates the panel under that window and binds the two. After that the tests change items or
 * flights, or click buttons, and look at the resulting objects. Changes that depend on layout need
 * a stepped frame before they can be seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/RegisterHudTypes.h"
#include "hud/bar/ResourcesPanelView.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "tests/hud/HudWorld.h"
#include "tests/hud/ResourceBarFixture.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"

namespace HudTests {
namespace ResourcesPanelViewTestsLocal {

using Tundralis::UI::ResourcesPanelItemView;
using Tundralis::UI::ResourcesPanelView;

// Adds nothing to its base; it gives the fixture a component of its own to put on the window and
// pass to the views as the observer of their bindings.
class Observer : public Brask::Reactive::ComponentReactiveObserver {};

class ResourceBarViewTest : public ResourceBarTest {
protected:
    ResourceBarViewTest() {
        // The registry is global and has to know the component types before a template that names
        // them is loaded.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::UI::RegisterHudTypes(types);
        // Both templates are copied from the source content, so the object paths used in the
        // tests, such as Panel/Static, must match the real files. Renaming an object there breaks
        // these tests.
        for (const char* name : {"ResourcesPanel", "ResourcesPanelItemView"})
            host.WriteContent(std::string("templates/") + name + ".json",
                              ReadSourceFile(std::string("content/templates/") + name + ".json"));
        host.GetRuntime().CreateScene("Hud");
        window = Engine::GameObject::Create("Window");
        observer = window->AddComponent<Observer>();
    }

    // `prewarmed` item views made ahead while the window waits inactive, as the HUD's are.
    ResourcesPanelView& Show(ResourcesPanelOptions options = HudOptions(), int prewarmed = 0) {
        // Make leaves the new view model in `bar`, which is released further down. After Show
        // returns, `bar` is empty and tests must go through `barModel`.
        Make(std::move(options));
        Engine::GameObject* made =
            host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("ResourcesPanel"), &window->GetTransform());
        view = made->GetComponent<ResourcesPanelView>();
        if (prewarmed > 0) {
            // Views are made ahead before Init, while nothing is bound or drawn, so that Init
            // finds them ready to use.
            window->SetActive(false);
            // The call is repeated until it reports that there is nothing left to make; the
            // argument is the total wanted, not the number per call.
            while (view->PrewarmItemView(prewarmed)) {
            }
            window->SetActive(true);
        }
        // The window disposes the bar with its bindings.
        std::shared_ptr<ResourcesPanelViewModel> shared(bar.release(), [](ResourcesPanelViewModel* model) {
            // Runs when the last shared reference goes, and disposing has to come first because
            // the object is gone after the delete.
            model->Dispose();
            delete model;
        });
        // A plain pointer that does not keep the view model alive; it is good only while the bound
        // view still holds its share.
        barModel = shared.get();
        view->Init(shared, *observer);
        return *view;
    }
    // Paths start at the panel of the latest Show, because the search goes through `view`. An
    // unknown path gives null, which most callers here dereference directly, so a wrong path ends
    // in a crash and not in a failed check.
    Engine::GameObject* Child(const std::string& path) const {
        Engine::Transform* found = view->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }

    // Parent of the panels; a second Show in the same test adds another panel beneath it.
    Engine::GameObject* window = nullptr;
    Observer* observer = nullptr;
    // Replaced by each Show, so a reference to an earlier panel must be kept by the test itself.
    ResourcesPanelView* view = nullptr;
    ResourcesPanelViewModel* barModel = nullptr;
};

TEST_F(ResourceBarViewTest, TheStripAndListAreDrawnOnceWithTheirAmountsAndCrystalHiddenAtZero) {
    Add(ItemId::Coins, 250);
    Add(ItemId::Wood, 3);
    Show();
    ResourcesPanelItemView* coins = view->StaticView(ItemId::Coins);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->AmountLabel()->GetText(), "250");
    EXPECT_TRUE(coins->IsInteractable());
    EXPECT_TRUE(coins->NestedCanvas()->IsEnabled());
    // A currency at zero keeps its view and its place among the children; only its canvas is
    // switched off.
    EXPECT_FALSE(view->StaticView(ItemId::Crystal)->NestedCanvas()->IsEnabled());
    // Each new view goes first: the holder shows the strip from its last item.
    Engine::Transform& strip = Child("Panel/Static")->GetTransform();
    // The strip is built as Crystal, Gems, Coins, Fuel, so inserting in front reverses it: Fuel
    // ends up at 0 and Crystal at 3.
    EXPECT_EQ(strip.GetChild(0)->GetGameObject(), view->StaticView(ItemId::Fuel)->GetGameObject());
    EXPECT_EQ(strip.GetChild(3)->GetGameObject(), view->StaticView(ItemId::Crystal)->GetGameObject());

    ResourcesPanelItemView* wood = view->ListView(ItemId::Wood);
    ASSERT_NE(wood, nullptr);
    EXPECT_FALSE(wood->IsInteractable());
    // The same item has separate views in the list and in the recent strip, both fed from the held
    // amount.
    EXPECT_EQ(view->RecentView(ItemId::Wood)->AmountLabel()->GetText(), "3");
    Add(ItemId::Wood, 2);
    EXPECT_EQ(wood->AmountLabel()->GetText(), "5");

    // Both buttons are invoked, but only the currency leads anywhere: the single logged entry
    // proves that the tap on Wood opened nothing.
    view->StaticView(ItemId::Coins)->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    wood->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"shop OnTop"});
}

// Eight list items and four currencies make 12 visible items. That is above the limit of ten, so
// the extended list gets a fixed height and scrolls; at exactly ten it goes back to fitting its
// content.
TEST_F(ResourceBarViewTest, TheArrowExtendsAScrollingListAboveTenItemsAndCollapsesBack) {
    for (ItemId id : {ItemId::Wood, ItemId::Rubber, ItemId::Metal, ItemId::Nail, ItemId::KeySilver, ItemId::Rope,
                      ItemId::UnrefinedFuel, ItemId::Money})
        Add(id, 1);
    Add(ItemId::Crystal, 1);
    Brask::PellumoConfig::remoteConfig().taskToShowCurrencies = 0;
    Show();
    EXPECT_EQ(barModel->VisibleItemsCount()->Value(), 12);
    Engine::GameObject* arrow = Child("Panel/Arrow");
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_FALSE(Child("Panel/Items")->IsActiveSelf());
    EXPECT_TRUE(Child("Panel/Recent")->IsActiveSelf());

    arrow->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_TRUE(Child("Panel/Items")->IsActiveSelf());
    EXPECT_FALSE(Child("Panel/Recent")->IsActiveSelf());
    const glm::vec3 turned = glm::degrees(glm::eulerAngles(arrow->GetTransform().GetLocalRotation()));
    // A half turn may come out as 180 or -180 degrees, which is the same rotation, so the sign is
    // dropped.
    EXPECT_NEAR(std::abs(turned.z), 180.0f, 0.01f);
    auto* scroll = Child("Panel/Items/Viewport")->GetComponent<Engine::ScrollRect>();
    auto* viewport = Child("Panel/Items/Viewport")->GetComponent<Engine::LayoutElement>();
    auto* fitter = Child("Panel/Items/Viewport")->GetComponent<Engine::ContentSizeFitter>();
    // The extended list has only just been activated, and its scrolling state is settled on the
    // next frame.
    host.StepFrames(1);
    EXPECT_TRUE(scroll->IsEnabled());
    EXPECT_TRUE(viewport->IsEnabled());
    // The viewport is held to 800 - 280 = 520 units. The fitter uses this minimum height in
    // MinSize mode, so the list does not grow with its content.
    EXPECT_FLOAT_EQ(viewport->minHeight(), 800.0f - 280.0f);
    EXPECT_EQ(fitter->GetVerticalFit(), Engine::ContentSizeFitter::FitMode::MinSize);

    // Down to 10: the list fits its items again.
    Remove(ItemId::Money, 1);
    // The second removal takes the count from 11 to 10, which no longer counts as above ten.
    Remove(ItemId::Rope, 1);
    EXPECT_TRUE(scroll->IsEnabled());  // the shown list waits a frame for its layout
    host.StepFrames(1);
    EXPECT_FALSE(scroll->IsEnabled());
    EXPECT_FALSE(viewport->IsEnabled());
    EXPECT_EQ(fitter->GetVerticalFit(), Engine::ContentSizeFitter::FitMode::PreferredSize);

    arrow->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_FALSE(Child("Panel/Items")->IsActiveSelf());
    EXPECT_TRUE(Child("Panel/Recent")->IsActiveSelf());
}

// The destination depends on whether the bar is extended. Currencies go to the strip in both
// states, while other items go to the recent strip when it is collapsed and to the list when it is
// extended.
TEST_F(ResourceBarViewTest, IconsLandOnTheRecentSlotTheListTheStripOrTheNewestRecentSlot) {
    Add(ItemId::Wood, 1);
    Show();
    ResourcesPanelItemView* recentWood = view->RecentView(ItemId::Wood);
    ASSERT_NE(recentWood, nullptr);
    EXPECT_EQ(view->GetDestination(ItemId::Wood), recentWood->IconRect());
    EXPECT_EQ(view->GetDestination(ItemId::Gems), view->StaticView(ItemId::Gems)->IconRect());
    // Not shown yet, collapsed: the newest recent slot.
    EXPECT_EQ(view->GetDestination(ItemId::Nail), recentWood->IconRect());

    barModel->HandleArrowButtonClick();
    // Nail is not held, yet it has a view in the list, so its icon can fly to the place where it
    // is about to appear.
    EXPECT_EQ(view->GetDestination(ItemId::Nail), view->ListView(ItemId::Nail)->IconRect());
    EXPECT_EQ(view->GetDestination(ItemId::Coins), view->StaticView(ItemId::Coins)->IconRect());
    // An item that the bar does not display has no destination even when extended, so callers must
    // be ready for null.
    EXPECT_EQ(view->GetDestination(ItemId::BaseBlueprint), nullptr);

    barModel->HandleArrowButtonClick();
    Remove(ItemId::Wood, 1);  // an empty recent strip: its holder
    EXPECT_EQ(view->GetDestination(ItemId::Nail), Child("Panel/Recent")->GetComponent<Engine::RectTransform>());
    // Gems had a destination above; an inactive bar gives none, whatever the item.
    view->GetGameObject()->SetActive(false);
    EXPECT_EQ(view->GetDestination(ItemId::Gems), nullptr);
}

TEST_F(ResourceBarViewTest, ARiseOfTheShownAmountPlaysTheGainFlash) {
    Add(ItemId::Coins, 10);
    Show();
    // The grant and its flight move the shown amount from 10 to 15 and back to 10. Neither step
    // may flash; the flash belongs to the landing.
    Add(ItemId::Coins, 5);
    flights.ScheduleFlight(ItemId::Coins, 5);
    auto* effect = view->StaticView(ItemId::Coins)->Effect();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->IsPlaying());
    flights.Land(ItemId::Coins, 5);
    EXPECT_TRUE(effect->IsPlaying());
    // One long frame of 0.2 s is enough to outlast the effect.
    host.StepFrames(1, 0.2f);
    EXPECT_FALSE(effect->IsPlaying());
    flights.ScheduleFlight(ItemId::Coins, 0);
    flights.Land(ItemId::Coins, 0);  // no rise, no flash
    EXPECT_FALSE(effect->IsPlaying());
}

// What a holder shows, child by child: the object, whether it is shown,
// and for an item view its amount, canvas, touch and button listener.
std::vector<std::string> Describe(const Engine::GameObject& holder) {
    std::vector<std::string> lines;
    const Engine::Transform& transform = holder.GetTransform();
    // Children are described in their order, so comparing two descriptions also catches views that
    // are right but in the wrong place.
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        const Engine::GameObject* child = transform.GetChild(i)->GetGameObject();
        const glm::vec3 at = child->GetTransform().GetLocalPosition();
        std::string line = child->GetName() + (child->IsActiveSelf() ? " shown" : " hidden") + " at " +
                           std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z);
        // A child without an item view gets only its name, state and position.
        if (const auto* item = child->GetComponent<ResourcesPanelItemView>()) {
            const auto* model = item->ViewModel();
            // A view with no view model prints a dash instead of an id. The listener count shows a
            // button that was bound twice or not at all, which the other values would not reveal.
            line += " item " + (model != nullptr ? std::to_string(static_cast<int>(model->GetItemId())) : "-") + " " +
                    item->AmountLabel()->GetText() + (item->NestedCanvas()->IsEnabled() ? " drawn" : " undrawn") +
                    (item->IsInteractable() ? " touchable" : "") +
                    " listeners " + std::to_string(child->GetComponent<Brask::UICore::UIButton>()->onClick().ListenerCount());
        }
        lines.push_back(line);
    }
    return lines;
}

// Compares two panels over the same held items: the first makes its views while drawing, the
// second takes them from a stock of 40.
TEST_F(ResourceBarViewTest, ViewsMadeAheadShowWhatViewsMadeOnTheSpotShowAndAreUsedFirst) {
    Add(ItemId::Coins, 250);
    Add(ItemId::Wood, 3);
    Add(ItemId::Nail, 2);
    const char* holders[] = {"Panel/Static", "Panel/Recent", "Panel/Items/Viewport/Holder"};
    Show();
    std::vector<std::vector<std::string>> onTheSpot;
    // Described now, because the next Show points `view`, and with it Child, at the second panel.
    for (const char* holder : holders) onTheSpot.push_back(Describe(*Child(holder)));
    // Guards the comparison further down: two empty descriptions would be equal and prove nothing.
    ASSERT_FALSE(onTheSpot[0].empty());
    ASSERT_FALSE(onTheSpot[1].empty());
    ASSERT_FALSE(onTheSpot[2].empty());

    // More made ahead than drawn: the draw takes its views from them, the rest wait hidden under the bar.
    ResourcesPanelView& early = Show(HudOptions(), 40);
    // Counts the children of the three holders, so the expected number of spare views follows from
    // what was really drawn.
    const int drawn = static_cast<int>(onTheSpot[0].size() + onTheSpot[1].size() + onTheSpot[2].size());
    EXPECT_EQ(early.SpareItemViewsCount(), 40 - drawn);
    int waiting = 0;
    for (const auto& child : early.GetGameObject()->Children()) {
        // The bar has other direct children as well, so spare views are picked out by their object
        // name.
        if (child->GetName() != "ResourcesPanelItemView") continue;
        ++waiting;
        EXPECT_FALSE(child->IsActiveInHierarchy());
    }
    EXPECT_EQ(waiting, 40 - drawn);
    for (size_t i = 0; i < std::size(holders); ++i) {
        SCOPED_TRACE(holders[i]);
        // The holders are looked up in the second panel and must match the first one line by line,
        // including positions and listener counts.
        EXPECT_EQ(Describe(*Child(holders[i])), onTheSpot[i]);
    }
    // The drawn views work as made on the spot: amounts follow, currencies open the shop.
    Add(ItemId::Wood, 2);
    EXPECT_EQ(early.ListView(ItemId::Wood)->AmountLabel()->GetText(), "5");
    early.StaticView(ItemId::Coins)->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"shop OnTop"});
}

}  // namespace ResourcesPanelViewTestsLocal
}  // namespace HudTests
