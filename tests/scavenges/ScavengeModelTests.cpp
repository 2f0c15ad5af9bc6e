#include <map>
#include <string>
#include <vector>

#include "crafting/ICraftModel.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IItemCraftSettings.h"
#include "hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/gathering/IGatheringTool.h"
#include "scavenges/ScavengeExit.h"
#include "scavenges/ScavengeModel.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/time/TimeModel.h"
#include "tasks/RegisterTasksTypes.h"
#include "tests/scavenges/ScavengesFixture.h"
#include "tests/support/StandInTool.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/entity/Window.h"

namespace ScavengesTests {
namespace ScavengeModelTestsLocal {

using Tundralis::ScavengeModel;
using Tundralis::Gameplay::DestructibleObject;

// Holds the icons on their way to the HUD as plain counts, which a test may also write directly.
// An item without an entry counts as 0. The changed event is exposed but not raised here, so the
// model learns of a new count when it asks.
class Flights : public Tundralis::ModelBase, public Tundralis::IFlyingResources {
public:
    int GetPendingResources(ItemId id) const override {
        auto found = pending.find(id);
        return found == pending.end() ? 0 : found->second;
    }
    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return changed; }
    void ScheduleFlight(ItemId id, int count) override { pending[id] += count; }
    void ForceFinishFlight() override { pending.clear(); }
    std::map<ItemId, int> pending;
    Engine::Event<ItemId, int> changed;
};

class Camera : public Tundralis::Gameplay::IGameplayCameraFocus {
public:
    void FocusObject(const std::vector<Tundralis::Gameplay::ICameraFocusable*>& objects, bool, bool) override {
        for (auto* object : objects) focused.push_back(object != nullptr ? object->FocusableObject()->GetName() : "null");
    }
    std::vector<std::string> focused;
};

// Rope is crafted from fibre and leather (not a big-crafter recipe).
class Recipes : public Tundralis::ICraftSettings {
public:
    class Recipe : public Tundralis::IItemCraftSettings {
    public:
        ItemId Product() const override { return ItemId::Rope; }
        Tundralis::WorkshopId Workshop() const override { return Tundralis::WorkshopId::None; }
        const std::vector<Tundralis::ItemCraftRequirement>& Items() const override { return items; }
        bool IsBigCrafterCraft() const override { return false; }
        std::vector<Tundralis::ItemCraftRequirement> items{{ItemId::Fiber, 2, false}, {ItemId::Leather, 1, false}};
    };
    // Null marks an item without a recipe, which is how Wood stays a plain requirement while Rope
    // gives way to its ingredients.
    const Tundralis::IItemCraftSettings* Get(ItemId item, bool) const override {
        return item == ItemId::Rope ? &rope : nullptr;
    }
    Recipe rope;
};

// What each ingredient still lacks, as the craft model would count it.
class Crafts : public Tundralis::ICraftModel {
public:
    int GetAmountCrafting(ItemId) const override { return 0; }
    // Answers from the fixed table and not from any stock, with 0 for an absent ingredient,
    // meaning it is covered. The question is stored first so a test can check what was asked;
    // asked is mutable because the method is const.
    int GetAmountRemaining(const Tundralis::ItemCraftRequirement& ingredient, ItemId product, int amount,
                           bool bigCrafter) const override {
        asked.push_back({ingredient.Id, product, amount, bigCrafter});
        auto found = remaining.find(ingredient.Id);
        return found == remaining.end() ? 0 : found->second;
    }
    Tundralis::CrafterId GetCrafterId(Tundralis::WorkshopId) const override { return Tundralis::CrafterId::Unassigned; }
    struct Question {
        ItemId ingredient, product;
        int amount;
        bool bigCrafter;
        bool operator==(const Question&) const = default;
    };
    std::map<ItemId, int> remaining;
    mutable std::vector<Question> asked;
};

// The holder the scavenge state gives: the fixture's models.
class Holder : public Tundralis::IModelsHolder {
public:
    std::vector<Tundralis::IModel*> models;
    // Matches the exact run-time type, so asking for a base class or an interface finds nothing.
    // The list must hold no null, since typeid on a null pointer's target throws.
    Tundralis::IModel* GetModelByType(std::type_index type, bool) override {
        for (auto* model : models)
            if (std::type_index(typeid(*model)) == type) return model;
        return nullptr;
    }
    bool HasModelOfType(std::type_index type) const override {
        for (auto* model : models)
            if (std::type_index(typeid(*model)) == type) return true;
        return false;
    }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return models; }
    float GetProgress() const override { return 1.0f; }
};

// A park scavenge copying a task that asks for 5 wood, one breakable that
// drops wood, the exit, and the scene model over them.
class ScavengeModelTest : public ScavengesFixture {
protected:
    void Start(bool withSource = true, const std::string& resources = R"([{"_id": "Wood", "_amount": 5}])") {
        Tundralis::Gameplay::Tasks::RegisterTasksTypes(Engine::TypeRegistry::Global());
        // The task asset has to be queued before Load, which writes all the content in one go.
        extraAssets.push_back({"Tasks/Collect", "Tundralis.Gameplay.Tasks.CollectItemsTaskSettings",
                               R"({"_id": "00000000-0000-0000-0000-0000000000c1", "_resources": )" + resources + "}"});
        Load();
        if (withSource) pile = Pile("WoodPile", {3, 0, 0});
        for (size_t i = 0; i < farPiles.size(); ++i)
            farPileObjects.push_back(Pile("FarPile" + std::to_string(i), farPiles[i]));
        auto* exitObject = Engine::GameObject::Create("Exit");
        exitObject->AddComponent<Tundralis::ScavengeExit>()->Configure(Scene::E2_Scav_Park, nullptr);
        character = Engine::GameObject::Create("Character");

        Tundralis::ItemSourceModel::Collaborators sources;
        sources.mainTool = [this]() -> const Tundralis::Gameplay::IGatheringTool* { return &tool; };
        sources.character = &character->GetTransform();
        itemSource = std::make_unique<Tundralis::ItemSourceModel>(std::move(sources));
        holder.models = {settings.get(), inventory.get(), scavenges.get(), &flights, itemSource.get()};

        // Park's first level costs 5 fuel, so this is just enough to start it.
        inventory->Add(ItemId::Fuel, 5, "Test");
        scavenges->StartScavenge(Level(ScavengeType::Park, 0), Load<TaskSettings>("Tasks/Collect"));
        ASSERT_TRUE(scavenges->IsScavengeActive());
        ScavengeModel::Collaborators c;
        c.models = &holder;
        c.scavenges = scavenges.get();
        c.itemSource = itemSource.get();
        c.flyingResources = &flights;
        c.inventory = inventory.get();
        c.camera = &camera;
        c.uiEvents = &bridge;
        if (withCrafts) {
            c.craft = &recipes;
            c.craftModel = &crafts;
        }
        model = std::make_unique<ScavengeModel>(std::move(c));
        model->TaskCompletionStateChanged.Subscribe([this](bool done) { raised.push_back(done); });
    }
    // The model is disposed before the base destructor disposes the scavenges it was built on. It
    // is still null if Start stopped early.
    ~ScavengeModelTest() override {
        if (model != nullptr) model->Dispose();
    }

    // Builds a breakable with 10 health that drops 5 wood, so a single hit of 100 breaks it. The
    // object stays inactive until its health, drop and id are set and so goes live fully
    // configured. The name doubles as the id, hence each pile needs its own.
    DestructibleObject* Pile(const std::string& name, glm::vec3 position) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(10.0f);
        object->AddComponent<Tundralis::Gameplay::DestructibleDrop>()->Override(
            {Tundralis::Gameplay::ItemsDropConfig({{ItemId::Wood, 5}})});
        auto* destructible = object->AddComponent<DestructibleObject>();
        destructible->SetGuid(name);
        object->SetActive(true);
        return destructible;
    }

    Holder holder;
    Recipes recipes;
    Crafts crafts;
    bool withCrafts = false;
    Flights flights;
    Camera camera;
    Tests::StandInTool tool;
    Engine::GameObject* character = nullptr;
    DestructibleObject* pile = nullptr;
    std::vector<glm::vec3> farPiles;
    std::vector<DestructibleObject*> farPileObjects;
    Brask::UICore::UICallbacksBridge bridge;
    // Declared before hud, whose initialiser uses it; members are built in the order of their
    // declaration.
    Tundralis::TimeModel time;
    std::shared_ptr<Tundralis::UI::OffScreenTargetIndicatorsViewModel> hud =
        std::make_shared<Tundralis::UI::OffScreenTargetIndicatorsViewModel>(
            Tundralis::UI::OffScreenTargetIndicatorsViewModel::Sources{}, time);
    // The model is given a raw pointer to this, and being declared first it outlives the model.
    std::unique_ptr<Tundralis::ItemSourceModel> itemSource;
    std::unique_ptr<ScavengeModel> model;
    std::vector<bool> raised;
};

// Three states are walked through. While the pile stands there is wood to get, so nothing is
// raised; once it breaks, 3 wood in flight still hold completion back; with none in flight the
// event comes. The second Update in a row must neither raise again nor turn the camera twice.
TEST_F(ScavengeModelTest, CompletionWaitsForTheIconsInFlightThenRaisesOnceAndTurnsTheCameraToTheExit) {
    Start();
    ASSERT_NE(scavenges->ActiveScavenge()->GetTask(), nullptr);
    EXPECT_EQ(model->TaskRelevantDestructibleObjects().size(), 1u);
    model->Update();
    EXPECT_TRUE(raised.empty()) << "the pile can still be broken";

    // The pile breaks; its wood is still flying to the HUD.
    pile->ApplyDamage(100.0f, true, false);
    flights.pending[ItemId::Wood] = 3;
    model->Update();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(camera.focused.empty());

    flights.pending.clear();
    model->Update();
    model->Update();
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(camera.focused, std::vector<std::string>{"Exit"});
}

// No pile is in the scene, so from the start there is nothing to get for the task. That looks the
// same as a scene picked clean, yet the model must stay silent and leave the camera alone.
TEST_F(ScavengeModelTest, ATaskWithNothingToGetHereAtTheStartNeverRaises) {
    Start(false);
    EXPECT_TRUE(model->TaskRelevantDestructibleObjects().empty());
    model->Update();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(camera.focused.empty());
}

// The task asks for 5 wood. With none held Wood is missing; after adding 5 the result is an empty
// list, not an empty optional, and the comparison tells the two apart.
TEST_F(ScavengeModelTest, TheMissingResourcesAreTheRequirementsTheInventoryDoesNotCoverYet) {
    Start();
    EXPECT_EQ(model->GetRequiredRemainingResources(), std::optional<std::vector<ItemId>>(std::vector<ItemId>{ItemId::Wood}));
    inventory->Add(ItemId::Wood, 5, "GatheringDrop");
    EXPECT_EQ(model->GetRequiredRemainingResources(), std::optional<std::vector<ItemId>>(std::vector<ItemId>{}));
}

// Two ropes are asked for, and the craft model reports 4 fibre and 0 leather short, so Rope is
// replaced by Fiber alone. Wood is listed for itself, and the direct request for 1 fibre adds no
// second entry. The recorded question carries the 2 ropes as its amount, not the fibre they need.
TEST_F(ScavengeModelTest, ACraftableRequirementStandsForItsMissingIngredientsNeverForItself) {
    withCrafts = true;
    crafts.remaining = {{ItemId::Fiber, 4}, {ItemId::Leather, 0}};
    Start(true, R"([{"_id": "Rope", "_amount": 2}, {"_id": "Wood", "_amount": 5}, {"_id": "Fiber", "_amount": 1}])");
    const std::vector<ItemId> expected{ItemId::Fiber, ItemId::Wood};  // fibre once, leather covered
    EXPECT_EQ(model->GetRequiredRemainingResources(), std::optional<std::vector<ItemId>>(expected));
    ASSERT_FALSE(crafts.asked.empty());
    EXPECT_EQ(crafts.asked.front(), (Crafts::Question{ItemId::Fiber, ItemId::Rope, 2, false}));

    // The ingredients are covered: only the fibre asked for directly is short.
    crafts.remaining.clear();
    inventory->Add(ItemId::Wood, 5, "GatheringDrop");
    EXPECT_EQ(model->GetRequiredRemainingResources(),
              std::optional<std::vector<ItemId>>(std::vector<ItemId>{ItemId::Fiber}))
        << "the rope itself is never listed, though none is held";
}

// The HUD's window as the scene model meets it once it has shown.
class ScavengeHudWindow : public Brask::UICore::Window, public Tundralis::UI::IGameplayWindow {
public:
    Tundralis::UI::IOffScreenTargetIndicatorsViewModel* OffScreenTargetIndicators() override { return indicators; }
    Tundralis::UI::IOffScreenTargetIndicatorsViewModel* indicators = nullptr;
};

// The piles lie at 3, 9 and 6 along one axis, so after pile the next nearest is farPileObjects[1]
// at 6. Update is not called in this test: the marker has to follow the breaking and the inventory
// changes themselves. A count still at 1 after the move shows that the old marker was removed and
// not just joined by a new one.
TEST_F(ScavengeModelTest, TheIndicatorSitsOnTheNearestSourceMovesOnWhenItBreaksAndGoesWhenNothingIsMissing) {
    farPiles = {{9, 0, 0}, {6, 0, 0}};
    Start();
    auto* window = Engine::GameObject::Create("GameplayWindow")->AddComponent<ScavengeHudWindow>();
    window->indicators = hud.get();
    // Announces the window as shown, which is how the model gets hold of the indicators, so they
    // must be set on the window first.
    bridge.UIEntityShowingCompleted.Raise(window);

    ASSERT_EQ(model->Indicators().size(), 1u);
    EXPECT_EQ(model->Indicators().at(ItemId::Wood), pile);
    EXPECT_EQ(model->GetNewSource(ItemId::Wood), pile);
    EXPECT_NE(hud->GetIndicator(pile->GetTransform()), nullptr);
    EXPECT_EQ(hud->GlobalOffscreenTargetIndicatorViewModels()->Count(), 1);

    // The nearest breaks: the marker goes to the next nearest live pile.
    DestructibleObject* next = farPileObjects[1];
    pile->ApplyDamage(100.0f, true, false);
    ASSERT_EQ(model->Indicators().size(), 1u);
    EXPECT_EQ(model->Indicators().at(ItemId::Wood), next);
    EXPECT_EQ(hud->GetIndicator(pile->GetTransform()), nullptr);
    EXPECT_NE(hud->GetIndicator(next->GetTransform()), nullptr);
    EXPECT_EQ(hud->GlobalOffscreenTargetIndicatorViewModels()->Count(), 1);

    // Wood comes from elsewhere: nothing is missing, the marker goes and does not come back.
    inventory->Add(ItemId::Wood, 5, "Reward");
    EXPECT_TRUE(model->Indicators().empty());
    EXPECT_EQ(hud->GlobalOffscreenTargetIndicatorViewModels()->Count(), 0);
    // Taking the wood away makes 5 missing once more, but a marker that has gone stays gone.
    inventory->Remove(ItemId::Wood, 5, "Test");
    EXPECT_TRUE(model->Indicators().empty());
}

}  // namespace ScavengeModelTestsLocal
}  // namespace ScavengesTests
