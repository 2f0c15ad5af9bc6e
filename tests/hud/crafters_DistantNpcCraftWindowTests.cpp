/*
 * Drives the distant-NPC craft window through the UI facade over a scene of crafters, checking
 * which crafters it picks, what its buttons open and what it logs when a crafter or a whole group
 * is missing. The fixture fills the recipes first, then creates the crafters, then builds the
 * facade over the collected models. The BigCrafter and Trader screens are registered with handlers
 * that record the request and show WindowA on top. Window tests go through Open and Click, which
 * run frames so that shows and hides settle, while the last two tests build the view model
 * directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/CraftersGroupId.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "hud/INpcLook.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/crafters/DistantNpcInteractionCraftWindow.h"
#include "hud/crafters/DistantNpcInteractionCraftWindowViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/HostCalls.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudTests {
namespace DistantNpcCraftWindowTestsLocal {

using namespace Tundralis;
using Tundralis::UI::DistantNpcInteractionCraftWindow;
using Tundralis::UI::DistantNpcInteractionCraftWindowViewModel;
using Tundralis::UI::UIFacadeModel;
using Tundralis::UI::UIFacadeRequest;
using Tundralis::UI::UIFacadeScreen;

// One instance is shared by the mechanic's group settings and by the crafters that belong to it.
// The crafters' ids differ, so the look is what ties them to the group.
class DistantNpcLook : public Engine::ScriptableObject, public INpcLook {
public:
    ENGINE_CLASS(DistantNpcLook, ScriptableObject)
    DistantNpcLook(std::string name, std::string portrait) : _name(std::move(name)), _portrait(std::move(portrait)) {}
    const std::string& Name() const override { return _name; }
    const std::string& Portrait() const override { return _portrait; }

private:
    std::string _name;
    std::string _portrait;
};

// Runs as the argument of the FacadeWorld constructor, so the types are registered before the UI
// world is built. The template is the shipped one, which makes paths such as Panel/Craft in the
// tests depend on its hierarchy.
std::vector<std::pair<std::string, std::string>> DistantNpcTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    return {{"DistantNpcInteractionCraftWindow", Tests::ShippedText("templates/DistantNpcInteractionCraftWindow.json")}};
}

// The mechanic's group in the scene: a big crafter, two traders and a converter,
// and a trader of another NPC; the craft and trade screens show a plain window on top.
class DistantNpcCraftTest : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    // The scene registry is static and may still hold objects of an earlier test, so it is emptied
    // before the crafters below are created.
    DistantNpcCraftTest() : FacadeWorld(DistantNpcTemplates()) {
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        recipes._craftersGroups.push_back({});
        recipes._craftersGroups.back()._id = CraftersGroupId::Mechanic;
        recipes._craftersGroups.back()._settings = &mechanicLook;
        // Comes after the group's id and look are set, so that the lookups are built from the
        // finished entry.
        recipes.RebuildLookups();
        inventory.LoadSync();
        crafts = std::make_unique<CraftModel>(recipes, inventory, CraftModel::Collaborators{});
        // Creation order matters: firstTrader becomes active before secondTrader, and the window
        // test expects the earlier of the two. OtherTrader has the same type but Pete's look, so
        // it must not turn up in the mechanic's group.
        converter = Crafter("Converter", CrafterId::MechanicCraft, CrafterType::Converter, &mechanicLook);
        firstTrader = Crafter("FirstTrader", CrafterId::MechanicTrade, CrafterType::Trader, &mechanicLook);
        otherTrader = Crafter("OtherTrader", CrafterId::GunShop, CrafterType::Trader, &peteLook);
        secondTrader = Crafter("SecondTrader", CrafterId::KitchenFood, CrafterType::Trader, &mechanicLook);
        bigCrafter = Crafter("BigCrafter", CrafterId::Engine, CrafterType::BigCrafter, &mechanicLook);
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(*crafts);
        // Screens are static too. They are dropped, the HUD types are registered again, and the
        // two recording handlers come last so that they have the final word for their screens.
        UIFacadeModel::UnregisterScreens();
        UI::RegisterHudTypes(Engine::TypeRegistry::Global());
        for (UIFacadeScreen screen : {UIFacadeScreen::BigCrafter, UIFacadeScreen::Trader})
            UIFacadeModel::RegisterScreen(
                screen, {[this, screen](IModelsHolder&, UIFacadeModel&, const UIFacadeRequest& request) {
                             // The pointer form of any_cast gives null instead of throwing when
                             // the stored type differs. The request has to carry exactly an
                             // ICrafterNPC*; a MultiCrafter* in the any would be recorded as a
                             // null crafter.
                             ICrafterNPC* const* crafter = std::any_cast<ICrafterNPC*>(&request.arguments);
                             opened.push_back({screen, crafter != nullptr ? *crafter : nullptr});
                             ui->ShowWindow<UiTests::WindowA>(Brask::UICore::ShowInHierarchyStrategy::OnTop);
                         },
                         nullptr});
        facade = std::make_unique<UIFacadeModel>(models);
    }
    // The registered handlers capture this, so they must be removed before the fixture goes away,
    // or a later show would call into a dead object.
    ~DistantNpcCraftTest() override {
        UIFacadeModel::UnregisterScreens();
        SceneObjectsRegistry::Clear();
    }

    // The object stays inactive while the component gets its id, type and look, so whatever runs
    // on activation sees a finished crafter. Setting it active at the end is therefore part of the
    // contract, not a formality.
    MultiCrafter* Crafter(const char* name, CrafterId id, CrafterType type, const DistantNpcLook* look) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* crafter = object->AddComponent<MultiCrafter>();
        crafter->Setup(id, type, {}, false);
        crafter->SetNpcSettings(look);
        object->SetActive(true);
        return crafter;
    }
    // Passes no group argument, so the window opens for the default one. Gives null when no such
    // window is up after three frames, which callers check before they use it.
    DistantNpcInteractionCraftWindow* Open() {
        facade->Show(UIFacadeScreen::DistantNpcCraft);
        Frames(3);
        return ui->GetWindow<DistantNpcInteractionCraftWindow>();
    }
    // Invokes the button's onClick directly, without pointer input. A failed assertion here leaves
    // this helper but not the calling test. The click may close the window, so callers ask ui for
    // it again afterwards instead of reusing their pointer.
    void Click(DistantNpcInteractionCraftWindow* window, const char* path) {
        const Engine::Transform* button = window->GetGameObject()->GetTransform().Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
        Frames(3);
    }

    // Equality compares the screen and the crafter's address, so a single comparison of the whole
    // vector checks the number of openings, their order and their targets.
    struct Opened {
        UIFacadeScreen screen;
        ICrafterNPC* crafter;
        bool operator==(const Opened&) const = default;
    };

    // Declaration order is also construction order: inventory takes the address of items, and the
    // facade is built over models. Destruction runs backwards, so the facade goes before the
    // models it refers to.
    ItemsSettings items;
    InventoryModel inventory{&items, nullptr};
    CraftSettings recipes;
    std::unique_ptr<CraftModel> crafts;
    DistantNpcLook mechanicLook{"MECHANIC", "Sprites/Npc/Mechanic"};
    DistantNpcLook peteLook{"PETE", "Sprites/Npc/Pete"};
    MultiCrafter* converter = nullptr;
    MultiCrafter* firstTrader = nullptr;
    MultiCrafter* otherTrader = nullptr;
    MultiCrafter* secondTrader = nullptr;
    MultiCrafter* bigCrafter = nullptr;
    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    std::unique_ptr<UIFacadeModel> facade;
    std::vector<Opened> opened;
};

// Since Open names no group, this also pins the mechanic's group as the default.
TEST_F(DistantNpcCraftTest, TheFacadeOpensItForTheMechanicsGroupWithItsPortraitAndFirstCrafterOfEachType) {
    DistantNpcInteractionCraftWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* viewModel = dynamic_cast<DistantNpcInteractionCraftWindowViewModel*>(window->ViewModel());
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->GetNpcIcon(), "Sprites/Npc/Mechanic");
    EXPECT_EQ(viewModel->CrafterOf(CrafterType::Trader), firstTrader) << "the first of two traders; Pete's is another group";
    EXPECT_EQ(viewModel->CrafterOf(CrafterType::BigCrafter), bigCrafter);
    EXPECT_EQ(viewModel->CrafterOf(CrafterType::Converter), converter);
    // The group has no crafter of this type, and asking for one gives null rather than a crafter
    // of another type.
    EXPECT_EQ(viewModel->CrafterOf(CrafterType::WeaponTrader), nullptr);
}

// PrintTo lets a failing case show its name instead of the raw bytes of the struct.
struct ButtonCase {
    const char* name;
    const char* button;
    UIFacadeScreen screen;
    friend void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }
};

class DistantNpcButtons : public DistantNpcCraftTest, public ::testing::WithParamInterface<ButtonCase> {};

// For Panel/Trade the expected record is a single entry, Trader with firstTrader; for Panel/Craft
// it is BigCrafter with bigCrafter. A second opening would make the vectors differ in length.
TEST_P(DistantNpcButtons, AButtonHidesTheWindowFirstAndThenOpensItsCraftersWindowAboveWhatIsLeft) {
    DistantNpcInteractionCraftWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Click(window, GetParam().button);
    ICrafterNPC* expected = GetParam().screen == UIFacadeScreen::Trader ? static_cast<ICrafterNPC*>(firstTrader)
                                                                          : static_cast<ICrafterNPC*>(bigCrafter);
    EXPECT_EQ(opened, (std::vector<Opened>{{GetParam().screen, expected}}));
    EXPECT_EQ(ui->GetWindow<DistantNpcInteractionCraftWindow>(), nullptr);
    EXPECT_NE(ui->GetWindow<UiTests::WindowA>(), nullptr) << "hiding after the show would cut the new window too";
}

INSTANTIATE_TEST_SUITE_P(Buttons, DistantNpcButtons,
                         ::testing::Values(ButtonCase{"Craft", "Panel/Craft", UIFacadeScreen::BigCrafter},
                                           ButtonCase{"Trade", "Panel/Trade", UIFacadeScreen::Trader}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// Click calls onClick itself, so a disabled window has to ignore the press behind the button and
// cannot count on input being blocked. The window is enabled again before Back, so that closing is
// tested in the normal state.
TEST_F(DistantNpcCraftTest, BackClosesTheWindowAndOpensNothingAndADisabledWindowIgnoresItsButtons) {
    DistantNpcInteractionCraftWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetEnabled(false);
    Click(window, "Panel/Craft");
    EXPECT_TRUE(opened.empty());
    ASSERT_NE(ui->GetWindow<DistantNpcInteractionCraftWindow>(), nullptr);
    window->SetEnabled(true);
    Click(window, "Panel/Back");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ui->GetWindow<DistantNpcInteractionCraftWindow>(), nullptr);
}

TEST_F(DistantNpcCraftTest, AGroupWithoutTheCraftersTypeOnlyClosesTheWindowAndSaysSo) {
    // The frame lets the destruction take effect before the window collects its crafters;
    // bigCrafter must not be used after this. The host is qualified because both base fixtures
    // have a member of that name.
    FacadeWorld::host.GetRuntime().Destroy(bigCrafter->GetGameObject());
    Frames(1);
    DistantNpcInteractionCraftWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Click(window, "Panel/Craft");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ui->GetWindow<DistantNpcInteractionCraftWindow>(), nullptr);
    EXPECT_TRUE(FacadeWorld::host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "no big crafter"));
}

TEST_F(DistantNpcCraftTest, AGroupTheSettingsDoNotListOpensNothing) {
    // The fixture lists just the mechanic's group, so Rob has no entry. The same three frames as
    // in Open are run, so a missing window means it was refused and is not merely late.
    facade->Show(UIFacadeScreen::DistantNpcCraft, {"", std::any(CraftersGroupId::Rob)});
    Frames(3);
    EXPECT_EQ(ui->GetWindow<DistantNpcInteractionCraftWindow>(), nullptr);
    EXPECT_TRUE(FacadeWorld::host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "no crafter group Rob"));
}

TEST_F(DistantNpcCraftTest, TheViewModelKeepsTheFirstCrafterOfATypeInTheOrderGiven) {
    // The null between the two traders must be skipped. secondTrader wins although it was created
    // later, because the list's order decides and not the scene's.
    DistantNpcInteractionCraftWindowViewModel viewModel(nullptr, nullptr, &peteLook, {secondTrader, nullptr, firstTrader});
    EXPECT_EQ(viewModel.CrafterOf(CrafterType::Trader), secondTrader);
    EXPECT_EQ(viewModel.GetNpcIcon(), "Sprites/Npc/Pete");
    // Without a look the icon is an empty string, so callers need no null check of their own.
    DistantNpcInteractionCraftWindowViewModel noLook(nullptr, nullptr, nullptr, {});
    EXPECT_EQ(noLook.GetNpcIcon(), "");
    noLook.HandleTradeButtonClick();  // nothing to hide, nothing to open: no crash
    EXPECT_TRUE(opened.empty());
}

TEST_F(DistantNpcCraftTest, AMissingCraftersTypeIsToldOncePerWindowNotOncePerTap) {
    DistantNpcInteractionCraftWindowViewModel viewModel(nullptr, nullptr, &peteLook, {});
    // Counts all warnings and not just the expected texts, so any unrelated warning raised while
    // it is alive would break the totals.
    Engine::LogCapture log;
    // Three rounds on two buttons make six clicks but two warnings, one for each missing type. The
    // memory belongs to the view model, so a second instance raises the total to three with its
    // first click.
    for (int tap = 0; tap < 3; ++tap) {
        viewModel.HandleTradeButtonClick();
        viewModel.HandleCraftButtonClick();
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u) << "one line for the trader, one for the big crafter";
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "no trader"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "no big crafter"));
    DistantNpcInteractionCraftWindowViewModel another(nullptr, nullptr, &peteLook, {});
    another.HandleTradeButtonClick();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u) << "a new window tells it again";
}

}  // namespace DistantNpcCraftWindowTestsLocal
}  // namespace HudTests
