/*
 * Checks the NPC map window as built from the shipped templates, with hand-written view models
 * behind it. The fixture registers the view types and supplies the templates, MakeMap builds a
 * model of the wanted size, and Show opens the window on it. The tests then find parts of the
 * views by path, read their state and invoke their click events. Taps travel from a button view to
 * its TapButton, which writes them to the fixture's `taps`; the back button is counted in Map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/IToastPresenter.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/RegisterHudTypes.h"
#include "items/RegisterItemsTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scavenges/npcmap/INpcMapItemButtonViewModel.h"
#include "scavenges/npcmap/INpcMapItemViewModel.h"
#include "scavenges/npcmap/INpcMapWindowViewModel.h"
#include "scavenges/npcmap/NpcMapItemButtonView.h"
#include "scavenges/npcmap/NpcMapItemView.h"
#include "scavenges/npcmap/NpcMapScreen.h"
#include "scavenges/npcmap/NpcMapWindow.h"
#include "spine/RegisterSpineTypes.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/widgets/UIButton.h"

namespace ScavengesTests {
namespace NpcMapWindowViewTestsLocal {

using namespace Tundralis;
using Tundralis::UI::NpcMapWindow;

std::string NpcMapTemplate(const std::string& name) { return Tests::RequiredShippedText("templates/" + name + ".json"); }

// Runs as the argument of the base constructor, so the component types are registered before the
// world that uses the templates is built.
std::vector<std::pair<std::string, std::string>> NpcMapTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    RegisterItemsTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    UI::RegisterNpcMapTypes(types);
    return {{"NpcMapWindow", NpcMapTemplate("NpcMapWindow")}};
}

// A button that records its taps; active or not as built.
struct TapButton : UI::INpcMapItemButtonViewModel {
    TapButton(std::string text, bool active, std::vector<std::string>& taps) : text(std::move(text)), active(active), taps(taps) {}
    const std::string& TypeIcon() const override { return icon; }
    const std::string& TypeBgIcon() const override { return icon; }
    const std::string& ButtonText() const override { return text; }
    bool IsActive() const override { return active; }
    Brask::Reactive::IReactiveProperty<bool>* ShowCraftFinishedNotification() override { return &mark; }
    void HandleActiveButtonClick() override { taps.push_back("active " + text); }
    void HandleInactiveButtonClick() override { taps.push_back("inactive " + text); }
    void Dispose() override { ++disposed; }
    std::string icon = "Sprites/Types/Go";
    std::string text;
    bool active;
    // Refers to the fixture's list, so the buttons of all entries write to one sequence and the
    // order of taps across them can be compared.
    std::vector<std::string>& taps;
    // Starts out false, so the exclamation is hidden until a test sets it.
    Brask::Reactive::ReactiveProperty<bool> mark;
    int disposed = 0;
};

struct Entry : UI::INpcMapItemViewModel {
    const std::string& NpcIcon() const override { return icon; }
    const std::string& NpcName() const override { return name; }
    const ButtonList& Buttons() const override { return buttons; }
    void Dispose() override {}
    std::string icon = "Sprites/Npc/Any";
    std::string name;
    ButtonList buttons;
};

struct Map : UI::INpcMapWindowViewModel {
    const Items& MapItems() const override { return items; }
    void HandleBackButtonClick() override { ++backs; }
    void Dispose() override {}
    Items items;
    int backs = 0;
};

class NpcMapWindowViewTest : public FacadeTests::FacadeWorld, public ::testing::Test {
protected:
    NpcMapWindowViewTest() : FacadeWorld(NpcMapTemplates()) {
        // These two are written in the constructor body because `host` exists only once the base
        // world is built.
        host.WriteContent("templates/NpcMapItemView.json", NpcMapTemplate("NpcMapItemView"));
        host.WriteContent("templates/NpcMapItemButtonView.json", NpcMapTemplate("NpcMapItemButtonView"));
    }
    // The registration is static and would otherwise outlive this fixture.
    ~NpcMapWindowViewTest() override { UI::UIFacadeModel::UnregisterScreens(); }

    // A map of `entries` NPCs, entry i with i + 1 buttons (the first one inactive).
    std::shared_ptr<Map> MakeMap(size_t entries) {
        auto map = std::make_shared<Map>();
        for (size_t i = 0; i < entries; ++i) {
            auto entry = std::make_shared<Entry>();
            entry->name = "Npc" + std::to_string(i);
            // The `<=` gives entry i its i + 1 buttons, and `b != 0` makes the first inactive.
            // Entry 1 thus gets "Npc1/0", inactive, and "Npc1/1", active.
            for (size_t b = 0; b <= i; ++b)
                entry->buttons.push_back(std::make_shared<TapButton>(entry->name + "/" + std::to_string(b), b != 0, taps));
            map->items.emplace_back(static_cast<int>(i), entry);
        }
        return map;
    }
    // The callback holds its own share of the map, so the model lives until the window takes it in
    // Init. A few frames pass before the window is looked up; the result can be null, which the
    // tests assert against first.
    NpcMapWindow* Show(std::shared_ptr<Map> map) {
        ui->ShowWindow<NpcMapWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                     [map](NpcMapWindow* window) { window->Init(map); });
        Frames(3);
        return ui->GetWindow<NpcMapWindow>();
    }
    // Paths are relative to the view's own object. A missing part is reported with its path and
    // returned as null, since gtest's fatal assertions cannot be used in a function that returns a
    // value.
    static Engine::GameObject* Part(const Engine::Component& view, const char* path) {
        Engine::Transform* found = view.GetGameObject()->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // Looks at whether the scroll component is enabled, not whether its object is active: a short
    // list stays visible and merely stops scrolling.
    static bool ScrollOn(const NpcMapWindow& window) {
        Engine::GameObject* scroll = Part(window, "Panel/Scroll");
        return scroll != nullptr && scroll->GetComponent<Engine::ScrollRect>()->IsEnabled();
    }
    // Views kept for later use stay in the list but are inactive, so the size of the list alone
    // does not tell how many entries are on screen.
    static size_t Shown(const std::vector<Engine::Ref<UI::NpcMapItemView>>& views) {
        size_t shown = 0;
        for (const auto& view : views) shown += view->GetGameObject()->IsActiveSelf() ? 1 : 0;
        return shown;
    }

    std::vector<std::string> taps;
};

TEST_F(NpcMapWindowViewTest, FiveEntriesScrollFourDoNotAndASecondOpeningReusesTheViews) {
    NpcMapWindow* window = Show(MakeMap(5));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ScrollOn(*window));
    ASSERT_EQ(window->ItemViews().size(), 5u);
    EXPECT_EQ(Shown(window->ItemViews()), 5u);
    const UI::NpcMapItemView& last = *window->ItemViews()[4].Get();
    EXPECT_EQ(last.ButtonViews().size(), 5u);
    Engine::Text* name = Part(last, "Name")->GetComponent<Engine::Text>();
    EXPECT_EQ(name->GetText(), "Npc4");

    // The open window is initialised again with a shorter map. Four entries reuse the first four
    // views, and the fifth view is hidden instead of destroyed, which is why the list still has
    // five.
    window->Init(MakeMap(4));
    EXPECT_FALSE(ScrollOn(*window));
    ASSERT_EQ(window->ItemViews().size(), 5u) << "views are kept, not made again";
    EXPECT_EQ(Shown(window->ItemViews()), 4u);
    EXPECT_FALSE(window->ItemViews()[4]->GetGameObject()->IsActiveSelf());
}

TEST_F(NpcMapWindowViewTest, AButtonShowsItsActiveOrInactiveFaceWithItsTextAndMarkAndTapsReachItsModel) {
    auto map = MakeMap(2);
    NpcMapWindow* window = Show(map);
    ASSERT_NE(window, nullptr);
    const UI::NpcMapItemView& second = *window->ItemViews()[1].Get();
    ASSERT_EQ(second.ButtonViews().size(), 2u);
    // Entry 1 is the smallest one with both kinds of button: index 0 is inactive and index 1
    // active.
    const UI::NpcMapItemButtonView& locked = *second.ButtonViews()[0].Get();
    const UI::NpcMapItemButtonView& open = *second.ButtonViews()[1].Get();
    EXPECT_FALSE(Part(locked, "Active")->IsActiveSelf());
    EXPECT_TRUE(Part(locked, "Inactive")->IsActiveSelf());
    EXPECT_EQ(Part(locked, "Inactive/Label")->GetComponent<Engine::Text>()->GetText(), "Npc1/0");
    EXPECT_TRUE(Part(open, "Active")->IsActiveSelf());
    EXPECT_FALSE(Part(open, "Exclamation")->IsActiveSelf());

    // The cast reaches the concrete button, whose `mark` the test can set. No frame is stepped
    // before the check, so the view has to react to the change at once.
    auto* button = dynamic_cast<TapButton*>(map->items[1].second->Buttons()[1].get());
    button->mark.SetValue(true);
    EXPECT_TRUE(Part(open, "Exclamation")->IsActiveSelf());

    // Each face has its own UIButton, and the recorded prefix shows that it calls the handler
    // meant for that state.
    Part(locked, "Inactive")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    Part(open, "Active")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(taps, (std::vector<std::string>{"inactive Npc1/0", "active Npc1/1"}));

    Part(*window, "Panel/Back")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(map->backs, 1);
}

}  // namespace NpcMapWindowViewTestsLocal
}  // namespace ScavengesTests
