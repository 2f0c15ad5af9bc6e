#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "hud/windows/RegisterHudWindowTypes.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"

namespace FindableCraftItemViewTestsLocal {

using Tundralis::UI::CraftItemView;
using Tundralis::UI::FindableCraftItemView;

// A concrete observer that can be added to the cell's object, to be passed to Init with each view
// model.
class Observer : public Brask::Reactive::ComponentReactiveObserver {};

class CellStandIn : public Tundralis::UI::ICraftItemViewModel {
public:
    explicit CellStandIn(bool enough) : hasEnough(enough) {}
    const std::string& Name() const override { return name; }
    const std::string& Icon() const override { return icon; }
    const std::string& TierIcon() const override { return tier; }
    const std::string& Count() const override { return count; }
    Brask::Reactive::IReactiveProperty<bool>* HasEnough() override { return &hasEnough; }
    void SetCrafting() override { hasEnough.SetValue(false); }
    void HandleFindButtonClick() override { ++findClicks; }

    Brask::Reactive::ReactiveProperty<bool> hasEnough;
    std::string name = "Wood";
    std::string icon = "Sprites/Items/Wood";
    std::string tier = "Sprites/Tiers/Common";
    std::string count = "3/5";
    int findClicks = 0;
};

// The shipped requirement cell every trade and upgrade row copies.
class FindableCraftItemViewTest : public ::testing::Test {
protected:
    FindableCraftItemViewTest() {
        // The template names components by type, so these registrations have to come before it is
        // loaded.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::UI::RegisterHudWindowTypes(types);
        // Copies the text of the shipped template into the test host. A renamed child or a missing
        // component in the real cell therefore makes these tests fail.
        host.WriteContent("templates/TraderRequiredItemView.json", Tests::ShippedText("templates/TraderRequiredItemView.json"));
        Engine::Runtime& runtime = host.GetRuntime();
        // The scene is made active first, so that there is one for the instantiated cell to go
        // into.
        runtime.SetActiveScene(&runtime.CreateScene("Cells"));
        root = runtime.Instantiate(runtime.LoadTemplate("TraderRequiredItemView"));
        observer = root->AddComponent<Observer>();
        cell = root->GetComponent<FindableCraftItemView>();
    }

    // `path` must name an existing child, since the result of Find is used directly. Inactive
    // children count as well: FindIconShown asks for the icon while it is hidden.
    Engine::GameObject* Part(const char* path) const { return root->GetTransform().Find(path)->GetGameObject(); }
    bool FindIconShown() const { return Part("Find/Icon")->IsActiveSelf(); }
    Engine::Color CountColour() const { return Part("Count")->GetComponent<Engine::Text>()->GetColor(); }
    void TapFind() const { Part("Find")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke(); }

    Tests::TestHost host;
    Engine::GameObject* root = nullptr;
    Observer* observer = nullptr;
    FindableCraftItemView* cell = nullptr;
};

// Both lookups must give the same component, which shows that the findable cell is a kind of craft
// cell and not a second component beside one.
TEST_F(FindableCraftItemViewTest, TheShippedRequirementCellIsFindableAndStillACraftCell) {
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(root->GetComponent<CraftItemView>(), cell) << "rows that grow craft cells find it";
}

struct SufficiencyCase {
    const char* name;
    bool enoughAtFirst;
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class FindableSufficiencyTest : public FindableCraftItemViewTest,
                                public ::testing::WithParamInterface<SufficiencyCase> {};

TEST_P(FindableSufficiencyTest, TheFindIconFollowsTheShortfallAlongWithTheCountColour) {
    ASSERT_NE(cell, nullptr);
    const Engine::Color enough = Engine::Color::White();
    // The trailing underscore is there because `short` is a C++ keyword.
    const Engine::Color short_ = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    auto vm = std::make_shared<CellStandIn>(GetParam().enoughAtFirst);
    cell->Init(vm, *observer);
    EXPECT_EQ(Part("Name")->GetComponent<Engine::Text>()->GetText(), "Wood");
    EXPECT_EQ(FindIconShown(), !GetParam().enoughAtFirst);
    EXPECT_EQ(CountColour(), GetParam().enoughAtFirst ? enough : short_);

    // Only the property changes here; Init is not called again. Starting from false, the icon is
    // visible and the count red; after the flip the icon is hidden and the count white, so the
    // cell must be following the property.
    vm->hasEnough.SetValue(!GetParam().enoughAtFirst);
    EXPECT_EQ(FindIconShown(), GetParam().enoughAtFirst);
    EXPECT_EQ(CountColour(), GetParam().enoughAtFirst ? short_ : enough);
}

INSTANTIATE_TEST_SUITE_P(Cells, FindableSufficiencyTest,
                         ::testing::Values(SufficiencyCase{"ShortThenFilled", false}, SufficiencyCase{"EnoughThenShort", true}),
                         [](const ::testing::TestParamInfo<SufficiencyCase>& info) { return std::string(info.param.name); });

TEST_F(FindableCraftItemViewTest, AFindTapReachesTheBoundViewModelOnlyWhileTheCellIsEnabled) {
    ASSERT_NE(cell, nullptr);
    TapFind();  // nothing bound yet: nothing to reach, nothing breaks
    auto vm = std::make_shared<CellStandIn>(false);
    cell->Init(vm, *observer);
    TapFind();
    EXPECT_EQ(vm->findClicks, 1);

    // TapFind raises the click event directly, so an inactive button does not block it. The count
    // stays at 1 only because the cell has removed its own listener; a listener added twice on
    // enabling would give 3 after the next tap instead of 2.
    root->SetActive(false);
    TapFind();
    EXPECT_EQ(vm->findClicks, 1) << "a disabled cell drops its listener";
    root->SetActive(true);
    TapFind();
    EXPECT_EQ(vm->findClicks, 2) << "and takes it again, once, when enabled";

    auto next = std::make_shared<CellStandIn>(false);
    // Binding again must replace the first view model: the new one counts the tap and the old one
    // stays at 2.
    cell->Init(next, *observer);
    TapFind();
    EXPECT_EQ(next->findClicks, 1) << "a rebound cell reaches its new view model";
    EXPECT_EQ(vm->findClicks, 2);
}

}  // namespace FindableCraftItemViewTestsLocal
