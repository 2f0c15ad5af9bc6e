/*
 * Runs the snowbike skin window inside a UI world: tests open it, let frames pass, tap its widgets
 * by path and then check texts, the worn skin and the preview rig. The rig is a scene object with
 * a camera, a bike and a renderer; it counts the previews in progress, so a count back at 0 shows
 * that a closed window let go of it. Some tests leave the rig out to see that the window works
 * without it. The last one puts another feature's view model into the same window and checks what
 * the window then still does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "hud/anim/RotatingElement.h"
#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"
#include "hud/inventory/SnowbikeInventoryPreviewWindowViewModel.h"
#include "hud/inventory/SnowbikePreviewView.h"
#include "hud/inventory/SnowbikePreviewWindowViewModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/SnowbikeSkinSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/SnowbikeSkin.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "player/snowbike/SnowbikePreviewHandler.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/hud/HudWorld.h"
#include "tests/items/ViewsTestSupport.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudTests {
namespace SnowbikePreviewWindowTestsLocal {

using Tundralis::ItemId;
using Tundralis::SceneObjectsRegistry;
using Tundralis::Gameplay::SnowbikePreviewHandler;
using Tundralis::UI::SnowbikeInventoryPreviewWindow;
using Tundralis::UI::SnowbikeInventoryPreviewWindowViewModel;

// A preview window of another feature (the scavenge pass's reward preview is
// one): its own title and back button over the shared preview.
class RewardPreview final : public Tundralis::UI::SnowbikePreviewWindowViewModel {
public:
    using SnowbikePreviewWindowViewModel::SnowbikePreviewWindowViewModel;
    // Only counts and closes nothing, so the window stays open and further taps can still reach
    // it.
    void OnBackButtonClicked() override { ++backs; }
    int backs = 0;
};

// The shipped snowbike skin window over the item tests' catalogue, with or
// without the scene's preview rig.
class SnowbikePreviewWindowTest : public ItemsTests::ViewsFixture, public HudWorld {
protected:
    // The scene registry is global, so it is emptied before and after each test; otherwise a rig
    // left by one test could turn up in the next.
    SnowbikePreviewWindowTest() {
        Engine::RegisterPlatformRenderTypes(Engine::TypeRegistry::Global());
        SceneObjectsRegistry::Clear();
    }
    ~SnowbikePreviewWindowTest() override { SceneObjectsRegistry::Clear(); }

    // Builds the rig under an inactive root and activates the root last, so the handler comes
    // alive with its camera, bike and renderer already set. The field of view, the camera position
    // and the bike's angle are left alone here, so the values a test finds on them later come from
    // the window.
    SnowbikePreviewHandler& MakeRig() {
        Engine::GameObject* root = Engine::GameObject::Create("PreviewRig");
        root->SetActive(false);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->GetTransform().SetParent(&root->GetTransform(), false);
        camera = cameraObject->AddComponent<Engine::Camera>();
        bike = Engine::GameObject::Create("BikeParent");
        bike->GetTransform().SetParent(&root->GetTransform(), false);
        renderer = bike->AddComponent<Engine::SkinnedMeshRenderer>();
        auto* made = root->AddComponent<SnowbikePreviewHandler>();
        made->SetParts({camera, bike, renderer, nullptr, {}, 1.8f, 1.8f});
        root->SetActive(true);
        // Remembered so that tests can watch the preview count and a loop can tell that the rig
        // already exists.
        rig = made;
        return *made;
    }

    // Shows the window for one skin, which need not be the worn one. The init lambda holds a share
    // of the view model, so it stays alive until the window has been initialised, and the frames
    // let the opening finish before a test looks.
    void Open(Tundralis::Equipment& skin) {
        auto viewModel = std::make_shared<SnowbikeInventoryPreviewWindowViewModel>(
            dynamic_cast<Tundralis::SnowbikeSkin&>(skin), *inventory, ItemsTests::ViewsFixture::settings, ui);
        ui->ShowWindow<SnowbikeInventoryPreviewWindow>(
            Brask::UICore::ShowInHierarchyStrategy::OnTop,
            [viewModel](SnowbikeInventoryPreviewWindow* window) { window->Init(viewModel); });
        HudWorld::Frames(3);
    }
    // Null once the window has closed, which is how the tests recognise a finished close.
    SnowbikeInventoryPreviewWindow* Window() const { return ui->GetWindow<SnowbikeInventoryPreviewWindow>(); }
    // The window must be open and the path must exist in it; TextAt and Tap build on this and need
    // the same, plus a text or a button on the object.
    Engine::GameObject* Object(const char* path) const { return Window()->GetTransform()->Find(path)->GetGameObject(); }
    std::string TextAt(const char* path) const { return Object(path)->GetComponent<Engine::Text>()->GetText(); }
    void Tap(const char* path) { Object(path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke(); }

    SnowbikePreviewHandler* rig = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* bike = nullptr;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SnowbikePreviewWindowTest, OpeningShowsTheSkinOnTheRigAtTheViewsPoseAndADragTurnsTheBike) {
    MakeRig();
    // The base skin is worn while the speeder is opened, so the mesh and name below prove that the
    // preview follows the window's skin and not the worn one.
    Create(ItemId::SnowbikeSkin_Base, true);
    Tundralis::Equipment& speeder = Create(ItemId::SnowbikeSkin_Speeder);
    Open(speeder);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(rig->PreviewsCallsCount(), 1);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40.0f);
    EXPECT_EQ(camera->GetGameObject()->GetTransform().GetLocalPosition(), glm::vec3(0.0f, 1.2f, -4.0f));
    ASSERT_NE(renderer->GetSharedMesh(), nullptr);
    EXPECT_EQ(renderer->GetSharedMesh()->GetName(), "Meshes/BikeSpeeder");
    EXPECT_EQ(TextAt("Preview/BikeName"), "Speeder skin");
    EXPECT_NEAR(bike->GetTransform().GetLocalEulerAngles().y, 150.0f, 1e-3f) << "the authored initial pose";

    Tundralis::UI::RotatingElement* rotator = Window()->PreviewView()->SnowbikePreviewRotator();
    ASSERT_NE(rotator, nullptr);
    Engine::PointerEventData drag;
    rotator->OnBeginDrag(drag);
    // A drag to the left raises the angle: -50 units at 0.4 degrees each turn the bike by 20
    // degrees, from 150 to 170.
    drag.delta = glm::vec2(-50.0f, 0.0f);
    rotator->OnDrag(drag);
    rotator->OnEndDrag(drag);
    EXPECT_NEAR(bike->GetTransform().GetLocalEulerAngles().y, 170.0f, 1e-3f) << "50 units at 0.4 degrees each";
    // The reset drops the turn made by the drag and returns the bike to 150 degrees.
    Window()->PreviewView()->ResetPreviewSpaceSetup();
    EXPECT_NEAR(bike->GetTransform().GetLocalEulerAngles().y, 150.0f, 1e-3f);
}

TEST_F(SnowbikePreviewWindowTest, EachCloseButtonReleasesTheRigOnceEvenWhenTappedTwice) {
    // Both buttons share one test and one rig, so the second round also shows that a released rig
    // can be taken again.
    for (const char* button : {"Back", "Background"}) {
        SCOPED_TRACE(button);
        if (rig == nullptr) MakeRig();
        Tundralis::Equipment& skin = Create(ItemId::SnowbikeSkin_Speeder);
        Open(skin);
        ASSERT_NE(Window(), nullptr);
        ASSERT_EQ(rig->PreviewsCallsCount(), 1);
        Tap(button);
        // No frame has run since the first tap, so the window can still be found and the extra
        // taps reach it while it is closing. Only the first may release the rig.
        Tap(button);
        Tap("Back");
        HudWorld::Frames(3);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(rig->PreviewsCallsCount(), 0) << "released once";
        EXPECT_FALSE(camera->IsEnabled());
    }
}

TEST_F(SnowbikePreviewWindowTest, TheEquipButtonWearsTheSkinClosesTheWindowAndReleasesTheRig) {
    MakeRig();
    Tundralis::Equipment& base = Create(ItemId::SnowbikeSkin_Base, true);
    Tundralis::Equipment& speeder = Create(ItemId::SnowbikeSkin_Speeder);
    Open(speeder);
    EXPECT_TRUE(Object("Equip")->IsActiveSelf());
    EXPECT_EQ(TextAt("Equip/Label"), "Equip");
    Tap("Equip");
    // If this second tap were handled, it would find the speeder worn and take it off again, and
    // the check for the worn speeder would fail.
    Tap("Equip");
    HudWorld::Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Manager().IsEquipped(speeder));
    EXPECT_FALSE(Manager().IsEquipped(base));
    EXPECT_EQ(rig->PreviewsCallsCount(), 0);

    Open(base);
    EXPECT_EQ(TextAt("Equip/Label"), "Equip") << "the default skin is worn no more";
    Tap("Back");
    HudWorld::Frames(3);
    Open(speeder);
    EXPECT_EQ(TextAt("Equip/Label"), "Unequip");
    Tap("Equip");
    HudWorld::Frames(3);
    // The speeder is not the default skin, so it can be taken off, and the slot stays empty
    // instead of falling back to the base skin.
    EXPECT_EQ(Manager().GetEquipped<Tundralis::SnowbikeSkin>(Tundralis::EquipmentSlot::SnowbikeSkin), nullptr);
}

TEST_F(SnowbikePreviewWindowTest, WithoutARigTheWindowShowsItsTextsAndButtonsButNoBike) {
    Tundralis::Equipment& base = Create(ItemId::SnowbikeSkin_Base, true);
    Open(base);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(TextAt("Header"), "Snowbike Skin");
    EXPECT_EQ(TextAt("Preview/BikeName"), "Base Skin");
    // The view model only reports the button as disabled; the window turns that into a hidden
    // object.
    EXPECT_FALSE(Object("Equip")->IsActiveSelf()) << "the worn default skin cannot be taken off";
    // Even with no bike to turn there is a rotator, and it sits on the Preview object itself.
    EXPECT_EQ(Window()->PreviewView()->SnowbikePreviewRotator()->GetTransform(), &Object("Preview")->GetTransform());
    Tap("Background");
    HudWorld::Frames(3);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(SnowbikePreviewWindowTest, AnotherInstanceOfTheWornSkinCountsAsWorn) {
    Tundralis::Equipment& worn = Create(ItemId::SnowbikeSkin_Speeder, true);
    Tundralis::Equipment& spare = Create(ItemId::SnowbikeSkin_Speeder);
    ASSERT_NE(&worn, &spare);
    // The window is opened on the spare, which is not itself in the slot.
    SnowbikeInventoryPreviewWindowViewModel window(dynamic_cast<Tundralis::SnowbikeSkin&>(spare), *inventory,
                                                   ItemsTests::ViewsFixture::settings, nullptr);
    EXPECT_EQ(window.EquipButtonLabel(), "Unequip");
    EXPECT_TRUE(window.EquipButtonEnabled()) << "not the default skin";
    // Worn is decided by the kind of skin, and what comes back is the instance in the slot, not
    // the one the window was opened with.
    EXPECT_EQ(window.GetEqquipedSkin(), &worn);
    // The click must take off the worn instance; acting on the spare would leave the slot filled.
    window.OnEquipButtonClicked();
    EXPECT_EQ(window.GetEqquipedSkin(), nullptr);
}

TEST_F(SnowbikePreviewWindowTest, AnotherFeaturesPreviewWindowKeepsItsOwnTitleAndBackButton) {
    MakeRig();
    Create(ItemId::SnowbikeSkin_Base, true);
    // The catalogue entry is enough for a preview, so a reward can be shown that the player does
    // not own.
    const auto* skin = dynamic_cast<const Tundralis::SnowbikeSkinSettings*>(items->Get(ItemId::SnowbikeSkin_Speeder, true));
    ASSERT_NE(skin, nullptr);
    RewardPreview reward(skin, *inventory, ItemsTests::ViewsFixture::settings, ui);
    reward.SetTitle("Reward");
    EXPECT_EQ(reward.Title(), "Reward");
    EXPECT_EQ(reward.PreviewViewModel()->BikeName()->Value(), "Speeder skin");
    EXPECT_EQ(reward.PreviewViewModel()->PreviewParent(), &bike->GetTransform());
    // The worn skin is still reported beside the previewed one: base is worn, speeder is on show.
    ASSERT_NE(reward.GetEqquipedSkin(), nullptr);
    EXPECT_EQ(reward.GetEqquipedSkin()->Id(), ItemId::SnowbikeSkin_Base);

    RewardPreview nothing(nullptr, *inventory, ItemsTests::ViewsFixture::settings, ui);
    EXPECT_EQ(nothing.PreviewViewModel()->BikeName()->Value(), "") << "no skin, no name";

    // The window's own part: the title, the preview and the back buttons, which answer once.
    auto shown = std::make_shared<RewardPreview>(skin, *inventory, ItemsTests::ViewsFixture::settings, ui);
    shown->SetTitle("Reward");
    // The test keeps its own share of the view model, so it can read the counter after the window
    // has taken it.
    ui->ShowWindow<SnowbikeInventoryPreviewWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                   [shown](SnowbikeInventoryPreviewWindow* window) { window->Init(shown); });
    HudWorld::Frames(3);
    ASSERT_NE(Window(), nullptr);
    // Title and preview come from the shared base class, while this accessor answers only for an
    // inventory view model.
    EXPECT_EQ(Window()->ViewModel(), nullptr) << "not an inventory view model";
    EXPECT_EQ(TextAt("Header"), "Reward");
    EXPECT_EQ(TextAt("Preview/BikeName"), "Speeder skin");
    EXPECT_EQ(rig->PreviewsCallsCount(), 1);
    Tap("Equip");
    EXPECT_EQ(shown->backs, 0) << "no equip button behind a foreign view model";
    Tap("Back");
    // The view model did not close the window, so this tap arrives, yet it must not be passed on:
    // the two buttons share one answer, which the first tap used up.
    Tap("Background");
    EXPECT_EQ(shown->backs, 1);
}

}  // namespace SnowbikePreviewWindowTestsLocal
}  // namespace HudTests
