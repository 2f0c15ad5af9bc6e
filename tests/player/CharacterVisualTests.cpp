/*
 * Builds character rigs from JSON scenes and templates and checks what CharacterVisual does to the
 * objects in them. SetUp writes the content and loads the scene; the tests then call the visual
 * directly or raise animation events on its CharacterAnimation, and read the result from
 * transforms, active flags, materials, the log and the pool. FakeGun reports its calls through a
 * static pointer that each SetUp aims at the running fixture's list. The tool fixture runs this
 * set-up first and loads a second rig beside it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pools/EffectObjectPool.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/character/CharacterSettings.h"
#include "player/character/CharacterVisual.h"
#include "player/character/IGunView.h"
#include "player/gathering/GatheringToolView.h"
#include "player/RegisterPlayerTypes.h"
#include "tests/support/TestHost.h"

namespace CharacterVisualTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::EquipmentSlot;
using Tundralis::ItemId;

// A gun view that records what the rig asks of it.
class FakeGun : public Engine::Component, public IGunView {
public:
    ENGINE_CLASS(FakeGun, Component)
    static inline std::vector<std::string>* calls = nullptr;
    // The rig has a gun holder for type 0 only. Asking for another one, logged as type 1, is what
    // sends UpdateGun to its fallback.
    CharacterGunHolder Holder() const override { return CharacterGunHolder::TwoHandsHip; }
    const GunAnimationClips& AnimationClips() const override { return _clips; }
    bool IsShown() const override { return _shown; }
    // Records each call, even when the gun is already shown. Leaving out repeated calls is
    // therefore up to CharacterVisual, and the list shows whether it did.
    void Show(bool, bool) override {
        _shown = true;
        calls->push_back("show");
    }
    void Hide(bool, bool) override {
        _shown = false;
        calls->push_back("hide");
    }

private:
    GunAnimationClips _clips;
    bool _shown = false;
};

// The rig as the character template builds it: feet, a body with its own
// material, a satchel, and a pool with footprints in the scene.
class CharacterVisualTest : public ::testing::Test {
protected:
    // Order matters here: the scene names its components by registered type and its pool names a
    // template, so types and content have to be in place before LoadScene.
    void SetUp() override {
        FakeGun::calls = &calls;
        auto& types = Engine::TypeRegistry::Global();
        // The registry is global and outlives a single test, while SetUp runs for each one. The
        // fake's own entry stands for all four registrations, so they are made once per process.
        if (!types.Contains("Tests.FakeGun")) {
            types.Register<FakeGun>("Tests.FakeGun");
            Engine::RegisterPlatformRenderTypes(types);
            Brask::RegisterFrameworkTypes(types);
            Tundralis::RegisterPlayerTypes(types);
        }
        host.WriteContent("templates/Footprint.json", R"({"name": "Footprint"})");
        host.WriteContent("templates/Pistol.json", R"({"name": "Pistol", "components": [{"$type": "Tests.FakeGun"}]})");
        host.WriteContent("materials/Coat.json", R"({"shader": "Lit"})");
        // The pool prewarms three footprints, fewer than the ten a character may leave, so it has
        // to grow during the long test. The avatar stands at x = 2 and is turned by 90 degrees,
        // which lets a test tell a foot's world position from its local one.
        host.WriteContent("scenes/Rig.json", R"({"objects": [
          {"name": "Pool", "components": [{"$type": "Brask.EffectObjectPool", "fields": {"_settings": {"_poolItems": [
              {"_type": "Footprint", "_variantTemplates": ["Footprint"], "_prewarmCount": 3}]}}}]},
          {"name": "Avatar", "position": [2, 0, 0], "rotation": [0, 90, 0],
           "components": [{"$type": "Tundralis.Gameplay.CharacterAnimation"},
                          {"$type": "Tundralis.Gameplay.CharacterVisual", "fields": {
              "_characterAnimation": "Avatar", "_leftFoot": "Avatar/LeftFoot", "_rightFoot": "Avatar/RightFoot",
              "_satchel": "Avatar/Satchel", "_gunHolders": [{"_type": 0, "_holder": "Avatar/Hand"}],
              "_outfitSlots": [{"_slotType": "Outfit", "_skinnedMeshRenderer": "Avatar/Body"}]}}],
           "children": [
              {"name": "Body", "components": [{"$type": "Engine.SkinnedMeshRenderer", "fields": {"materials": ["materials/Coat.json"]}}]},
              {"name": "Hat", "components": [{"$type": "Engine.MeshRenderer"}]},
              {"name": "LeftFoot", "position": [-0.1, 0, 0]},
              {"name": "RightFoot", "position": [0.1, 0, 0]},
              {"name": "Hand"},
              {"name": "Satchel", "active": false}]}]})");
        host.GetRuntime().LoadScene("Rig");
        // This scene holds a single CharacterVisual, so the first one found is the avatar's. With
        // a second rig loaded the order would no longer be enough.
        visual = host.GetRuntime().FindObjectsOfType<CharacterVisual>().front();
    }

    // Raises the event a walking animation would raise, so the tests take the visual's own event
    // route without playing a clip.
    void Step(bool left) {
        visual->GetCharacterAnimation()->RaiseAnimationEvent(left ? CharacterAnimationEventType::FootstepLeft
                                                                  : CharacterAnimationEventType::FootstepRight);
    }
    Brask::EffectObjectPool* Pool() const { return Brask::EffectObjectPool::Instance(); }

    Tests::TestHost host;
    CharacterVisual* visual = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CharacterVisualTest, ElevenStepsLeaveTenFootprintsTheLeftOnesMirrored) {
    // Even values of i are left steps, so the ten steps alternate, starting with a left one.
    for (int i = 0; i < 10; ++i) Step(i % 2 == 0);
    // Taken before the eleventh step, while the oldest footprint is still at the front. Afterwards
    // that entry is gone from the list and the object could not be identified.
    Engine::GameObject* first = visual->Footprints().front().Get();
    Step(true);
    const auto& placed = visual->Footprints();
    ASSERT_EQ(placed.size(), 10u);
    // The first step (left) went back to the pool; the oldest left is now the second entry.
    EXPECT_EQ(placed[0]->GetTransform().GetLocalScale(), CharacterVisual::RightFootprintScale);
    EXPECT_EQ(placed[1]->GetTransform().GetLocalScale(), CharacterVisual::LeftFootprintScale);
    // The foot's local offset of -0.1 on x becomes +0.1 on z under the 90 degree turn.
    EXPECT_NEAR(placed[1]->GetTransform().GetPosition().z, 0.1f, 1e-5f);  // the left foot, turned with the avatar
    EXPECT_NEAR(placed[1]->GetTransform().GetEulerAngles().y, 90.0f, 1e-3f);
    // The oldest went back to the pool and came out again for the newest.
    EXPECT_EQ(placed.back().Get(), first);
    // Ten footprints are out and the recycled one is among them, so nothing is left over in the
    // pool.
    EXPECT_EQ(Pool()->FreeCount(Brask::EffectObjectPool::ItemType::Footprint), 0u);
}

// Switching off does not clear the list at once. Three footprints shrink to 2, 1 and 0 with the
// next three steps, and the fourth meets an empty list and must do nothing.
TEST_F(CharacterVisualTest, SwitchedOffEachStepTakesTheOldestAway) {
    for (int i = 0; i < 3; ++i) Step(true);
    visual->SetFootprintsActive(false);
    Step(false);
    EXPECT_EQ(visual->Footprints().size(), 2u);
    Step(false);
    Step(false);
    Step(false);
    EXPECT_TRUE(visual->Footprints().empty());
}

TEST_F(CharacterVisualTest, WithoutAPoolNothingIsPlacedAndNoEntryKept) {
    Engine::Destroy(Pool()->GetGameObject());
    // Gives the destruction a frame to take effect, so that the step below really finds no pool.
    host.StepFrames(1);
    Step(true);
    EXPECT_TRUE(visual->Footprints().empty());
}

// The cold level is a number per renderer and travels in a property block, which leaves the shared
// material alone. A shader keyword cannot be put in a block, so the frost effect needs a material
// of the renderer's own.
TEST_F(CharacterVisualTest, TheColdLevelGoesIntoPropertyBlocksAndKeywordsIntoOwnMaterials) {
    const auto* body = host.GetRuntime().FindByPath("Avatar/Body")->GetComponent<Engine::SkinnedMeshRenderer>();
    const auto shared = Engine::Material::Load("materials/Coat.json");
    visual->SetCurrentColdLevel(0.7f);
    Engine::MaterialPropertyBlock block;
    body->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_OverlayRatio"), 0.7f);
    // The shared material still reads 0, so other users of the coat would not turn cold along with
    // this character.
    EXPECT_FLOAT_EQ(shared->GetFloat("_OverlayRatio"), 0.0f);
    visual->EnableFrostEffect();
    // Kept across DisableFrostEffect: the last check reads this same material, so switching off
    // has to clear the keyword on it and not swap the material.
    const Engine::Material* own = body->GetSharedMaterials().front().get();
    EXPECT_NE(own, shared.get());
    EXPECT_TRUE(own->IsKeywordEnabled("_USE_OVERLAY_TEX"));
    EXPECT_FLOAT_EQ(own->GetFloat("_UseOverlayTexture"), 1.0f);
    EXPECT_FALSE(shared->IsKeywordEnabled("_USE_OVERLAY_TEX"));
    // The hat has a renderer too. Destroying it between enabling and disabling makes the second
    // pass meet a renderer that no longer exists.
    Engine::Destroy(host.GetRuntime().FindByPath("Avatar/Hat"));
    host.StepFrames(1);
    visual->DisableFrostEffect();  // the freed renderer is dropped on the way
    EXPECT_FALSE(own->IsKeywordEnabled("_USE_OVERLAY_TEX"));
}

// The scene maps the Outfit slot to the body and nothing else, so the first update reaches a
// renderer and the Backpack one finds no slot and only logs.
TEST_F(CharacterVisualTest, OutfitsGoIntoTheirSlotAndAMissingSlotIsReported) {
    visual->UpdateOutfit(EquipmentSlot::Outfit, ModelAssets("Parka", "materials/Coat.json"));
    const auto* body = host.GetRuntime().FindByPath("Avatar/Body")->GetComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(body->GetSharedMesh()->GetName(), "Parka");
    visual->UpdateOutfit(EquipmentSlot::Backpack, ModelAssets("Bag", ""));
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "Slot type Backpack was not found on the character template. Outfit was not updated."));
}

TEST_F(CharacterVisualTest, AGunStartsHiddenFallsBackToTheFirstHolderAndShowsOnlyOnChange) {
    visual->UpdateGun(&host.GetRuntime().LoadTemplate("Pistol"), true);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Gun holder with type 1 is not set on the character."));
    ASSERT_NE(visual->GunObject(), nullptr);
    EXPECT_EQ(visual->GunObject()->GetParent()->GetName(), "Hand");
    // The gun is hidden through its object's active flag. No "hide" appears in the list checked
    // below, so Hide was not called for it.
    EXPECT_FALSE(visual->GunObject()->IsActiveSelf());
    visual->ShowGun(false, true);
    visual->ShowGun(true, true);
    visual->ShowGun(true, true);
    // The third argument forces the call through although the gun is already shown.
    visual->ShowGun(true, true, true);
    // Four calls give two entries: hiding a hidden gun is dropped, the first show counts, its
    // repeat is dropped, and the forced one counts.
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "show"}));
    EXPECT_TRUE(visual->IsGunActive());
}

TEST_F(CharacterVisualTest, ThePickedUpSatchelShowsWhenTheHatPickingEnds) {
    // Setting the item only notes it; the satchel stays inactive until the animation reports that
    // the picking has ended.
    visual->SetCollectableItem(ItemId::Satchel, false);
    EXPECT_FALSE(host.GetRuntime().FindByPath("Avatar/Satchel")->IsActiveSelf());
    visual->GetCharacterAnimation()->RaiseAnimationEvent(CharacterAnimationEventType::HatPickingEnded);
    EXPECT_TRUE(host.GetRuntime().FindByPath("Avatar/Satchel")->IsActiveSelf());
}

// The rig's tool half: a right-hand holder, a back holder for shovels only
// and a trail, with an axe that wants the shoulder and a shovel.
class CharacterVisualToolTest : public CharacterVisualTest {
protected:
    // The base set-up must come first, since it registers the types that these templates and this
    // scene name.
    void SetUp() override {
        CharacterVisualTest::SetUp();
        host.WriteContent("templates/Axe.json", R"({"name": "Axe", "components": [{"$type": "Tundralis.Gameplay.GatheringToolView",
            "fields": {"_toolType": "Main", "_gatheringToolHolder": "RightShoulder", "_showTrail": true}}]})");
        host.WriteContent("templates/Shovel.json", R"({"name": "Shovel", "components": [{"$type": "Tundralis.Gameplay.GatheringToolView",
            "fields": {"_toolType": "Shovel", "_gatheringToolHolder": "RightHand", "_showTrail": false}}]})");
        // The two holder lists use different field names, _type and _holder against Type and
        // Holder, so an entry cannot be copied from one to the other. The placeholder under the
        // hand is there to be cleared away.
        host.WriteContent("scenes/ToolRig.json", R"({"objects": [
          {"name": "Rigged", "components": [{"$type": "Tundralis.Gameplay.CharacterVisual", "fields": {
              "_gatheringToolTrail": "Rigged/Trail",
              "_gatheringToolHolders": [{"_type": 0, "_holder": "Rigged/Hand"}],
              "_gatheringToolHoldersBack": [{"Type": 3, "Holder": "Rigged/Back"}]}}],
           "children": [{"name": "Hand", "children": [{"name": "Placeholder"}]}, {"name": "Back"}, {"name": "Trail", "active": false}]}]})");
        // Loaded additively, so the avatar's rig stays and there are two visuals. That is why the
        // one wanted is picked by its object's name.
        host.GetRuntime().LoadScene("ToolRig", Engine::LoadSceneMode::Additive);
        for (auto* found : host.GetRuntime().FindObjectsOfType<CharacterVisual>())
            if (found->GetGameObject()->GetName() == "Rigged") rig = found;
    }
    const Engine::Template* Tool(const char* name) { return &host.GetRuntime().LoadTemplate(name); }
    bool TrailOn() { return host.GetRuntime().FindByPath("Rigged/Trail")->IsActiveSelf(); }

    CharacterVisual* rig = nullptr;
};

TEST_F(CharacterVisualToolTest, AMissingHolderFallsBackAndABackWithoutAFittingHolderIsAtTheRoot) {
    // The axe asks for the right shoulder, which this rig lacks, so it lands in the first holder,
    // the hand. Its copy for the back has no holder of its type and is left without a parent.
    rig->UpdateToolTemplate(Tool("Axe"), nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "Gathering tool holder with type RightShoulder is not set on the character."));
    ASSERT_NE(rig->ToolView(), nullptr);
    EXPECT_EQ(rig->ToolView()->GetGameObject()->GetParent()->GetName(), "Hand");
    EXPECT_EQ(rig->ToolOnTheBackView()->GetGameObject()->GetParent(), nullptr);
    host.StepFrames(1);
    EXPECT_EQ(host.GetRuntime().FindByPath("Rigged/Hand/Placeholder"), nullptr);  // cleared on set-up
}

TEST_F(CharacterVisualToolTest, AToolChangedInTheHandStaysInTheHandShownAtOnce) {
    rig->UpdateToolTemplate(Tool("Axe"), nullptr);
    rig->ShowTool(false, true);
    rig->ShowTool(true, true);
    EXPECT_TRUE(rig->IsToolActive());
    EXPECT_TRUE(TrailOn());
    // Replaces the axe while it is shown. The new tool has to take over the shown state without
    // another ShowTool, and the view is read again because it is now another one.
    rig->UpdateToolTemplate(Tool("Shovel"), nullptr);
    ASSERT_NE(rig->ToolView(), nullptr);
    EXPECT_EQ(rig->ToolView()->ToolType(), Tundralis::GatheringToolType::Shovel);
    EXPECT_TRUE(rig->IsToolActive());
    EXPECT_EQ(rig->ToolOnTheBackView()->GetGameObject()->GetParent()->GetName(), "Back");
    EXPECT_FALSE(TrailOn());  // the shovel draws no trail
    EXPECT_FALSE(rig->AreHandsEmpty());
}

TEST_F(CharacterVisualToolTest, ShowingAShownToolAgainOnlyReevaluatesTheTrail) {
    rig->UpdateToolTemplate(Tool("Axe"), nullptr);
    rig->ShowTool(false, true);
    EXPECT_FALSE(rig->IsToolActive());
    EXPECT_FALSE(TrailOn());
    rig->ShowTool(true, true);
    // Switches the trail off behind the rig's back. If ShowTool simply returned for a tool already
    // shown, the trail would stay off and the check below would fail.
    host.GetRuntime().FindByPath("Rigged/Trail")->SetActive(false);
    rig->ShowTool(true, true);
    EXPECT_TRUE(TrailOn());
    EXPECT_TRUE(rig->IsToolActive());
}

}  // namespace CharacterVisualTestsLocal
