/*
 * Covers the inventory button's view model, the inventory window on its shipped templates, and the
 * view models of the details window. Button tests change a fake session, a perk stub or the
 * inventory and read the visibility and badge values that follow. Window tests open the inventory
 * through the facade or directly with a hand-built view model, invoke buttons by their path in the
 * hierarchy, and step frames before looking at the window stack. The fixtures change process-wide
 * state, namely the remote config, the type registry and the registered screens; the config and
 * the screens are put back or cleared on destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "hud/IPerkUnlocks.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/anim/RotatingElement.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/inventory/CharacterView.h"
#include "hud/inventory/EquipmentWindow.h"
#include "hud/inventory/EquipmentWindowViewModel.h"
#include "hud/inventory/InventoryButtonViewModel.h"
#include "hud/inventory/InventoryScreen.h"
#include "hud/inventory/InventoryWindow.h"
#include "hud/inventory/InventoryWindowViewModel.h"
#include "hud/inventory/SkinWindow.h"
#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"
#include "hud/loading/GameEndWindow.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/views/EquipmentItemView.h"
#include "platform/animation/Animator.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "spine/settings/remote/EquipmentRemoteSettings.h"
#include "tests/hud/HudWorld.h"
#include "tests/hud/gameplay_HudFixture.h"
#include "tests/items/ViewsTestSupport.h"
#include "tests/tasks/TasksTestSupport.h"
#include "ui_framework/widgets/UITogglesGroup.h"

namespace HudTests {
namespace InventoryWindowTestsLocal {

using Tundralis::EquipmentType;
using Tundralis::InventoryTabType;
using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::UI::EquipmentWindow;
using Tundralis::UI::InventoryButtonViewModel;
using Tundralis::UI::InventoryWindow;
using Tundralis::UI::InventoryWindowViewModel;

// Perk stub with one switch: primary decides whether a Primary tier can be unlocked, and other
// tiers never can. Coins is the one item that counts as a tier price.
class Perks : public Tundralis::IPerkUnlocks {
public:
    bool CanPerkBeUnlocked(Tundralis::PerkTierType tier) const override {
        // Counted before the answer is worked out, so asked grows for any tier, also when the
        // result is false. It is mutable because the interface method is const.
        ++asked;
        return tier == Tundralis::PerkTierType::Primary && primary;
    }
    bool IsPerkTierPriceResource(ItemId id) const override { return id == ItemId::Coins; }
    bool primary = false;
    mutable int asked = 0;
};

// The inventory button over the real inventory, a stand-in session and the remote unlock task.
class InventoryButton : public ItemsTests::ViewsFixture {
protected:
    // The remote config is global, so it is copied before the task id is overwritten. The
    // destructor puts the copy back; without that, the id would leak into later tests.
    InventoryButton() : _saved(Brask::PellumoConfig::remoteConfig()) {
        Brask::PellumoConfig::remoteConfig().taskIDToShowInventory = "inventory-task";
    }
    ~InventoryButton() override { Brask::PellumoConfig::remoteConfig() = _saved; }

    // The view model receives raw pointers to fixture members and a callback into the fixture, so
    // the result must not outlive the test body. Call it after any state the button should see at
    // construction.
    std::unique_ptr<InventoryButtonViewModel> Make() {
        return std::make_unique<InventoryButtonViewModel>(inventory.get(), &remote, &session,
                                                          [this] { ++opened; }, &perks);
    }

    Tundralis::EquipmentRemoteSettings remote;
    HudViewModelTests::FakeSession session;
    Perks perks;
    int opened = 0;

private:
    Brask::RemoteGameConfig _saved;
};

TEST_F(InventoryButton, ShowsFromTheConfiguredTaskAndStaysOnceItIsCompleted) {
    auto button = Make();
    EXPECT_FALSE(button->IsVisible()->Value()) << "before the task is reached";
    session.latestGuid = "inventory-task";
    // Changing the fake's fields tells nobody; the button re-evaluates when changed is raised, so
    // each step below sets the state first and raises afterwards.
    session.changed.Raise(nullptr, nullptr);
    EXPECT_TRUE(button->IsVisible()->Value()) << "past the chain's end the latest reached task counts";
    session.latestGuid = "later-task";
    session.completed.insert("inventory-task");
    session.changed.Raise(nullptr, nullptr);
    EXPECT_TRUE(button->IsVisible()->Value()) << "a completed unlock task keeps it";
    // The latest task is still "later-task", so with the completion gone neither condition holds
    // and the button hides again.
    session.completed.clear();
    session.changed.Raise(nullptr, nullptr);
    EXPECT_FALSE(button->IsVisible()->Value());

    button->HandleInventoryButtonClick();
    EXPECT_EQ(opened, 1);
    button->Dispose();
    // The same state made the button visible above. After Dispose the raise no longer reaches it,
    // so it stays hidden.
    session.latestGuid = "inventory-task";
    session.changed.Raise(nullptr, nullptr);
    EXPECT_FALSE(button->IsVisible()->Value()) << "a disposed button follows nothing";
}

TEST_F(InventoryButton, TheBadgeLightsForUnseenEquipmentAndGoesOutOnceAllIsSeen) {
    auto button = Make();
    EXPECT_FALSE(button->IsNewBadgeVisible()->Value());
    Create(ItemId::Handgun_block);
    EXPECT_TRUE(button->IsNewBadgeVisible()->Value()) << "a new gun";
    // Wood is unseen too, and SetSeenAll covers it together with the gun, so nothing is left to
    // light the badge.
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->SetSeenAll();
    EXPECT_FALSE(button->IsNewBadgeVisible()->Value()) << "seeing it is a modification";
}

TEST_F(InventoryButton, OnlyAnItemThatPricesAPerkTierReReadsThePerks) {
    auto button = Make();
    // Flipping the stub notifies nobody, so the badge stays dark until something makes the button
    // ask again. The count is taken after Make, which leaves out any questions asked during
    // construction.
    perks.primary = true;
    const int before = perks.asked;
    inventory->Add(ItemId::Wood, 5, "Test");
    EXPECT_EQ(perks.asked, before) << "wood prices no tier";
    EXPECT_FALSE(button->IsNewBadgeVisible()->Value());
    // Coins price a tier in the stub, so this change makes the button ask again and find the
    // primary perk that has been unlockable since the switch was flipped.
    inventory->Add(ItemId::Coins, 5, "Test");
    EXPECT_TRUE(button->IsNewBadgeVisible()->Value()) << "a primary perk can now be unlocked";
}

// --- the window on the shipped UI ---

// The shipped persistent UI and window templates, with the item catalogue of the item tests.
class InventoryWindowTest : public ItemsTests::ViewsFixture, public HudWorld {
protected:
    InventoryWindowTest() {
        // The currency bar's layout components.
        Engine::RegisterPlatformUiInputTypes(Engine::TypeRegistry::Global());
        // The preview dog's renderer.
        Engine::RegisterPlatformRenderTypes(Engine::TypeRegistry::Global());
        // Screen registration is static and may hold entries from another test, so it is cleared
        // before the inventory screen is added, and cleared again in the destructor.
        Tundralis::UI::UIFacadeModel::UnregisterScreens();
        Tundralis::UI::RegisterInventoryScreen();
        // The adapter goes into models before the facade is built over them.
        models.Add<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        facade = std::make_unique<Tundralis::UI::UIFacadeModel>(models);
    }
    ~InventoryWindowTest() override { Tundralis::UI::UIFacadeModel::UnregisterScreens(); }

    // Shows the window without the facade, using a view model with just these collaborators filled
    // in. An already open window must be closed first, as the tests that call this twice do. The
    // frames let the queued show finish, so Window() can be used afterwards.
    void Open(bool dog = false) {
        InventoryWindowViewModel::Collaborators c;
        c.ui = ui;
        c.inventory = inventory.get();
        c.settings = ItemsTests::ViewsFixture::settings;
        c.isDogVisible = [dog] { return dog; };
        viewModel = std::make_shared<InventoryWindowViewModel>(std::move(c));
        ui->ShowWindow<InventoryWindow>(Brask::UICore::ShowInHierarchyStrategy::HideAllCut,
                                        [vm = viewModel](InventoryWindow* window) { window->Init(vm); });
        HudWorld::Frames(3);
    }
    InventoryWindow* Window() const { return ui->GetWindow<InventoryWindow>(); }
    // Gives null for an unknown path, but needs an open window, since Window() is dereferenced
    // unchecked.
    Engine::GameObject* Object(const char* path) const {
        Engine::Transform* found = Window()->GetTransform()->Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // Invokes the click event directly, with no pointer or raycast involved. The path must exist
    // and carry a UIButton, because neither is checked.
    void Tap(const char* path) { Object(path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke(); }
    Tundralis::ItemListView& List() const { return *Window()->ItemList(); }
    // The equipment sections' headers in the order of the content's children.
    std::vector<std::string> EquipmentHeaders() const {
        std::vector<std::string> shown;
        Engine::Transform* content = Window()->GetTransform()->Find("Scroll/Viewport/Items/Content");
        for (int i = 0; i < content->GetChildCount(); ++i) {
            Engine::GameObject* child = content->GetChild(i)->GetGameObject();
            // Hidden children are skipped, so a section that is switched off does not appear in
            // the result. Children without a TextView, such as the cell grids, are passed over
            // below.
            if (!child->IsActiveSelf()) continue;
            if (auto* header = child->GetComponent<Tundralis::TextView>()) shown.push_back(header->Text());
        }
        return shown;
    }

    TasksTests::FakeModels models;
    // Built over models and therefore declared after it: members are destroyed in reverse order,
    // so the facade goes first.
    std::unique_ptr<Tundralis::UI::UIFacadeModel> facade;
    std::shared_ptr<InventoryWindowViewModel> viewModel;
};

TEST_F(InventoryWindowTest, TheFacadeOpensTheShippedWindowOnTheEquipmentTab) {
    // The facade was built in the fixture's constructor, before this inventory existed, so the
    // model must be in place and loaded by the time Show runs. It is separate from the fixture's
    // own inventory, which is why the list is empty.
    models.Add<Tundralis::InventoryModel>(items, [] { return nullptr; },
                                          Tundralis::MakeInventoryModelParts(items, nullptr, {}))
        .LoadSync();
    facade->Show(Tundralis::UI::UIFacadeScreen::Inventory);
    EXPECT_TRUE(facade->IsOnStackOrQueued(Tundralis::UI::UIFacadeScreen::Inventory));
    HudWorld::Frames(3);
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->ViewModel(), nullptr);
    EXPECT_EQ(Window()->ViewModel()->SelectedTab()->Value(), InventoryTabType::Equipment);
    EXPECT_TRUE(List().NoItemsObject()->IsActiveSelf()) << "nothing owned";
    // The preview's survivor is a copy of the avatar's rig, dressed and posed by the window.
    Engine::GameObject* survivor = Object("Preview/Stage/Character");
    ASSERT_NE(survivor, nullptr);
    ASSERT_NE(survivor->GetComponent<Tundralis::UI::CharacterView>(), nullptr);
    EXPECT_NE(survivor->GetComponent<Tundralis::UI::CharacterView>()->ViewModel(), nullptr);
    ASSERT_NE(survivor->GetComponent<Engine::Animator>(), nullptr);
    EXPECT_NE(survivor->GetComponent<Engine::Animator>()->GetRuntimeAnimatorController(), nullptr);
    EXPECT_EQ(HudWorld::host.GetLog().Count(Engine::LogLevel::Error), 0u) << "every slot and routine found its rig";
}

TEST_F(InventoryWindowTest, TheFacadeHidesTheWindowBelowAndBringsItBackWithItsShowTransition) {
    models.Add<Tundralis::InventoryModel>(items, [] { return nullptr; },
                                          Tundralis::MakeInventoryModelParts(items, nullptr, {}))
        .LoadSync();
    // Gives the stack something to cover, so the test can follow one window through being hidden
    // and shown again.
    ui->ShowWindow<Tundralis::UI::GameEndWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop);
    HudWorld::Frames(3);
    auto* below = ui->GetWindow<Tundralis::UI::GameEndWindow>();
    ASSERT_NE(below, nullptr);

    facade->ShowInventoryWindow();
    // Waits on the condition instead of a fixed frame count, so the test does not depend on how
    // long the transition takes.
    ASSERT_TRUE(HudWorld::FramesUntil([&] { return Window() != nullptr; }));
    EXPECT_FALSE(below->GetGameObject()->IsActiveSelf()) << "the inventory hides what is below it";
    EXPECT_FALSE(below->IsVisible());

    facade->HideInventoryWindow();
    ASSERT_TRUE(HudWorld::FramesUntil([&] { return Window() == nullptr; }));
    EXPECT_FALSE(facade->IsOnStackOrQueued(Tundralis::UI::UIFacadeScreen::Inventory));
    // Comparing with the pointer taken earlier proves that the same instance comes back, not a
    // newly created window.
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::GameEndWindow>(), below) << "the window below stays on the stack";
    EXPECT_TRUE(below->GetGameObject()->IsActiveSelf());
    // Its fade plays: not fully shown at once (a cut would show it in the same frame).
    HudWorld::Frames(1);
    EXPECT_FALSE(below->IsFullyVisible()) << "it comes back with its show transition";
    EXPECT_TRUE(HudWorld::FramesUntil([&] { return below->IsFullyVisible(); }));

    facade->HideInventoryWindow();  // none open: nothing to take down
    HudWorld::Frames(3);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::GameEndWindow>(), below);
}

TEST_F(InventoryWindowTest, EquipmentSectionsFollowPowerAndTheDogComesLast) {
    // Created in a different order from the one expected below: the dog's vest comes first here
    // but last in the list, so creation order cannot explain the result.
    Create(ItemId::CompanionDog_WarmVest);
    Create(ItemId::Handgun_block);
    Create(ItemId::Shotgun_classic);
    Create(ItemId::SkierOutfit);
    Open();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(EquipmentHeaders(), (std::vector<std::string>{"SHOTGUNS", "HANDGUNS", "DogVest"}))
        << "a kind without names is headed by its enumeration name; outfits are not listed";
    EXPECT_FALSE(List().NoItemsObject()->IsActiveSelf());
    EXPECT_EQ(Object("Tabs")->GetComponent<Brask::UICore::UITogglesGroup>()->ActiveToggleIndex(), 0);
}

TEST_F(InventoryWindowTest, TheResourcesTabShowsItsSectionsAndHidesTheEquipment) {
    Create(ItemId::Handgun_block);
    inventory->Add(ItemId::Wood, 1500, "Test");
    inventory->Add(ItemId::Toolbox, 1, "Test");
    Open();
    Tap("Tabs/Resources");
    EXPECT_EQ(viewModel->SelectedTab()->Value(), InventoryTabType::Resources);
    EXPECT_FALSE(List().EquipmentGrid(EquipmentType::Pistol)->IsActiveSelf());
    ASSERT_NE(List().CategoryCells(ItemCategory::Resource), nullptr);
    const auto& cells = *List().CategoryCells(ItemCategory::Resource);
    ASSERT_EQ(cells.size(), 1u);
    // Held across the later additions, so the check for 1505 (1500 + 5) proves that the existing
    // cell's text was updated in place.
    Engine::Text* amount = cells[0].Get()->GetTransform()->Find("Amount")->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(amount->GetText(), "1500");
    // Two kinds of absence: the first section has no header object at all, so the lookup gives
    // null, while an empty later section has one that is inactive.
    EXPECT_EQ(List().CategoryHeader(ItemCategory::Resource), nullptr) << "the first section has no header";
    EXPECT_EQ(List().CategoryHeader(ItemCategory::StoryItem)->Text(), "STORY ITEMS");
    EXPECT_FALSE(List().CategoryHeader(ItemCategory::UniqueResource)->GetGameObject()->IsActiveSelf())
        << "an empty section shows no header";
    EXPECT_FALSE(List().NoItemsObject()->IsActiveSelf());

    inventory->Add(ItemId::Wood, 5, "Test");
    EXPECT_EQ(amount->GetText(), "1505") << "the cell follows its item";
    // Metal was not owned when the window opened, so the list has to grow from one cell to two
    // while it is showing.
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_EQ(List().CategoryCells(ItemCategory::Resource)->size(), 2u) << "an item appearing adds its cell";
}

TEST_F(InventoryWindowTest, TappingACellMarksItSeenAndEquippingFromTheDetailsRebuildsTheListBelow) {
    Tundralis::Equipment& worn = Create(ItemId::Handgun_block, true);
    Tundralis::Equipment& spare = Create(ItemId::Handgun_tactical);
    Open();
    const auto* cells = List().EquipmentCells(EquipmentType::Pistol);
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->size(), 2u);
    // The spare pistol is at index 0 and the worn one at index 1, although the worn one was
    // created first.
    auto* spareCell = dynamic_cast<Tundralis::EquipmentItemView*>((*cells)[0].Get());
    ASSERT_NE(spareCell, nullptr);
    // Checked first so that the same flag being false after the click means something. That later
    // check comes before any frame is stepped, so the marking happens within the click itself.
    ASSERT_TRUE(spare.IsNew());
    spareCell->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_FALSE(spare.IsNew()) << "marked seen before the details open";
    HudWorld::Frames(3);
    auto* details = ui->GetWindow<EquipmentWindow>();
    ASSERT_NE(details, nullptr);
    EXPECT_NE(Window(), nullptr) << "the inventory stays below";
    EXPECT_EQ(details->ViewModel()->HeaderText(), "Item Details");
    EXPECT_EQ(details->ViewModel()->EquipButtonText(), "EQUIP");

    // Remembered before equipping, to be compared afterwards with the model of the cell then at
    // the same position.
    const Tundralis::IInventoryItemViewModel* spareModel = spareCell->ViewModel();
    auto* wornCell = dynamic_cast<Tundralis::EquipmentItemView*>((*cells)[1].Get());
    ASSERT_NE(wornCell, nullptr);
    ASSERT_TRUE(wornCell->GetTransform()->Find("Equipped")->GetGameObject()->IsActiveSelf());
    // One click has to do two things: equip the spare, which takes the worn pistol off, and close
    // the details window.
    details->GetTransform()->Find("Panel/Equip")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    HudWorld::Frames(3);
    EXPECT_EQ(ui->GetWindow<EquipmentWindow>(), nullptr) << "the window closed itself";
    EXPECT_TRUE(Manager().IsEquipped(spare));
    EXPECT_FALSE(Manager().IsEquipped(worn));
    // Looked up again by position, not taken from the old pointer. Its view model is still the
    // remembered one, so equipping neither reordered the pistols nor replaced their models; the
    // Equipped marks simply moved from one cell to the other.
    auto* rebuilt = dynamic_cast<Tundralis::EquipmentItemView*>((*List().EquipmentCells(EquipmentType::Pistol))[0].Get());
    EXPECT_TRUE(rebuilt->EquipmentViewModel()->ShowEquipped()->Value());
    EXPECT_TRUE(rebuilt->GetTransform()->Find("Equipped")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(rebuilt->ViewModel(), spareModel) << "the same pieces keep their cells, which follow the equip themselves";
    EXPECT_FALSE(wornCell->GetTransform()->Find("Equipped")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(wornCell->GetGameObject()->IsActiveSelf());
}

TEST_F(InventoryWindowTest, TheBackButtonClosesAndMarksEverythingSeen) {
    Tundralis::Equipment& gun = Create(ItemId::Handgun_block);
    // Wood belongs on the Resources tab, which this test never opens. Its flag must clear as well,
    // so closing marks the whole inventory and not just the tab on display.
    inventory->Add(ItemId::Wood, 2, "Test");
    Open();
    Tap("Back");
    HudWorld::Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(gun.IsNew());
    EXPECT_FALSE(inventory->Get(ItemId::Wood)->IsNew());
}

TEST_F(InventoryWindowTest, WithoutTheDogTheSurvivorStandsAtTheOrigin) {
    Open(false);
    EXPECT_EQ(Object("Preview/Stage/Character")->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(Object("Preview/Stage/Dog/Mesh")->IsActiveSelf());
    // The window has to be gone before the second Open, which then builds a fresh view model with
    // the other dog setting.
    Tap("Back");
    HudWorld::Frames(3);
    Open(true);
    EXPECT_EQ(Object("Preview/Stage/Character")->GetTransform().GetLocalPosition(), glm::vec3(0.35f, 0.0f, 0.0f));
    EXPECT_TRUE(Object("Preview/Stage/Dog/Mesh")->IsActiveSelf());
    EXPECT_EQ(Object("Preview/Stage/Dog")->GetTransform().GetLocalPosition(), glm::vec3(-0.3f, 0.0f, 0.45f));
}

TEST_F(InventoryWindowTest, TheStageRestsTurnedForEitherPlacementAndADragTurnsIt) {
    const auto yaw = [this] {
        // Maps the angle into (-180, 180]. An engine value of 336.315 stays 336.315 after the
        // modulo and becomes -23.685, and a stored -23.685 ends at the same number, so the checks
        // do not depend on which form is returned.
        const float y = std::fmod(Object("Preview/Stage")->GetTransform().GetLocalEulerAngles().y + 360.0f, 360.0f);
        return y > 180.0f ? y - 360.0f : y;
    };
    Open(false);
    auto* rotator = Object("Preview/Rotator")->GetComponent<Tundralis::UI::RotatingElement>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_NEAR(yaw(), -23.685f, 1e-3f);
    EXPECT_EQ(Object("Preview/Stage")->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    Engine::PointerEventData drag;
    rotator->OnBeginDrag(drag);
    // Dragging towards negative x raises the yaw: -25 units at 0.4 degrees add 10, taking -23.685
    // to -13.685.
    drag.delta = glm::vec2(-25.0f, 0.0f);
    rotator->OnDrag(drag);
    EXPECT_NEAR(yaw(), -13.685f, 1e-3f) << "25 units at 0.4 degrees each";
    rotator->OnEndDrag(drag);
    Tap("Back");
    HudWorld::Frames(3);

    Open(true);
    // A full 360 degree turn reads as 0 here, and a value just under 360 reads as slightly
    // negative, so the tolerance works on both sides of the wrap.
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "a whole turn with the dog";
    EXPECT_EQ(Object("Preview/Stage")->GetTransform().GetLocalPosition(), glm::vec3(-0.14f, 0.0f, 0.0f))
        << "the pair stands aside";
}

TEST_F(InventoryWindowTest, TheSnowbikeTabListsOwnedSkinsAndItsCellOpensTheBikesWindow) {
    // The base skin is worn and the second one is new and not worn, so the later checks on its
    // seen flag and equipped state both start from the opposite value.
    Create(ItemId::SnowbikeSkin_Base, true);
    Tundralis::Equipment& speeder = Create(ItemId::SnowbikeSkin_Speeder);
    Open();
    Tap("Tabs/SnowbikeSkins");
    EXPECT_EQ(viewModel->SelectedTab()->Value(), InventoryTabType::SnowbikeSkins);
    // The two lists share the viewport, and the tab switches between them: the item list must be
    // off while the skins are on.
    EXPECT_FALSE(Object("Scroll/Viewport/Items")->IsActiveSelf());
    ASSERT_TRUE(Object("Scroll/Viewport/SnowbikeSkins")->IsActiveSelf());
    const auto& rows = Window()->SnowbikeSkins()->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Get()->GetTransform()->Find("Title")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Speeder");
    Tundralis::EquipmentItemView* cell = rows[1].Get()->SkinView();
    ASSERT_NE(cell, nullptr);
    cell->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_FALSE(speeder.IsNew());
    HudWorld::Frames(3);
    auto* bike = ui->GetWindow<Tundralis::UI::SnowbikeInventoryPreviewWindow>();
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->GetTransform()->Find("Header")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Snowbike Skin");
    EXPECT_EQ(bike->GetTransform()->Find("Preview/BikeName")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "Speeder skin");
    // As in the equipment details, this equips the piece and closes the window, so both are
    // checked after the same frames.
    bike->GetTransform()->Find("Equip")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    HudWorld::Frames(3);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::SnowbikeInventoryPreviewWindow>(), nullptr);
    EXPECT_TRUE(Manager().IsEquipped(speeder));
}

TEST_F(InventoryWindowTest, AWornOutfitInItsSlotOpensTheSkinWindowWithoutAPurchase) {
    Tundralis::Equipment& outfit = Create(ItemId::SkierOutfit, true);
    Open();
    // Outfits do not appear in the equipment list, so this test reaches the worn one through its
    // slot in the preview.
    Engine::GameObject* cell = Object("Preview/Slots/Outfit/Cell");
    ASSERT_TRUE(cell->IsActiveSelf()) << "the worn outfit fills its slot";
    EXPECT_FALSE(Object("Preview/Slots/Gun/Cell")->IsActiveSelf()) << "an empty slot shows its icon";
    // With no gun equipped the slot falls back to its own icon, so the sprite name is checked
    // along with the hidden cell.
    EXPECT_EQ(Object("Preview/Slots/Gun/Empty")->GetComponent<Engine::Image>()->GetSprite(), "Slots/Gun");
    cell->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_FALSE(outfit.IsNew()) << "marked seen first";
    HudWorld::Frames(3);
    auto* skin = ui->GetWindow<Tundralis::UI::SkinWindow>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetTransform()->Find("Panel/Header/Label")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "ITEM DETAILS");
    // The outfit is already owned, so the same window that can offer a purchase must hide that
    // part.
    EXPECT_FALSE(skin->GetTransform()->Find("Panel/Purchase")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(skin->GetTransform()->Find("Panel/SetName")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Skier");
    skin->GetTransform()->Find("Background")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    HudWorld::Frames(3);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::SkinWindow>(), nullptr) << "the background closes it";
    // Leaving through the background is a plain close: the outfit stays on.
    EXPECT_TRUE(Manager().IsEquipped(outfit));
}

// --- the details window's view models ---

class EquipmentDetails : public ItemsTests::ViewsFixture {};

// Builds the view models directly with no window open, passing null as their second argument, so
// the button's text, state and visibility come from the piece and the inventory alone.
TEST_F(EquipmentDetails, TheButtonFollowsOwnershipEquippingAndTheKindOfPiece) {
    Tundralis::Equipment& worn = Create(ItemId::Handgun_block, true);
    Tundralis::Equipment& npc = Create(ItemId::NPC_Rifle_SR14);
    Tundralis::UI::EquipmentWindowViewModel wornDetails(worn, nullptr, *inventory, settings);
    EXPECT_EQ(wornDetails.EquipButtonText(), "UNEQUIP");
    // For a worn piece the text offers removal and the equip state is inactive, yet the button
    // itself stays visible. These are separate values and must be kept in step.
    EXPECT_FALSE(wornDetails.IsEquipStateActive()) << "the inactive sprite";
    EXPECT_TRUE(wornDetails.IsEquipButtonVisible());
    EXPECT_EQ(wornDetails.EquipmentTypeText(), "Pistol");
    ASSERT_NE(wornDetails.EquipmentItemShowcaseViewModel(), nullptr);
    EXPECT_TRUE(wornDetails.EquipmentItemShowcaseViewModel()->IsLevelVisible());

    Tundralis::UI::EquipmentWindowViewModel npcDetails(npc, nullptr, *inventory, settings);
    EXPECT_FALSE(npcDetails.IsEquipButtonVisible()) << "an NPC weapon is only looked at";
    EXPECT_TRUE(npcDetails.EquipmentItemShowcaseViewModel()->IsNpcEquipment());
    EXPECT_FALSE(npcDetails.EquipmentItemShowcaseViewModel()->IsLevelVisible());

    // The special preview never offers the button here although the suit is owned, but it keeps
    // the same header as ordinary equipment.
    Tundralis::UI::SpecialEquipmentPreviewViewModel special(Create(ItemId::ThermoSuit), nullptr, *inventory, settings);
    EXPECT_FALSE(special.IsEquipButtonVisible());
    EXPECT_EQ(special.EquipButtonText(), "");
    EXPECT_EQ(special.HeaderText(), "Item Details");

    // The worn pistol was equipped at the start, so the same handler that equips a spare piece
    // takes this one off.
    wornDetails.HandleEquipButtonClick();
    EXPECT_FALSE(Manager().IsEquipped(worn)) << "unequipped";
    // A display piece is created through the manager without becoming part of the owned equipment,
    // which gives the view model a valid object that the inventory does not hold.
    Tundralis::Equipment* shown = Manager().CreateDisplayEquipment(ItemId::Handgun_tactical);
    ASSERT_NE(shown, nullptr);
    Tundralis::UI::EquipmentWindowViewModel gone(*shown, nullptr, *inventory, settings);
    EXPECT_FALSE(gone.IsEquipButtonVisible()) << "a piece no longer owned shows no button";
}

}  // namespace InventoryWindowTestsLocal
}  // namespace HudTests
