/*
 * Checks the special equipment and dog shop buttons that the gameplay window's view model exposes:
 * when they show and what a tap opens. Visibility comes from comparing the current task's number
 * with a remote key, first as a table at build time and then across a task change and a disposal.
 * For taps, the fixture registers recording screen openers with the facade, so a click on a button
 * travels through the real facade and ends as a stored strategy and argument.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/gameplay/GameplayWindowViewModel.h"
#include "hud/gameplay/IGameplayWindowBaseButtonViewModel.h"
#include "hud/gameplay/ReviewDogShopButtonViewModel.h"
#include "hud/gameplay/ShopWindowRequest.h"
#include "tests/hud/gameplay_HudFixture.h"

namespace HudViewModelTests {
namespace FeatureButtonsTestsLocal {

using Tundralis::UI::GameplayWindowViewModel;
using Tundralis::UI::IGameplayWindowBaseButtonViewModel;
using Tundralis::UI::UIFacadeScreen;

class Destination : public Tundralis::UI::IResourcesFlightDestination {
public:
    // The null result is enough here, since the test compares the address of this object and does
    // not ask it for a place.
    Engine::RectTransform* GetDestination(Tundralis::ItemId) override { return nullptr; }
};

// The screen a tap opened: its strategy and arguments.
struct OpenedScreen {
    int shows = 0;
    std::string strategy;
    std::any arguments;
    // The first callback captures this, so the struct must stay where it is for as long as the
    // opener is registered. The second answers false however often the screen was shown.
    Tundralis::UI::UIFacadeScreenOpener Opener() {
        return {[this](Tundralis::IModelsHolder&, Tundralis::UI::UIFacadeModel&, const Tundralis::UI::UIFacadeRequest& r) {
                    ++shows;
                    strategy = r.strategy;
                    arguments = r.arguments;
                },
                [](Tundralis::IModelsHolder&) { return false; }};
    }
};

class FeatureButtons : public HudViewModelFixture {
protected:
    // The facade model goes into the holder before any test calls Build, and both openers point
    // into this fixture's own members.
    FeatureButtons() {
        models.Add<Tundralis::UI::UIFacadeModel>(static_cast<Tundralis::IModelsHolder&>(models));
        Tundralis::UI::UIFacadeModel::RegisterScreen(UIFacadeScreen::Shop, shop.Opener());
        Tundralis::UI::UIFacadeModel::RegisterScreen(UIFacadeScreen::SpecialEquipments, equipment.Opener());
    }
    // Registration is static and would outlast the fixture. The destructor body runs before shop
    // and equipment are destroyed, so no opener is left pointing at them.
    ~FeatureButtons() override { Tundralis::UI::UIFacadeModel::UnregisterScreens(); }

    OpenedScreen shop;
    OpenedScreen equipment;
};

// Which button shows for the current task's number and the remote keys.
struct VisibilityCase {
    const char* name;
    int current;  // absolute task number; 0: no current task
    // A negative value in either key leaves the remote default in place.
    int equipmentKey;
    int dogShopKey;
    bool equipment;
    bool dogShop;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const VisibilityCase& c, std::ostream* out) { *out << c.name; }

class FeatureButtonVisibility : public FeatureButtons, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(FeatureButtonVisibility, FollowsTheCurrentTaskNumberAgainstItsKey) {
    const VisibilityCase& c = GetParam();
    if (c.equipmentKey >= 0) Remote().taskToShowSpecialEquipments = c.equipmentKey;
    if (c.dogShopKey >= 0) Remote().taskToShowSpecialDogShop = c.dogShopKey;
    // The table speaks in absolute numbers while SetCurrent takes an index, so the number is
    // converted first. With 0 there is no task to look up and -1 clears the current one.
    if (c.current > 0) SetCurrent(TaskNumbered(c.current).Index());
    else SetCurrent(-1);
    GameplayWindowViewModel& vm = Build();
    // ASSERT, because both pointers are dereferenced right after.
    ASSERT_NE(vm.SpecialEquipmentsButtonViewModel(), nullptr);
    ASSERT_NE(vm.DogShopReviewButtonViewModel(), nullptr);
    EXPECT_EQ(vm.SpecialEquipmentsButtonViewModel()->IsVisible().Value(), c.equipment);
    EXPECT_EQ(vm.DogShopReviewButtonViewModel()->IsVisible().Value(), c.dogShop);
}

// The comparison is "at or past the key": task 5 meets key 5, while task 4 misses key 5 but meets
// key 3, which also shows that each button reads its own key. With no current task even key 0
// hides both.
INSTANTIATE_TEST_SUITE_P(
    Hud, FeatureButtonVisibility,
    ::testing::Values(VisibilityCase{"TheDefaultKeysHideBoth", 11, -1, -1, false, false},
                      VisibilityCase{"AtTheKeyBothShow", 5, 5, 5, true, true},
                      VisibilityCase{"BelowTheKeyHidden", 4, 5, 3, false, true},
                      VisibilityCase{"WithoutACurrentTaskHidden", 0, 0, 0, false, false}),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

TEST_F(FeatureButtons, ATaskChangeReevaluatesAndADisposedButtonStops) {
    Remote().taskToShowSpecialEquipments = 6;
    SetCurrent(TaskNumbered(5).Index());
    GameplayWindowViewModel& vm = Build();
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> button = vm.SpecialEquipmentsButtonViewModel();
    EXPECT_FALSE(button->IsVisible().Value());
    SetCurrent(TaskNumbered(6).Index());
    // The event carries two nulls, so the button has to take the new task from the session, which
    // is why SetCurrent comes first.
    session->changed.Raise(nullptr, nullptr);
    EXPECT_TRUE(button->IsVisible().Value());
    vm.Dispose();
    // Task 5 is below key 6, so a button that still listened would turn itself off here.
    SetCurrent(TaskNumbered(5).Index());
    session->changed.Raise(nullptr, nullptr);
    EXPECT_TRUE(button->IsVisible().Value()) << "the HUD's disposal stops the button's listening";
}

TEST_F(FeatureButtons, TheTapsOpenTheEquipmentShopWithTheDestinationAndTheDogShopOnItsCategory) {
    GameplayWindowViewModel& vm = Build();
    Destination inventoryButton;
    // std::any_cast needs the exact stored type, so the pointer is held and compared as the
    // interface type and not as Destination*.
    Tundralis::UI::IResourcesFlightDestination* destination = &inventoryButton;
    vm.SpecialEquipmentsButtonViewModel()->HandleButtonClick(destination);
    ASSERT_EQ(equipment.shows, 1);
    EXPECT_EQ(std::any_cast<Tundralis::UI::IResourcesFlightDestination*>(equipment.arguments), destination);

    vm.DogShopReviewButtonViewModel()->HandleButtonClick(nullptr);
    ASSERT_EQ(shop.shows, 1);
    EXPECT_EQ(shop.strategy, "OnTop");
    // Throws std::bad_any_cast if the argument has another type. The ASSERT above stops the test
    // before it could read an argument that was not set.
    const auto& request = std::any_cast<const Tundralis::ShopWindowRequest&>(shop.arguments);
    EXPECT_EQ(request.mainCategoryType, "DogShopMainCategoryViewModel");
    EXPECT_EQ(request.scrollToCategory, Tundralis::ShopCategory::DogBreeds);
}

}  // namespace FeatureButtonsTestsLocal
}  // namespace HudViewModelTests
