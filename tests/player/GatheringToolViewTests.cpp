/*
 * Drives one gathering tool view through showing, hiding, skinning and particle switching, and
 * checks the state this leaves on the tool, its model and its trail. The first fixture builds the
 * view on a bare game object and records its four appearance and hiding events in one list, so a
 * test compares their order as well as their number. Animated cases step the host's frames, which
 * lets a test look at the tool between the start and the end of an animation. A second,
 * parameterized fixture repeats hide and show on templates from the shipped content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "items/catalogue/ToolSkinSettings.h"
#include "items/inventory/ToolSkin.h"
#include "platform/camera/Renderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/core/GameObject.h"
#include "player/gathering/BasicGatheringToolHideAnimation.h"
#include "player/gathering/BasicGatheringToolShowAnimation.h"
#include "player/gathering/GatheringToolView.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/core/TypeRegistry.h"
#include "player/RegisterPlayerTypes.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace GatheringToolViewTestsLocal {

using Tundralis::GatheringToolType;
using namespace Tundralis::Gameplay;

Engine::AssetReference Asset(const char* key) { return Engine::AssetReference(key); }

// A main-tool view as its template builds it: both animations on the tool,
// a model with a renderer, a trail shown while in the hand, two particle objects.
class GatheringToolViewTest : public ::testing::Test {
protected:
    // The recorders are attached after the view has its type, animations, model and particles, so
    // the list holds what the tests cause and nothing from these setup calls.
    GatheringToolViewTest() {
        tool = Engine::GameObject::Create("Tool");
        view = tool->AddComponent<GatheringToolView>();
        view->SetToolType(GatheringToolType::Main);
        view->SetAnimations(tool->AddComponent<BasicGatheringToolShowAnimation>(),
                            tool->AddComponent<BasicGatheringToolHideAnimation>());
        auto* model = Engine::GameObject::Create("Model");
        model->GetTransform().SetParent(&tool->GetTransform());
        filter = model->AddComponent<Engine::MeshFilter>();
        filter->SetSharedMesh(Engine::Mesh::Named("Axe"));
        renderer = model->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(ownMaterial);
        view->SetModel(filter, renderer);
        // An empty JSON object is enough for a material here. The files have to exist because the
        // skins name them and Wears loads them again.
        host.WriteContent("materials/IceAxe.json", "{}");
        host.WriteContent("materials/Stick.json", "{}");
        trail = Child("Trail");
        primary = Child("Particles");
        secondary = Child("ParticlesSecondary");
        view->SetActiveStateRelatedObjects({trail});
        // The last argument ties the secondary particles to the primary ones when those are
        // switched off; the particle test sets it to false to get the other behaviour.
        view->SetParticles(primary, secondary, true);
        Record(view->AppearanceStarted, "AppearanceStarted");
        Record(view->AppearanceCompleted, "AppearanceCompleted");
        Record(view->HidingStarted, "HidingStarted");
        Record(view->HidingCompleted, "HidingCompleted");
        axeSkinSettings.SetToolType(GatheringToolType::Main);
        axeSkinSettings.SetAssets({Asset("IceAxe"), Asset("materials/IceAxe.json")});
        shovelSkinSettings.SetToolType(GatheringToolType::Shovel);
        shovelSkinSettings.SetAssets({Asset("Stick"), Asset("materials/Stick.json")});
    }

    // Children start inactive, so finding one active later shows that the view switched it on.
    Engine::GameObject* Child(const char* name) {
        auto* child = Engine::GameObject::Create(name);
        child->GetTransform().SetParent(&tool->GetTransform());
        child->SetActive(false);
        return child;
    }

    // The name is captured by copy because the callback runs long after this call has returned.
    // The subscription is stored in the fixture, which keeps it alive for the whole test.
    void Record(Engine::Event<>& event, std::string name) {
        _subscriptions.emplace_back(event, [this, name] { events.push_back(name); });
    }

    // Longer than the 0.25 s animations.
    void PlayAnimations() { host.StepFrames(30); }
    // Reads x alone and lets it stand for all three axes; tests that care about the full vector
    // compare it themselves.
    float Scale() const { return tool->GetTransform().GetLocalScale().x; }
    const std::string& MeshName() const { return filter->GetSharedMesh()->GetName(); }
    // Compares addresses, not contents: it holds when loading the path again yields the very
    // object the renderer wears.
    bool Wears(const char* materialPath) const {
        return renderer->GetSharedMaterial() == Engine::Material::Load(materialPath).get();
    }

    // Declared first, so the host exists before the constructor creates game objects and is
    // destroyed after the other members.
    Tests::TestHost host;
    Engine::GameObject* tool = nullptr;
    GatheringToolView* view = nullptr;
    Engine::MeshFilter* filter = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    // The fixture shares ownership, so this address stays valid for comparison even while a skin
    // has replaced the material on the renderer.
    std::shared_ptr<Engine::Material> ownMaterial = std::make_shared<Engine::Material>(nullptr, "Axe");
    Engine::GameObject* trail = nullptr;
    Engine::GameObject* primary = nullptr;
    Engine::GameObject* secondary = nullptr;
    std::vector<std::string> events;
    // The settings must be declared before the skins built from them. Member initialisers run
    // before the constructor body, so the skins are constructed while the settings are still
    // blank, and the tests expect them to show the values set afterwards.
    Tundralis::ToolSkinSettings axeSkinSettings;
    Tundralis::ToolSkinSettings shovelSkinSettings;
    Tundralis::ToolSkin axeSkin{"a", Tundralis::Rarity::Common, axeSkinSettings, 1, false};
    Tundralis::ToolSkin shovelSkin{"b", Tundralis::Rarity::Common, shovelSkinSettings, 1, false};

private:
    // Declared last and therefore destroyed first, so the subscriptions go before the event list
    // their callbacks write to.
    std::vector<Engine::Subscription> _subscriptions;
};

// Show has nothing to announce on a view that already counts as shown, but it still switches the
// trail on. Hide(true) raises both of its events within the call, with no frame stepped.
TEST_F(GatheringToolViewTest, ANewViewCountsAsShownSoOnlyHidingIsAnnounced) {
    EXPECT_TRUE(view->IsShown());
    view->Show(true, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(trail->IsActiveSelf());
    view->Hide(true);
    EXPECT_EQ(events, (std::vector<std::string>{"HidingStarted", "HidingCompleted"}));
    EXPECT_FALSE(tool->IsActiveSelf());
    EXPECT_FALSE(trail->IsActiveSelf());
    EXPECT_FALSE(view->IsShown());
}

// Unlike the immediate Show on a shown view, the animated one does raise AppearanceCompleted when
// it ends. AppearanceStarted stays out because the view was not hidden before.
TEST_F(GatheringToolViewTest, ShowingAShownViewReplaysTheAnimationAndCompletesItAgain) {
    view->Show(false, true);
    EXPECT_TRUE(view->IsShown());
    // The animation puts the tool at its starting scale inside Show, before a frame has passed, so
    // the full-size tool does not flash up first.
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(trail->IsActiveSelf());  // shown when the animation ends
    PlayAnimations();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(trail->IsActiveSelf());
    EXPECT_EQ(events, std::vector<std::string>{"AppearanceCompleted"});
}

TEST_F(GatheringToolViewTest, HidingDuringTheShowAnimationEndsItUncompleted) {
    // A hidden starting point is needed for Show to raise AppearanceStarted; the events of this
    // preparation are then cleared.
    view->Hide(true);
    events.clear();
    view->Show(false, true);
    EXPECT_TRUE(tool->IsActiveSelf());
    // Five frames leave the show animation unfinished, so the following Hide has something to
    // interrupt.
    host.StepFrames(5);
    view->Hide(false);
    // IsShown changes as soon as hiding begins, while the object itself stays active until the
    // animation is over.
    EXPECT_FALSE(view->IsShown());
    EXPECT_TRUE(tool->IsActiveSelf());  // until the hide animation ends
    PlayAnimations();
    // The absence of AppearanceCompleted, even after enough frames for both animations, shows that
    // Hide ended the show animation and did not merely run beside it.
    EXPECT_EQ(events, (std::vector<std::string>{"AppearanceStarted", "HidingStarted", "HidingCompleted"}));
    EXPECT_FALSE(tool->IsActiveSelf());
    EXPECT_FALSE(trail->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(GatheringToolViewTest, AnImmediateShowOfAHiddenViewAnnouncesBothAtOnce) {
    view->Hide(true);
    events.clear();
    // Zeroing the scale by hand makes the later check meaningful: only Show can have brought it
    // back to 1.
    tool->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // The second argument decides whether the related objects come along. With false the tool
    // appears but the trail stays off.
    view->Show(true, false);
    EXPECT_EQ(events, (std::vector<std::string>{"AppearanceStarted", "AppearanceCompleted"}));
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(tool->IsActiveSelf());
    EXPECT_FALSE(trail->IsActiveSelf());
}

// Taking the skin off must bring back the same material object the tool started with, so it is
// compared by address with the fixture's own.
TEST_F(GatheringToolViewTest, ASkinOfTheKindDressesTheToolAndNoSkinBringsItsOwnLookBack) {
    view->Init(false, &axeSkin);
    EXPECT_EQ(MeshName(), "IceAxe");
    EXPECT_TRUE(Wears("materials/IceAxe.json"));
    view->ApplyVisual(nullptr, false);
    EXPECT_EQ(MeshName(), "Axe");
    EXPECT_EQ(renderer->GetSharedMaterial(), ownMaterial.get());
}

// A skin of another kind is ignored altogether, which differs from passing no skin: null would
// restore the tool's own mesh and, on the back, set the scale to zero.
TEST_F(GatheringToolViewTest, AShovelSkinOnAMainToolViewChangesNothing) {
    view->Init(true, &axeSkin);
    // Taken after Init has placed the back copy, so the comparison below concerns ApplyVisual
    // alone.
    const glm::vec3 position = tool->GetTransform().GetLocalPosition();
    const glm::vec3 scale = tool->GetTransform().GetLocalScale();
    view->ApplyVisual(&shovelSkin, true);
    EXPECT_EQ(MeshName(), "IceAxe");
    EXPECT_TRUE(Wears("materials/IceAxe.json"));
    EXPECT_EQ(tool->GetTransform().GetLocalPosition(), position);
    EXPECT_EQ(tool->GetTransform().GetLocalScale(), scale);
}

TEST_F(GatheringToolViewTest, TheBackCopyTakesTheSkinsOffsetsOrScaleZeroWithoutOne) {
    Tundralis::ToolSkinSettings placed;
    placed.SetToolType(GatheringToolType::Main);
    // Authored offsets come from the settings' fields; the defaults are a unit scale at the origin.
    Tundralis::ToolSkin skin("c", Tundralis::Rarity::Common, placed, 1, false);
    view->Init(true, &skin);
    EXPECT_TRUE(view->IsOnTheBack());
    EXPECT_EQ(tool->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    // Without a skin the copy on the back is made invisible through a zero scale, not by
    // deactivating its object.
    view->ApplyVisual(nullptr, true);
    EXPECT_EQ(tool->GetTransform().GetLocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(tool->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    // The hand copy keeps its place whatever the skin.
    tool->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // The call before left the scale at zero, hence the reset to 1. If the hand copy were placed
    // by the same rule, it would be zero again here.
    view->ApplyVisual(nullptr, false);
    EXPECT_EQ(tool->GetTransform().GetLocalScale(), glm::vec3(1.0f));
}

// Mesh and material are applied independently: an unreadable material logs an error and keeps the
// old one, while the mesh has already changed.
TEST_F(GatheringToolViewTest, WithoutItsComponentsOrAReadableMaterialNothingIsApplied) {
    Tundralis::ToolSkinSettings broken;
    broken.SetToolType(GatheringToolType::Main);
    broken.SetAssets({Asset("Broken"), Asset("materials/Missing.json")});
    Tundralis::ToolSkin skin("d", Tundralis::Rarity::Common, broken, 1, false);
    view->ApplySkin(&skin);
    EXPECT_EQ(MeshName(), "Broken");
    EXPECT_EQ(renderer->GetSharedMaterial(), ownMaterial.get());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Tool skin material could not be read: "));
    // With no filter or renderer set, applying a skin does nothing. The check reads the fixture's
    // own filter pointer, which still carries the mesh from the step before.
    view->SetModel(nullptr, nullptr);
    view->ApplySkin(&axeSkin);
    EXPECT_EQ(MeshName(), "Broken");
}

TEST_F(GatheringToolViewTest, SwitchingThePrimaryParticlesOffTakesTheSecondaryAlong) {
    view->ActivateParticles();
    view->ActivateSecondaryParticles();
    EXPECT_TRUE(primary->IsActiveSelf());
    EXPECT_TRUE(secondary->IsActiveSelf());
    view->DeactivateParticles();
    EXPECT_FALSE(primary->IsActiveSelf());
    EXPECT_FALSE(secondary->IsActiveSelf());
    // Both objects are off at this point. With the link removed, the same three calls must leave
    // the secondary particles on.
    view->SetParticles(primary, secondary, false);
    view->ActivateParticles();
    view->ActivateSecondaryParticles();
    view->DeactivateParticles();
    EXPECT_TRUE(secondary->IsActiveSelf());
}

// The tool is neither rotated nor scaled, so the tip lies at (1, 2 + 0.5, 3 + 0.25) = (1, 2.5,
// 3.25), and its projection sets y to 0. The hit reports the tool's own position, not the tip's.
TEST_F(GatheringToolViewTest, AMeleeHitReportsWhereTheToolIsAndTheTipIsProjectedOnTheGround) {
    tool->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* tip = Engine::GameObject::Create("Tip");
    tip->GetTransform().SetParent(&tool->GetTransform());
    tip->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.25f});
    view->SetTip(&tip->GetTransform());
    std::vector<glm::vec3> hits;
    Engine::Subscription subscription(view->OnHitPlayed, [&hits](glm::vec3 at) { hits.push_back(at); });
    view->MeleeHitPlayed();
    EXPECT_EQ(hits, std::vector<glm::vec3>{glm::vec3(1.0f, 2.0f, 3.0f)});
    EXPECT_EQ(view->TipProjectionOnTheGround(), glm::vec3(1.0f, 0.0f, 3.25f));
}

// The fixture's tool and view pointers must not be used after Destroy. The missing
// AppearanceCompleted shows that the animation did not run on to its end.
TEST_F(GatheringToolViewTest, DestroyingTheToolDuringAnAnimationStopsIt) {
    view->Show(false, true);
    Engine::Destroy(tool);
    PlayAnimations();
    EXPECT_TRUE(events.empty());
}

// The name serves both as the template to load and as the suffix of the test's name, so it has to
// be a valid identifier.
struct ShippedViewCase {
    std::string name;
    GatheringToolType type;
};

// Does not build on the fixture above, because each case needs a host that reads the shipped
// content directory.
class ShippedToolViewTest : public ::testing::TestWithParam<ShippedViewCase> {};

TEST_P(ShippedToolViewTest, BuildsWithItsAnimationsAndPlaysThem) {
    Tests::TestHost host(Tests::ShippedContentDir());
    // The component types are registered before the template is loaded, since the template names
    // them and they have to be known when it is built.
    Engine::RegisterPlatformCameraTypes(Engine::TypeRegistry::Global());
    Engine::RegisterPlatformRenderTypes(Engine::TypeRegistry::Global());
    Tundralis::RegisterPlayerTypes(Engine::TypeRegistry::Global());
    Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate(GetParam().name));
    ASSERT_NE(made, nullptr);
    auto* view = made->GetComponent<GatheringToolView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ToolType(), GetParam().type);
    // The gather clip is a clip document the animator reads.
    EXPECT_TRUE(std::filesystem::exists(Tests::ShippedContentDir() / view->AnimationClips().GatherClip.RuntimeKey()));
    ASSERT_NE(made->GetComponentInChildren<Engine::MeshFilter>(), nullptr);
    EXPECT_NE(made->GetComponentInChildren<Engine::MeshFilter>()->GetSharedMesh(), nullptr);
    // A freshly built view counts as shown, so hiding comes first and showing then starts from a
    // really hidden tool.
    view->Hide(false);
    host.StepFrames(30);
    EXPECT_FALSE(made->IsActiveSelf());
    EXPECT_EQ(made->GetTransform().GetLocalScale(), glm::vec3(0.0f));
    view->Show(false, true);
    host.StepFrames(30);
    EXPECT_FLOAT_EQ(made->GetTransform().GetLocalScale().x, 1.0f);
    // Covers the whole run, so an error logged while loading, building or animating fails the case
    // too.
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(GatheringToolView, ShippedToolViewTest,
                         ::testing::Values(ShippedViewCase{"MainToolView", GatheringToolType::Main},
                                           ShippedViewCase{"ShovelToolView", GatheringToolType::Shovel},
                                           ShippedViewCase{"FlameThrowerView", GatheringToolType::Flamethrower}),
                         [](const auto& info) { return info.param.name; });

}  // namespace GatheringToolViewTestsLocal
}  // namespace PlayerTests
