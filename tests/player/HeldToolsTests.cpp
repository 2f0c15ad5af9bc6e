/*
 * Follows the tools a character holds from the inventory, through the gathering model, to the view
 * in the avatar's hand. The base fixture loads an inventory over a small tool catalogue and builds
 * models on request, and the tests then load data, set tools or raise a crafting claim and check
 * what is held, saved and announced. Workbench, booster and crafting are fakes that the tests
 * steer or read directly. Two derived fixtures add an avatar with a hand and then an equipped
 * skin, to check that the visible model keeps up with the held tool.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/ICraftedItemsClaimedSource.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/views/IToolBooster.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "player/character/Character.h"
#include "player/character/CharacterVisual.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolItemFactory.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/GatheringToolView.h"
#include "player/gathering/ShovelTool.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/items/ItemsTestSupport.h"

namespace PlayerTests {
namespace HeldToolsTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::GatheringDamage;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;
using Tundralis::WorkshopId;

// Axes of levels 1 to 4 (the first two with views), two shovels and the flamethrower burning fuel.
constexpr const char* ToolCatalogue = R"({
    "_resources": [{"_id": "Wood"}],
    "_currencies": [{"_id": "Fuel", "_category": "Currency"}],
    "_gatheringTools": [
        {"_id": "GatheringTool1", "_category": "GatheringTool", "_type": "Main", "_level": 1, "_view": "AxeView",
         "_damage": [{"_damageType": "Regular", "_damageValue": 15}]},
        {"_id": "GatheringTool2", "_category": "GatheringTool", "_type": "Main", "_level": 2, "_view": "BigAxeView"},
        {"_id": "GatheringTool3", "_category": "GatheringTool", "_type": "Main", "_level": 3},
        {"_id": "GatheringTool4", "_category": "GatheringTool", "_type": "Main", "_level": 4}],
    "_shovelTools": [
        {"_id": "Shovel0", "_category": "Shovel", "_type": "Shovel", "_level": 0,
         "_damage": [{"_damageType": "Regular", "_damageValue": 10}]},
        {"_id": "Shovel1", "_category": "Shovel", "_type": "Shovel", "_level": 1}],
    "_flameThrowers": [
        {"_id": "FlameThrowerT0L0", "_category": "FlameThrower", "_type": "Flamethrower", "_level": 0,
         "_itemsToSpendPerHit": [{"_id": "Fuel", "_amount": 1}]}],
    "_toolSkins": [
        {"_id": "IceAxe", "_category": "Equipment", "_equipmentSlot": "AxeSkin", "_toolType": "Main",
         "_assets": {"_mesh": "IceAxe", "_material": "materials/IceAxe.json"}}]
})";

// A real component, so it can sit on a game object, and also the interface under which the
// registry lists it.
class Workbench : public Engine::Component, public Tundralis::IWorkshopAvailability {
public:
    // Keeps every call in order, so a test notices a repeated or missing call as well as a wrong
    // value.
    void SetProductionAvailability(bool isAvailable) override { availability.push_back(isAvailable); }
    std::vector<bool> availability;
};

// A multiplier of exactly 1 stands for no active booster, so the two answers cannot contradict
// each other.
class FakeBooster : public IToolBooster {
public:
    bool IsBoosterActive(BoosterType) const override { return multiplier != 1.0f; }
    float ToolDamageMultiplier() const override { return multiplier; }
    float multiplier = 1.0f;
};

// Raising the event only announces a claim. It puts nothing into the inventory, so tests add the
// item themselves first.
class FakeCrafting : public Tundralis::ICraftedItemsClaimedSource {
public:
    Engine::Event<WorkshopId, ItemId, int>& CraftedItemsClaimed() override { return claimed; }
    Engine::Event<WorkshopId, ItemId, int> claimed;
};

GatheringToolTypeSettings Kind(GatheringToolType type, float distance) {
    GatheringToolTypeSettings kind;
    kind.Type = type;
    kind.RaycastDistance = distance;
    kind.CastAngle = 60.0f;
    return kind;
}

// A loaded inventory over the tool catalogue and a gathering model holding its tools, in E1 (axe cap 3).
class HeldToolsTest : public ItemsTests::InventoryFixture {
protected:
    // The order matters: the registry is emptied, the types are registered, the content files are
    // written, and only then are the catalogue and the inventory built from them.
    HeldToolsTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        auto& types = Engine::TypeRegistry::Global();
        // The type registry is global and outlives a single test, so the player types are
        // registered only if an earlier test has not done so.
        if (!types.Contains("Tundralis.Gameplay.CharacterVisual")) Tundralis::RegisterPlayerTypes(types);
        Engine::RegisterPlatformRenderTypes(types);
        // Tool views as their templates are authored: a model with a mesh and a material.
        for (const char* name : {"AxeView", "BigAxeView"})
            host.WriteContent(std::string("templates/") + name + ".json", std::string(R"({"name": ")") + name +
                                                                            R"(", "components": [
            {"$type": "Tundralis.Gameplay.GatheringToolView", "fields": {"_toolType": "Main", "_gatheringToolHolder": "RightHand",
             "_meshFilter": "Model", "_meshRenderer": "Model"}}],
            "children": [{"name": "Model", "components": [{"$type": "Engine.MeshFilter", "fields": {"mesh": ")" + name +
                                                                            R"("}},
                {"$type": "Engine.MeshRenderer", "fields": {"materials": ["materials/Steel.json"]}}]}]})");
        // The tool views' own material and the skin's material; the rig tests tell the two looks
        // apart by them.
        host.WriteContent("materials/Steel.json", "{}");
        host.WriteContent("materials/IceAxe.json", "{}");
        items = LoadCatalogue(ToolCatalogue);
        // In E1 axes are capped at level 3 and shovels at level 0. The cap tests derive their
        // expectations from these two numbers.
        toolSettings.Set({{Tundralis::Scene::E1_TheBeginning, 3, 0}},
                         {Kind(GatheringToolType::Main, 1.75f), Kind(GatheringToolType::Shovel, 1.5f),
                          Kind(GatheringToolType::Flamethrower, 3.5f)});
        // The tool factory inside keeps working with toolSettings, which is declared before the
        // inventory and so outlives it.
        inventory = std::make_unique<Tundralis::InventoryModel>(
            items, nullptr,
            Tundralis::MakeInventoryModelParts(items, nullptr,
                                               std::make_unique<GatheringToolItemFactory>(&toolSettings, nullptr)));
        inventory->LoadSync();
    }
    // Workbenches are entered in this static registry by plain pointer. Clearing it here, before
    // the members and the base fixture are torn down, keeps entries from reaching the next test.
    ~HeldToolsTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // The model comes back without its data loaded. Tests call OnDataLoaded themselves, which
    // leaves room to change the saved ids first or to skip loading. No character is given, so
    // nothing is put into a hand.
    std::unique_ptr<CharacterGatheringModel> Model() {
        CharacterGatheringModel::Collaborators collaborators;
        collaborators.inventory = inventory.get();
        collaborators.toolSettings = &toolSettings;
        collaborators.items = items;
        collaborators.scene = Tundralis::Scene::E1_TheBeginning;
        collaborators.booster = &booster;
        collaborators.crafting = &crafting;
        collaborators.initialFlamethrowerFuel = 20;
        return std::make_unique<CharacterGatheringModel>(collaborators);
    }

    // Adds the item only when none is owned, so repeated calls do not pile up copies. The
    // reference points at the inventory's own tool and is valid only while the inventory keeps it.
    template <typename Tool>
    Tool& Owned(ItemId id) {
        if (inventory->GetAmount(id) <= 0) inventory->Add(id, 1, "Test");
        Tool* tool = inventory->Get<Tool>(id);
        EXPECT_NE(tool, nullptr);
        return *tool;
    }

    // The entry is filed under the interface type and the workshop's id, so the axe and shovel
    // workbenches are told apart by id alone.
    Workbench* PlaceWorkbench(WorkshopId id) {
        auto* workbench = Engine::GameObject::Create("Workbench")->AddComponent<Workbench>();
        Tundralis::SceneObjectsRegistry::Include<Tundralis::IWorkshopAvailability>(static_cast<int>(id), workbench);
        return workbench;
    }

    const Tundralis::ItemsSettings* items = nullptr;
    GatheringToolsSettings toolSettings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    FakeBooster booster;
    FakeCrafting crafting;
};

// With nothing saved, the model grants the lowest axe and the lowest shovel of the catalogue, one
// of each. The next tools are those one level higher: axe 1 leads to axe 2, shovel 0 to shovel 1.
TEST_F(HeldToolsTest, ANewGameGrantsTheStartingAxeAndShovelAndNoFlamethrower) {
    auto model = Model();
    model->OnDataLoaded();
    ASSERT_NE(model->GetMainTool(), nullptr);
    EXPECT_EQ(model->GetMainTool()->Id(), ItemId::GatheringTool1);
    ASSERT_NE(model->GetShovelTool(), nullptr);
    EXPECT_EQ(model->GetShovelTool()->Id(), ItemId::Shovel0);
    EXPECT_EQ(model->GetGatheringTool(GatheringToolType::Flamethrower), nullptr);
    EXPECT_EQ(inventory->GetAmount(ItemId::GatheringTool1), 1);
    EXPECT_EQ(inventory->GetAmount(ItemId::Shovel0), 1);
    EXPECT_EQ(model->NextGatheringTool.Id(), ItemId::GatheringTool2);
    EXPECT_EQ(model->NextShovel.Id(), ItemId::Shovel1);
}

// The saved id goes in and the held id is expected out; logged tells whether the saved id must be
// reported as having no config.
struct SavedIdCase {
    const char* name;
    ItemId saved;
    ItemId held;
    bool logged;
};

class SavedToolIdTest : public HeldToolsTest, public ::testing::WithParamInterface<SavedIdCase> {};

TEST_P(SavedToolIdTest, ASavedIdThatIsNoAxeFallsBackWithoutGrantingAnythingElse) {
    const SavedIdCase& c = GetParam();
    // Starts capturing before the model exists, so errors from its construction and from loading
    // are both seen.
    Brask::BraskLogCapture log;
    auto model = Model();
    // Writes the id straight into the saveable data before OnDataLoaded, as if it had come from a
    // save.
    auto& data = static_cast<CharacterGatheringData&>(model->SaveableData());
    data.CurrentToolId = c.saved;
    model->OnDataLoaded();
    ASSERT_NE(model->GetMainTool(), nullptr);
    EXPECT_EQ(model->GetMainTool()->Id(), c.held);
    // The data is corrected along with the tool, so the next save no longer carries the unusable
    // id.
    EXPECT_EQ(model->Data().CurrentToolId, c.held);
    // Wood is a valid inventory item, so a model that granted the saved id without checking its
    // kind would leave one here.
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0) << "no other item is granted";
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error,
                           "Config for gathering tool " + std::to_string(static_cast<int>(c.saved)) + " not found!"),
              c.logged);
}

// GatheringTool3 is a proper axe that the test has not added to the inventory, and it is still
// held. The others cover an item that is no tool, a tool of the wrong kind and an id absent from
// the catalogue; all three end at the starting axe.
INSTANTIATE_TEST_SUITE_P(Ids, SavedToolIdTest,
                         ::testing::Values(SavedIdCase{"AHeldAxe", ItemId::GatheringTool3, ItemId::GatheringTool3, false},
                                           SavedIdCase{"AResource", ItemId::Wood, ItemId::GatheringTool1, true},
                                           SavedIdCase{"AShovel", ItemId::Shovel1, ItemId::GatheringTool1, true},
                                           SavedIdCase{"NoItemAtAll", static_cast<ItemId>(99999),
                                                       ItemId::GatheringTool1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The field producing is the availability the workbench should be told; when it is false, the cap
// event is expected too.
struct CapCase {
    const char* name;
    ItemId axe;
    ItemId next;
    bool producing;
};

class ToolCapTest : public HeldToolsTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(ToolCapTest, TheAxeWorkbenchClosesOnceTheNextLevelIsAboveTheScenesCap) {
    const CapCase& c = GetParam();
    Workbench* workbench = PlaceWorkbench(WorkshopId::Workbench_Axe);
    auto model = Model();
    std::vector<IGatheringTool*> capped;
    // SetMainTool raises the event within the call, so the subscription has to exist before it.
    Engine::Subscription s(model->ToolCapForLocationReached, [&](IGatheringTool* tool) { capped.push_back(tool); });
    GatheringTool& axe = Owned<GatheringTool>(c.axe);
    model->SetMainTool(axe, false);
    EXPECT_EQ(model->NextGatheringTool.Id(), c.next);
    // Compares the whole list, so setting one tool must inform the workbench exactly once.
    EXPECT_EQ(workbench->availability, std::vector<bool>{c.producing});
    // The event carries the tool just set, compared by address, not the next tool that is out of
    // reach.
    EXPECT_EQ(capped, c.producing ? std::vector<IGatheringTool*>{} : std::vector<IGatheringTool*>{&axe});
}

// The cap is 3. Axe 2 leads to level 3, which is still allowed; axe 3 leads to level 4, which is
// not. Axe 4 has no successor, so the next id is Undefined and the workbench closes as well.
INSTANTIATE_TEST_SUITE_P(
    Levels, ToolCapTest,
    ::testing::Values(CapCase{"NextLevelWithinTheCap", ItemId::GatheringTool2, ItemId::GatheringTool3, true},
                      CapCase{"NextLevelAboveTheCap", ItemId::GatheringTool3, ItemId::GatheringTool4, false},
                      CapCase{"HighestLevelHasNoNext", ItemId::GatheringTool4, ItemId::Undefined, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Axe 4 raises the cap event when a workbench is placed, as the cases above show. Here none is
// registered, so the event stays out, while the next tool is still worked out.
TEST_F(HeldToolsTest, WithoutAWorkbenchTheCapRaisesNothing) {
    auto model = Model();
    int capped = 0;
    Engine::Subscription s(model->ToolCapForLocationReached, [&](IGatheringTool*) { ++capped; });
    model->SetMainTool(Owned<GatheringTool>(ItemId::GatheringTool4), false);
    EXPECT_EQ(capped, 0);
    EXPECT_EQ(model->NextGatheringTool.Id(), ItemId::Undefined);
}

// Shovel 0 is at the cap itself, but the workbench would make level 1. Since 1 is above 0, it
// closes at once.
TEST_F(HeldToolsTest, TheShovelWorkbenchFollowsTheShovelCap) {
    Workbench* workbench = PlaceWorkbench(WorkshopId::Workbench_Shovel);
    auto model = Model();
    model->SetShovel(Owned<ShovelTool>(ItemId::Shovel0), false);
    EXPECT_EQ(workbench->availability, std::vector<bool>{false}) << "E1 caps shovels at level 0";
}

// The model takes up a claimed tool by itself: claiming axe 2 and shovel 1 changes the held tools
// and the saved ids without a call to SetMainTool or SetShovel.
TEST_F(HeldToolsTest, ClaimedCraftedToolsAreHeldAndEveryChangeIsAnnounced) {
    auto model = Model();
    model->OnDataLoaded();
    std::vector<IGatheringTool*> changed;
    // Subscribed after loading, so the starting tools are not among the recorded changes.
    Engine::Subscription s(model->AnyToolChanged, [&](IGatheringTool* tool) { changed.push_back(tool); });
    inventory->Add(ItemId::GatheringTool2, 1, "Craft");
    crafting.claimed.Raise(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    inventory->Add(ItemId::Shovel1, 1, "Craft");
    crafting.claimed.Raise(WorkshopId::Workbench_Shovel, ItemId::Shovel1, 1);
    // A claim from the axe workbench that is no tool must be ignored. A third entry in the list,
    // or a changed main tool, would show that it was not.
    crafting.claimed.Raise(WorkshopId::Workbench_Axe, ItemId::Wood, 3);
    EXPECT_EQ(model->GetMainTool()->Id(), ItemId::GatheringTool2);
    EXPECT_EQ(model->GetShovelTool()->Id(), ItemId::Shovel1);
    EXPECT_EQ(changed, (std::vector<IGatheringTool*>{model->GetMainTool(), model->GetShovelTool()}));
    EXPECT_EQ(model->Data().CurrentToolId, ItemId::GatheringTool2);
    EXPECT_EQ(model->Data().CurrentShovelId, ItemId::Shovel1);
}

// Works without OnDataLoaded. The first call gives one flamethrower and 20 fuel; the second finds
// the tool already owned and only adds fuel, 20 + 20 = 40.
TEST_F(HeldToolsTest, TheGrantedFlamethrowerIsHeldWithItsStartingFuel) {
    auto model = Model();
    model->GiveInitialFlameThrower();
    ASSERT_NE(model->GetGatheringTool(GatheringToolType::Flamethrower), nullptr);
    EXPECT_EQ(inventory->GetAmount(ItemId::FlameThrowerT0L0), 1);
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), 20);
    EXPECT_EQ(model->Data().CurrentFlameThrowerId, ItemId::FlameThrowerT0L0);
    model->GiveInitialFlameThrower();
    EXPECT_EQ(inventory->GetAmount(ItemId::FlameThrowerT0L0), 1) << "one flamethrower, more fuel";
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), 40);
}

// The starting axe deals 15, so a booster of 3 gives 15 * 3 = 45, while the shovel stays at 10.
// Back at 1 the axe deals 15 again, so the multiplier is read for each damage info and not stored
// in the tool.
TEST_F(HeldToolsTest, TheBoosterMultipliesOnlyTheMainToolsDamage) {
    auto model = Model();
    model->OnDataLoaded();
    booster.multiplier = 3.0f;
    EXPECT_FLOAT_EQ(model->PrepareDamageInfo(GatheringDamage::Regular, *model->GetMainTool()).Value, 45.0f);
    EXPECT_FLOAT_EQ(model->PrepareDamageInfo(GatheringDamage::Regular, *model->GetShovelTool()).Value, 10.0f);
    booster.multiplier = 1.0f;
    EXPECT_FLOAT_EQ(model->PrepareDamageInfo(GatheringDamage::Regular, *model->GetMainTool()).Value, 15.0f);
}

// An avatar whose rig holds the tool in its hand.
class ToolInHandTest : public HeldToolsTest {
protected:
    // The holder path in the scene leads to the Hand child, where tools for the hand are attached.
    // The file must be written before the scene is loaded.
    ToolInHandTest() {
        host.WriteContent("scenes/Avatar.json", R"({"objects": [{"name": "Avatar", "components": [
            {"$type": "Tundralis.Gameplay.CharacterVisual", "fields": {
                "_gatheringToolHolders": [{"_type": 0, "_holder": "Avatar/Hand"}]}},
            {"$type": "Tundralis.Gameplay.Character", "fields": {"_characterVisual": "Avatar"}}],
            "children": [{"name": "Hand"}]}]})");
        Engine::Scene& scene = host.GetRuntime().LoadScene("Avatar", Engine::LoadSceneMode::Additive);
        character = scene.FindByPath("Avatar")->GetComponent<Character>();
    }

    // Gives the name of the object that carries the view, which is its template's name. An empty
    // string stands for a missing visual or view, so a test fails on a comparison and not on a
    // null pointer.
    std::string InHand() const {
        auto* visual = dynamic_cast<CharacterVisual*>(character->Visual());
        GatheringToolView* view = visual != nullptr ? visual->ToolView() : nullptr;
        return view != nullptr ? view->GetGameObject()->GetName() : "";
    }

    // The model's collaborators with the avatar of this scene.
    CharacterGatheringModel::Collaborators RigCollaborators() {
        // Booster, scene and starting fuel keep their defaults because these tests do not look at
        // damage, caps or fuel. The skin test adds its equipment manager to the result.
        CharacterGatheringModel::Collaborators collaborators;
        collaborators.inventory = inventory.get();
        collaborators.toolSettings = &toolSettings;
        collaborators.items = items;
        collaborators.crafting = &crafting;
        collaborators.character = character;
        return collaborators;
    }

    // Belongs to the loaded scene; the fixture only points at it.
    Character* character = nullptr;
};

// What is held and what is shown can differ. Claiming axe 2 swaps both, but claiming axe 1
// afterwards changes the held tool and leaves the bigger model in the hand.
TEST_F(ToolInHandTest, ALevelTwoClaimReplacesTheToolModelAndALevelOneClaimKeepsIt) {
    auto model = std::make_unique<CharacterGatheringModel>(RigCollaborators());
    model->OnDataLoaded();
    ASSERT_NE(character->Visual(), nullptr);
    ASSERT_NE(model->GetMainTool(), nullptr);
    ASSERT_NE(model->GetMainTool()->View(), nullptr);
    EXPECT_EQ(InHand(), "AxeView") << "the loaded axe is put into the hand";

    inventory->Add(ItemId::GatheringTool2, 1, "Craft");
    crafting.claimed.Raise(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    // The hand is checked one frame after the claim, which gives the swap of the view time to
    // finish.
    host.StepFrames(1);
    EXPECT_EQ(InHand(), "BigAxeView");

    // Axe 1 was granted when the data was loaded, so it needs no Add before the claim.
    crafting.claimed.Raise(WorkshopId::Workbench_Axe, ItemId::GatheringTool1, 1);
    host.StepFrames(1);
    EXPECT_EQ(model->GetMainTool()->Id(), ItemId::GatheringTool1);
    EXPECT_EQ(InHand(), "BigAxeView") << "a level-1 axe leaves the model in the hand";
}

// The equipped axe skin on the avatar's own rig: the tool in the hand and its
// copy on the back wear it, a new tool model keeps it, taking it off brings
// the tool's own look back.
class ToolSkinOnTheRigTest : public ToolInHandTest {
protected:
    // What can be seen of a tool: the mesh by name, the material by address. Two looks are equal
    // only when both match.
    struct Look {
        std::string mesh;
        const Engine::Material* material = nullptr;
        friend bool operator==(const Look&, const Look&) = default;
        // gtest prints this when a comparison fails. The material is not part of the text, so two
        // looks with the same mesh name differ in their material.
        friend std::ostream& operator<<(std::ostream& os, const Look& look) { return os << look.mesh; }
    };

    // Returns an empty look when the view or its Model child is missing, which equals none of the
    // expected looks. The child's name comes from the templates the base fixture writes.
    static Look LookOf(const GatheringToolView* view) {
        if (view == nullptr) return {};
        const Engine::Transform* found = view->GetGameObject()->GetTransform().Find("Model");
        if (found == nullptr) return {};
        const Engine::GameObject* model = found->GetGameObject();
        const auto* filter = model->GetComponent<Engine::MeshFilter>();
        const auto* renderer = model->GetComponent<Engine::MeshRenderer>();
        return {filter != nullptr && filter->GetSharedMesh() ? filter->GetSharedMesh()->GetName() : "",
                renderer != nullptr ? renderer->GetSharedMaterial() : nullptr};
    }

    CharacterVisual* Visual() const { return dynamic_cast<CharacterVisual*>(character->Visual()); }
    // Loads the material again and relies on getting the same object the renderer wears, since
    // looks compare materials by address.
    static Look Skin() { return {"IceAxe", Engine::Material::Load("materials/IceAxe.json").get()}; }
    // Both axe templates use Steel as their own material, so their looks differ only in the mesh,
    // which is named after the view.
    static Look Own(const char* view) { return {view, Engine::Material::Load("materials/Steel.json").get()}; }
};

// Runs through four stages: own look, skin equipped, tool replaced while the skin is on, skin
// taken off. Hand and back are both checked after equipping and after taking it off.
TEST_F(ToolSkinOnTheRigTest, TheEquippedSkinDressesBothCopiesAndSurvivesANewToolModel) {
    auto* equipment = dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
    ASSERT_NE(equipment, nullptr);
    CharacterGatheringModel::Collaborators collaborators = RigCollaborators();
    // The collaborators are handed over when the model is constructed, so the equipment manager
    // must be set before that.
    collaborators.equipmentManager = equipment;
    auto model = std::make_unique<CharacterGatheringModel>(collaborators);
    model->OnDataLoaded();
    ASSERT_NE(Visual(), nullptr);
    // Fixes the look before any skin, so the change that follows can only come from equipping it.
    EXPECT_EQ(LookOf(Visual()->ToolView()), Own("AxeView"));

    Tundralis::Equipment* skin = equipment->CreateNewEquipment("Shop", ItemId::IceAxe, true);
    ASSERT_NE(skin, nullptr);
    // The new skin is expected to be equipped by its creation alone; no separate equip call is
    // made. If it were merely owned, the looks below would prove nothing.
    ASSERT_TRUE(equipment->IsEquipped(*skin));
    EXPECT_EQ(LookOf(Visual()->ToolView()), Skin()) << "in the hand";
    EXPECT_EQ(LookOf(Visual()->ToolOnTheBackView()), Skin()) << "on the back";

    inventory->Add(ItemId::GatheringTool2, 1, "Craft");
    crafting.claimed.Raise(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    // The claim replaces the tool model, and as in the test above a frame is stepped before the
    // hand is looked at.
    host.StepFrames(1);
    ASSERT_EQ(InHand(), "BigAxeView");
    EXPECT_EQ(LookOf(Visual()->ToolView()), Skin()) << "the new model takes the equipped skin";

    equipment->UnEquipItem(*skin);
    // The look that returns is that of the axe now in the hand, BigAxeView, and not the AxeView
    // that was there when the skin was first put on.
    EXPECT_EQ(LookOf(Visual()->ToolView()), Own("BigAxeView"));
    EXPECT_EQ(LookOf(Visual()->ToolOnTheBackView()), Own("BigAxeView"));
}

}  // namespace HeldToolsTestsLocal
}  // namespace PlayerTests
