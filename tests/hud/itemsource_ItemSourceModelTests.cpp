/*
 * Tests the search that tells the player where an item can be had: at a breakable, a workshop, a
 * collectable, a water generator, an expedition entrance or the huntress, and failing all of these
 * with a toast. Tests place the sources in the scene and hand the model collaborators that record
 * what was focused, blinked or shown. There are two ways in: TryShowItemSource moves the camera or
 * shows the toast at once, while GetResourceSource returns a sequence of targets that is worked
 * out step by step and focuses nothing. The scene registry is global, so the fixture empties it
 * around each test. Later fixtures add workbenches, and then an expedition with its vehicle and
 * the huntress.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftSettings.h"
#include "crafting/CrafterId.h"
#include "crafting/CrafterType.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/Workshop.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IToastPresenter.h"
#include "hud/IExpeditionItemSources.h"
#include "hud/itemsource/IHuntressItemSource.h"
#include "hud/itemsource/IHuntressNpc.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/ILockableArea.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleCategoryDrop.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/gathering/IGatheringTool.h"
#include "player/world/CollectableObject.h"
#include "player/world/LockableArea.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/StandInTool.h"
#include "tests/support/TestHost.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace HudTests {
namespace ItemSourceModelTestsLocal {

using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::ItemSourceModel;
using Tundralis::Gameplay::DestructibleObject;

// An area whose lock is a plain flag, on unless a test clears it. Breakables are put under its
// object to be covered by it.
class LockedArea : public Engine::Component, public Tundralis::Gameplay::ILockableArea {
public:
    bool locked = true;
    bool IsLocked() const override { return locked; }
};

// Keeps the names of focused objects in the order of the calls and ignores the two flags, so no
// test here says anything about them.
class FakeCamera : public Tundralis::Gameplay::IGameplayCameraFocus {
public:
    void FocusObject(const std::vector<Tundralis::Gameplay::ICameraFocusable*>& objects, bool, bool) override {
        for (auto* object : objects) focused.push_back(object->FocusableObject()->GetName());
    }
    std::vector<std::string> focused;
};

class FakeToasts : public Tundralis::UI::IToastPresenter {
public:
    // Stores a copy, because a string_view may point at text that is gone after the call.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Breakables around a character at the origin, a main tool of level 1.
class ItemSourceTest : public ::testing::Test {
protected:
    ItemSourceTest() {
        // Done before anything is created, so no source left over from another test can be found
        // by a search.
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
        character = Engine::GameObject::Create("Character");
        // Holds just the items the searches need. Gems is absent, and one test relies on that.
        const nlohmann::json catalogue = nlohmann::json::parse(R"({
            "_resources": [{"_id": "Wood", "_category": "Resource"}, {"_id": "Metal", "_category": "Resource"},
                           {"_id": "Nail", "_category": "Resource"}, {"_id": "Bolts", "_category": "Resource"},
                           {"_id": "Water", "_category": "Resource"}],
            "_uniqueResources": [{"_id": "Chip", "_category": "UniqueResource"}],
            "_currencies": [{"_id": "Coins", "_category": "Currency"}],
            "_blueprintItems": [{"_id": "PistolBlueprint", "_category": "Blueprint"},
                                {"_id": "BaseBlueprint", "_category": "Blueprint"}]})");
        Engine::FieldReader reader(&catalogue, nullptr, "Items");
        items.ReadFields(reader);
        // Catches a catalogue that was read but stayed empty, which would make later searches fail
        // for the wrong reason. GoogleTest's ASSERT macros cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_NE(items.Get(ItemId::PistolBlueprint, true), nullptr);
    }
    ~ItemSourceTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Makes a breakable that drops three of one item. The object is switched off while its parts
    // are added and switched on last, so it starts with its health, drop, guid and level in place.
    // The defaults describe a source that any search may use: level 0, alive and under no area.
    DestructibleObject* Breakable(const std::string& name, glm::vec3 position, ItemId drop, int level = 0,
                                  Engine::GameObject* parent = nullptr, float health = 50.0f) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        // The parent comes first, so the position set next is the final one whatever the parent's
        // place.
        if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform());
        object->GetTransform().SetPosition(position);
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(health);
        object->AddComponent<Tundralis::Gameplay::DestructibleDrop>()->Override(
            {Tundralis::Gameplay::ItemsDropConfig({{drop, 3}})});
        auto* breakable = object->AddComponent<DestructibleObject>();
        breakable->SetGuid(name);
        breakable->SetLevel(level);
        object->SetActive(true);
        // The list keeps the order of creation, which decides between sources at equal distance.
        all.push_back(breakable);
        return breakable;
    }

    // Gives the model everything a search in the hub needs except expeditions and the huntress.
    // The lambdas read the fixture's members when they are called, so a test can still change the
    // task number or the water ratio after the model exists, and the fixture must outlive the
    // model.
    std::unique_ptr<ItemSourceModel> Model(bool withTool = true) {
        ItemSourceModel::Collaborators c;
        c.items = &items;
        c.camera = &camera;
        // Receives the neighbours that light up together with the focused object, not the focused
        // object itself.
        c.setAddedFocusBlink = [this](const std::vector<Engine::GameObject*>& added) {
            for (auto* object : added) blinked.push_back(object->GetName());
        };
        // Without a tool the function itself is left unset, as opposed to one that returns null.
        if (withTool) c.mainTool = [this]() -> const Tundralis::Gameplay::IGatheringTool* { return &tool; };
        c.character = &character->GetTransform();
        c.toasts = &toasts;
        c.currentTaskNumber = [this] { return currentTask; };
        c.lastTaskNumber = 9;
        c.craft = &recipes;
        c.waterGeneratorsRatio = [this] { return waterRatio; };
        return std::make_unique<ItemSourceModel>(std::move(c));
    }

    // Turns a missing source into "none", so a failed comparison prints names and not addresses.
    static std::string Name(const DestructibleObject* object) {
        return object == nullptr ? "none" : object->GetGameObject()->GetName();
    }

    Tests::TestHost host;
    Engine::GameObject* character = nullptr;
    Tundralis::ItemsSettings items;
    Tests::StandInTool tool;
    FakeCamera camera;
    FakeToasts toasts;
    // Far enough from the last task, 9, that an unsuccessful search for a resource gives the
    // ordinary toast unless a test changes it.
    int currentTask = 3;
    double waterRatio = 0.0;
    Tundralis::CraftSettings recipes;
    std::vector<DestructibleObject*> all;
    std::vector<std::string> blinked;
};

TEST_F(ItemSourceTest, TheNearestMatchingSourceWinsAndOfEqualDistancesTheLaterOne) {
    Breakable("FarWood", {9, 0, 0}, ItemId::Wood);
    Breakable("NearMetal", {1, 0, 0}, ItemId::Metal);
    // Both stand 4 units from the character, so the tie goes to WoodWest, which was added later.
    // NearMetal is closer than either but drops the wrong item, and FarWood at 9 loses on
    // distance.
    Breakable("WoodEast", {4, 0, 0}, ItemId::Wood);
    Breakable("WoodWest", {-4, 0, 0}, ItemId::Wood);
    auto model = Model();
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::Wood, nullptr)), "WoodWest");
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::Metal, nullptr)), "NearMetal");
}

// Each row switches on one reason to skip the near source and leaves the others off, so a failure
// names the rule that broke.
struct SkippedCase {
    const char* name;
    int level;
    bool inactive;
    bool dead;
    bool lockedArea;
};

// GoogleTest prints a parameter through this function; without it a failure would show the
// struct's raw bytes.
void PrintTo(const SkippedCase& c, std::ostream* out) { *out << c.name; }

class SkippedSources : public ItemSourceTest, public ::testing::WithParamInterface<SkippedCase> {};

TEST_P(SkippedSources, NeverCountAndTheFartherSourceIsChosen) {
    const SkippedCase& c = GetParam();
    Engine::GameObject* area = Engine::GameObject::Create("Area");
    // The area is there in every case and locked in only one, so merely standing inside an area is
    // not what excludes a source.
    area->AddComponent<LockedArea>()->locked = c.lockedArea;
    // Level 2 is beyond the tool's level 1, and zero health makes the breakable dead from the
    // start.
    DestructibleObject* near =
        Breakable("Near", {1, 0, 0}, ItemId::Wood, c.level, area, c.dead ? 0.0f : 50.0f);
    // Has to come after the helper, which ends by activating the object.
    if (c.inactive) near->GetGameObject()->SetActive(false);
    Breakable("Far", {6, 0, 0}, ItemId::Wood);
    auto model = Model();
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::Wood, nullptr)), "Far");
    // Here all[1] is the far source. Asked about the near one alone the answer is no, so this
    // check follows the same rules as the search for the closest source.
    EXPECT_TRUE(model->CheckCanBeObtained(ItemId::Wood, {all[1]}));
    EXPECT_FALSE(model->CheckCanBeObtained(ItemId::Wood, {near}));
}

INSTANTIATE_TEST_SUITE_P(ItemSource, SkippedSources,
                         ::testing::Values(SkippedCase{"AboveTheToolsLevel", 2, false, false, false},
                                           SkippedCase{"Inactive", 0, true, false, false},
                                           SkippedCase{"Dead", 0, false, true, false},
                                           SkippedCase{"InALockedArea", 0, false, false, true}),
                         [](const ::testing::TestParamInfo<SkippedCase>& info) { return std::string(info.param.name); });

TEST_F(ItemSourceTest, MatchesWithinTwoUnitsBlinkWithTheChosenOneButLockedOnesDoNot) {
    Engine::GameObject* area = Engine::GameObject::Create("Area");
    area->AddComponent<LockedArea>();
    // Distances count from the chosen source at x = 3, not from the character. Beside is 1.5 away
    // and TwoAway exactly 2, so the limit is inclusive, while TooFar is 2.5 away. LockedBeside is
    // only 1 away but locked, and OtherItem is 0.5 away but drops metal.
    Breakable("Chosen", {3, 0, 0}, ItemId::Wood);
    Breakable("Beside", {4.5f, 0, 0}, ItemId::Wood);
    Breakable("TwoAway", {3, 0, 2}, ItemId::Wood);
    Breakable("TooFar", {5.5f, 0, 0}, ItemId::Wood);
    Breakable("LockedBeside", {3, 0, 1}, ItemId::Wood, 0, area);
    Breakable("OtherItem", {3.5f, 0, 0}, ItemId::Metal);
    auto model = Model();
    std::vector<Engine::GameObject*> neighbours;
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::Wood, &neighbours)), "Chosen");
    std::vector<std::string> names;
    for (auto* object : neighbours) names.push_back(object->GetName());
    // The chosen source is not listed among its own neighbours.
    EXPECT_EQ(names, (std::vector<std::string>{"Beside", "TwoAway"}));
}

// The scene's own lockable area, not a stand-in: its breakables are no source
// until the area's locker is broken.
TEST_F(ItemSourceTest, ABreakableInsideALockableAreaIsASourceOnlyOnceTheAreaOpens) {
    // Drops metal, so the locker itself never answers the search for wood.
    DestructibleObject* locker = Breakable("Locker", {20, 0, 0}, ItemId::Metal, 0, nullptr, 10.0f);
    locker->Init(10.0f, 10.0f);
    Engine::GameObject* areaObject = Engine::GameObject::Create("Area");
    // Kept inactive until its rule and its locker are set, so the area wakes up already knowing
    // what locks it.
    areaObject->SetActive(false);
    auto* area = areaObject->AddComponent<Tundralis::Gameplay::LockableArea>();
    area->SetUp(Tundralis::Gameplay::UnlockRule::All, {locker}, nullptr);
    areaObject->SetActive(true);
    ASSERT_TRUE(area->IsLocked());
    DestructibleObject* inside = Breakable("Inside", {1, 0, 0}, ItemId::Wood, 0, areaObject);
    Breakable("Outside", {6, 0, 0}, ItemId::Wood);
    auto model = Model();
    // Inside is nearer, at 1 unit against 6, so only the lock can explain the choice.
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::Wood, nullptr)), "Outside");
    EXPECT_FALSE(model->CheckCanBeObtained(ItemId::Wood, {inside}));
    // 100 damage against 10 health breaks the only locker, which satisfies the rule that all must
    // be broken. The model from before the blow then finds the inner source, so the lock is read
    // at each search and not remembered.
    locker->ApplyDamage(100.0f, true, true);
    ASSERT_FALSE(area->IsLocked());
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::Wood, nullptr)), "Inside");
    EXPECT_TRUE(model->CheckCanBeObtained(ItemId::Wood, {inside}));
}

// A crate that drops blueprints of the owned weapons has no lists before its
// first hit: its category says what it gives.
TEST_F(ItemSourceTest, ACategoryCrateIsASourceOfItsCategoryBeforeItWasEverHit) {
    // Put together by hand, because the Breakable helper always gives a fixed item to drop.
    auto* object = Engine::GameObject::Create("Crate");
    object->SetActive(false);
    object->GetTransform().SetPosition({2, 0, 0});
    object->AddComponent<Tundralis::Gameplay::Health>()->Init(50.0f);
    object->AddComponent<Tundralis::Gameplay::DestructibleCategoryDrop>()->SetCategories(
        {{ItemCategory::Blueprint, 2}});
    auto* crate = object->AddComponent<DestructibleObject>();
    crate->SetGuid("Crate");
    object->SetActive(true);
    all.push_back(crate);
    Breakable("Tree", {5, 0, 0}, ItemId::Wood);
    // Makes sure no concrete item is listed yet, so the matches below can come only from the
    // category.
    ASSERT_TRUE(crate->DropConfig().empty());
    auto model = Model();

    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::PistolBlueprint, nullptr)), "Crate");
    // This overload asks for a category instead of one item and has to reach the same crate.
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemCategory::Blueprint)), "Crate");
    EXPECT_TRUE(model->CheckCanBeObtained(ItemId::BaseBlueprint, {crate}));
    EXPECT_EQ(Name(model->GetClosestResourceSource(all, ItemId::Wood, nullptr)), "Tree") << "not a wood source";
    EXPECT_FALSE(model->CheckCanBeObtained(ItemId::Wood, {crate}));
}

TEST_F(ItemSourceTest, WithoutAToolNothingIsASource) {
    Breakable("Wood", {1, 0, 0}, ItemId::Wood);
    // The breakable is near, alive and of level 0, so the missing tool is the only thing against
    // it.
    auto model = Model(false);
    EXPECT_EQ(model->GetClosestResourceSource(all, ItemId::Wood, nullptr), nullptr);
    EXPECT_FALSE(model->CheckCanBeObtained(ItemId::Wood, {all[0]}));
}

TEST_F(ItemSourceTest, AFoundResourceIsFocusedWithItsNeighboursAfterTheEventAndOtherwiseAToastSays) {
    Breakable("Wood", {2, 0, 0}, ItemId::Wood);
    Breakable("MoreWood", {3, 0, 0}, ItemId::Wood);
    auto model = Model();
    std::vector<std::string> journal;
    model->FocusingOnResourceSourceStarted.Subscribe([&](ItemId item, Engine::Transform* source) {
        // Writes down how many objects the camera had been given when the event fired; the
        // expected "focused 0" proves that listeners are told before the camera moves.
        journal.push_back(Tundralis::ItemIdText(item) + " at " + source->GetGameObject()->GetName() + ", focused " +
                          std::to_string(camera.focused.size()));
    });
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Wood));
    EXPECT_EQ(journal, std::vector<std::string>{"Wood at Wood, focused 0"});
    EXPECT_EQ(camera.focused, std::vector<std::string>{"Wood"});
    EXPECT_EQ(blinked, std::vector<std::string>{"MoreWood"});
    EXPECT_TRUE(toasts.shown.empty());

    // The result is true although nothing was found: it says that the item has a search, not that
    // the search succeeded.
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Metal));
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Find this item at the location."});
    // Still the one entry from the wood search; the toast replaces a focus and does not come on
    // top of it.
    EXPECT_EQ(camera.focused.size(), 1u);
}

struct ToastCase {
    const char* name;
    int currentTask;  // of 0..9
    const char* toast;
};

void PrintTo(const ToastCase& c, std::ostream* out) { *out << c.name; }

class NoSourceToasts : public ItemSourceTest, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(NoSourceToasts, ReadProgressOnlyOnTheStorysLastTwoTasks) {
    // Set before the model is built, though the model would also see a later change through its
    // lambda.
    currentTask = GetParam().currentTask;
    auto model = Model();
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Metal));
    EXPECT_EQ(toasts.shown, std::vector<std::string>{GetParam().toast});
}

// With 9 as the last task, the later toast belongs to 8 and 9 only. Task 3 is too early, and -1,
// for no current task, must not be taken for the end of the story.
INSTANTIATE_TEST_SUITE_P(ItemSource, NoSourceToasts,
                         ::testing::Values(ToastCase{"EarlyTask", 3, "Find this item at the location."},
                                           ToastCase{"OneBeforeTheLast", 8, "Progress to unlock."},
                                           ToastCase{"TheLast", 9, "Progress to unlock."},
                                           ToastCase{"NoCurrentTask", -1, "Find this item at the location."}),
                         [](const ::testing::TestParamInfo<ToastCase>& info) { return std::string(info.param.name); });

TEST_F(ItemSourceTest, OnlyResourcesUniqueResourcesAndBlueprintsHaveASearch) {
    auto model = Model();
    // False means that no search is made for this kind of item, and then there is no toast either.
    EXPECT_FALSE(model->TryShowItemSource(ItemId::Coins));
    EXPECT_FALSE(model->TryShowItemSource(ItemId::Gems));  // not in the catalogue
    EXPECT_TRUE(toasts.shown.empty());
    // Outside a scavenge and without a military entrance a blueprint is not yet to be had.
    EXPECT_TRUE(model->TryShowItemSource(ItemId::PistolBlueprint));
    // The task number is still 3 here, so for a blueprint this toast does not depend on how far
    // the story has come.
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Progress to unlock."});
}

// Nails are made at the nail bench, bolts at the mechanic's bolt bench.
class MadeItemSourceTest : public ItemSourceTest {
protected:
    // Fills the recipes that Model passes on by address, so a model built by these tests can look
    // up which workshop makes an item. The crafting types are registered before any bench or
    // crafter is created.
    MadeItemSourceTest() {
        Tundralis::RegisterCraftingTypes(Engine::TypeRegistry::Global());
        // A recipe without requirements: the search needs only the link from the item to the
        // workshop.
        const auto recipe = [](const char* item, const char* workshop) {
            return nlohmann::json{{"_itemId", item}, {"_workshopId", workshop}, {"_duration", 5.0f},
                                  {"_requirements", {{"_items", nlohmann::json::array()}}}};
        };
        document = {{"_items", {recipe("Nail", "MechanicCraft_Nails"), recipe("Bolts", "MechanicCraft_Bolts")}}};
        Engine::FieldReader reader(&document, nullptr, "Craft");
        recipes.ReadFields(reader);
    }
    // The id is set while the object is inactive. With awake false the object is never activated,
    // as for a bench whose stall is shut.
    Tundralis::Workshop* Bench(const std::string& name, Tundralis::WorkshopId id, bool awake = true) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* bench = object->AddComponent<Tundralis::Workshop>();
        bench->SetId(id);
        object->SetActive(awake);
        return bench;
    }
    // Offers the given workshops, which may include benches that were never activated.
    Tundralis::MultiCrafter* Crafter(const std::string& name, const std::vector<Tundralis::Workshop*>& workshops) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* crafter = object->AddComponent<Tundralis::MultiCrafter>();
        crafter->Setup(Tundralis::CrafterId::MechanicCraft, Tundralis::CrafterType::Converter, workshops, false);
        object->SetActive(true);
        return crafter;
    }
    // Puts a water tank in the scene. The water cases differ by whether this was called.
    void Generator() {
        auto* object = Engine::GameObject::Create("WaterTank");
        object->SetActive(false);
        object->AddComponent<Tundralis::IdleLootGenerator>()->SetId(Tundralis::IdleLootGeneratorId::WaterTank);
        object->SetActive(true);
    }

    nlohmann::json document;
};

TEST_F(MadeItemSourceTest, AnItemNoBreakableDropsIsFoundAtItsWorkshopElseAtTheCrafterWhoseBenchMakesIt) {
    Bench("NailBench", Tundralis::WorkshopId::MechanicCraft_Nails);
    // The bolt bench never woke (its stall is shut): the crafter offering it stands for it.
    Crafter("Mechanic", {Bench("BoltBench", Tundralis::WorkshopId::MechanicCraft_Bolts, false)});
    auto model = Model();
    // The recipe leads from the item to a workshop id. NailBench carries the id for nails and is
    // focused itself; the bench for bolts is not awake, so the camera goes to Mechanic, which has
    // that bench in its list.
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Nail));
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Bolts));
    EXPECT_EQ(camera.focused, (std::vector<std::string>{"NailBench", "Mechanic"}));
    EXPECT_TRUE(toasts.shown.empty());
    // Nothing makes metal: the toast.
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Metal));
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Find this item at the location."});
}

TEST_F(MadeItemSourceTest, AUniqueResourceIsShownAtTheCollectableThatHoldsItUntilItIsTaken) {
    auto* object = Engine::GameObject::Create("ChipCrate");
    object->SetActive(false);
    auto* crate = object->AddComponent<Tundralis::Gameplay::CollectableObject>();
    crate->SetGuid("crate");
    // Holds a single Chip, the one unique resource in the catalogue.
    crate->SetDrop(Tundralis::Gameplay::ItemsDropConfig({{ItemId::Chip, 1}}));
    object->SetActive(true);
    auto model = Model();
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Chip));
    EXPECT_EQ(camera.focused, std::vector<std::string>{"ChipCrate"});
    // The same model is asked again after the crate was taken, so whether a collectable still
    // holds its item is judged at each search.
    crate->Collect();
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Chip));
    EXPECT_EQ(camera.focused.size(), 1u) << "a taken collectable is not shown again";
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Find this item at the location."});
}

// The names of a sequence's targets in order ("none" for an empty one).
std::vector<std::string> Targets(Tundralis::ResourceSourceSequence& sequence) {
    std::vector<std::string> names;
    // Next tells whether there was another step, and the target tells what that step found. A null
    // target is therefore recorded as "none" and does not end the loop.
    Tundralis::Gameplay::ICameraFocusable* target = nullptr;
    while (sequence.Next(target)) names.push_back(target != nullptr ? target->FocusableObject()->GetName() : "none");
    return names;
}

TEST_F(MadeItemSourceTest, AResourceTasksCameraTargetsAreTheNearestSourceThenWhereTheItemIsMade) {
    Bench("NailBench", Tundralis::WorkshopId::MechanicCraft_Nails);
    Breakable("FarNails", {9, 0, 0}, ItemId::Nail);
    Breakable("NearNails", {2, 0, 0}, ItemId::Nail);
    auto model = Model();
    auto nails = model->GetResourceSource(ItemId::Nail);
    ASSERT_NE(nails, nullptr);
    // Two steps: first the nearest breakable, at 2 units and not the one at 9, then the bench that
    // makes the item.
    EXPECT_EQ(Targets(*nails), (std::vector<std::string>{"NearNails", "NailBench"}));
    auto metal = model->GetResourceSource(ItemId::Metal);
    ASSERT_NE(metal, nullptr);
    // Both steps are still taken when they find nothing, so a caller has to expect null targets.
    EXPECT_EQ(Targets(*metal), (std::vector<std::string>{"none", "none"})) << "nothing drops or makes metal";
    // A currency has no sequence at all, which differs from a sequence whose targets are null. The
    // blueprint in the next line has none either, although TryShowItemSource does accept it.
    EXPECT_EQ(model->GetResourceSource(ItemId::Coins), nullptr);
    EXPECT_EQ(model->GetResourceSource(ItemId::PistolBlueprint), nullptr);
    EXPECT_TRUE(camera.focused.empty()) << "the targets are only named, never focused";
}

TEST_F(MadeItemSourceTest, TheTargetsAreWorkedOutWhenAskedFor) {
    Breakable("Nails", {2, 0, 0}, ItemId::Nail);
    auto model = Model();
    auto nails = model->GetResourceSource(ItemId::Nail);
    ASSERT_NE(nails, nullptr);
    // The sequence already exists at this point, so finding the bench proves that each target is
    // looked up when it is asked for.
    Bench("NailBench", Tundralis::WorkshopId::MechanicCraft_Nails);  // after the sequence was made
    EXPECT_EQ(Targets(*nails), (std::vector<std::string>{"Nails", "NailBench"}));
    Tundralis::Gameplay::ICameraFocusable* target = nullptr;
    EXPECT_FALSE(nails->Next(target)) << "it does not start over";
}

// One combination of the generators' ratio and a tank in the scene, with the focus or the toast it
// must lead to.
struct WaterCase {
    const char* name;
    double ratio;
    bool generator;
    const char* focused;  // empty: none
    const char* toast;    // empty: none
};

void PrintTo(const WaterCase& c, std::ostream* out) { *out << c.name; }

class WaterSources : public MadeItemSourceTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(WaterSources, GoToTheGeneratorsOrSayWaterIsNotToBeHadYet) {
    waterRatio = GetParam().ratio;
    if (GetParam().generator) Generator();
    auto model = Model();
    EXPECT_TRUE(model->TryShowItemSource(ItemId::Water));
    // An empty expectation becomes an empty list, since a list holding one empty string would not
    // equal a list with nothing in it.
    EXPECT_EQ(camera.focused, std::string(GetParam().focused).empty() ? std::vector<std::string>{}
                                                                      : std::vector<std::string>{GetParam().focused});
    EXPECT_EQ(toasts.shown, std::string(GetParam().toast).empty() ? std::vector<std::string>{}
                                                                  : std::vector<std::string>{GetParam().toast});
}

// A tank in the scene is focused at either ratio. Without one the ratio picks the toast: 1.0 goes
// on to the general search, which ends in the ordinary toast at task 3, while 0.4 says that water
// is still to be unlocked.
INSTANTIATE_TEST_SUITE_P(
    ItemSource, WaterSources,
    ::testing::Values(WaterCase{"FullGeneratorsAreShown", 1.0, true, "WaterTank", ""},
                      WaterCase{"FullGeneratorsThatAreNotHereLeaveTheGeneralSearch", 1.0, false, "",
                                "Find this item at the location."},
                      WaterCase{"OpenWaterIsShownAtTheGenerators", 0.4, true, "WaterTank", ""},
                      WaterCase{"WithoutGeneratorsWaterIsStillToUnlock", 0.4, false, "", "Progress to unlock."}),
    [](const ::testing::TestParamInfo<WaterCase>& info) { return std::string(info.param.name); });

// ---- expeditions and the huntress ----

class Focusable : public Engine::Component, public Tundralis::Gameplay::ICameraFocusable {};

class Huntress : public Engine::Component, public Tundralis::IHuntressNpc {
public:
    // Follows the whole hierarchy, so a huntress under an inactive parent does not count as
    // present.
    bool IsActiveInScene() const override { return GetGameObject()->IsActiveInHierarchy(); }
};

// Plays both expedition interfaces with one object. An entrance is offered for just the one item
// named as the segment's reward, and the vehicle's notices are written to a journal so that their
// order can be checked.
class FakeExpeditions : public Tundralis::Gameplay::Expeditions::IExpeditionActivity,
                        public Tundralis::Gameplay::Expeditions::IExpeditionItemSources {
public:
    bool IsExpeditionActive() const override { return active; }
    Tundralis::Gameplay::ICameraFocusable* FindSegmentRewardEntrance(ItemId item) const override {
        return item == segmentReward ? entrance : nullptr;
    }
    void ShowVehicleNotice(Engine::Component& vehicle, const std::string& title, const std::string& text) override {
        journal.push_back("notice on " + vehicle.GetGameObject()->GetName() + ": " + title + " / " + text);
    }
    void HideVehicleNotice(Engine::Component& vehicle) override {
        journal.push_back("notice off " + vehicle.GetGameObject()->GetName());
    }
    bool active = false;
    ItemId segmentReward = ItemId::Undefined;
    Tundralis::Gameplay::ICameraFocusable* entrance = nullptr;
    std::vector<std::string> journal;
};

// Her current event asks for one item at most; tests set it to Metal when she should be a source.
class FakeHuntressEvent : public Tundralis::IHuntressItemSource {
public:
    bool CanCurrentEventProvide(ItemId item) const override { return item == collects; }
    ItemId collects = ItemId::Undefined;
};

// Moves no camera: tests raise its events by hand to play the camera's arrival and departure.
class CameraEvents : public Tundralis::Gameplay::IGameplayCameraEvents {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    Engine::VirtualCamera* FollowVirtualCamera() const override { return nullptr; }
};

// The hub or an expedition scene: a vehicle, an expedition entrance and a
// huntress may stand there; nothing breakable drops metal.
class ExpeditionItemSourceTest : public ItemSourceTest {
protected:
    // Creates an object that is active from the start and returns its only added component.
    template <typename T>
    T* Place(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        return object->AddComponent<T>();
    }
    // She is entered in the registry under her interface, since she has no id to be found by, and
    // is switched off only after that.
    Huntress* PlaceHuntress(bool active = true) {
        auto* huntress = Place<Huntress>("Huntress");
        Tundralis::SceneObjectsRegistry::IncludeIdLessObject<Tundralis::IHuntressNpc>(huntress);
        huntress->GetGameObject()->SetActive(active);
        return huntress;
    }
    // The collaborators for the tests around expeditions. Recipes, the water ratio and the
    // blinking are left unset, so what these tests find comes from the expedition, the vehicle or
    // the huntress.
    ItemSourceModel::Collaborators Expedition() {
        ItemSourceModel::Collaborators c;
        c.items = &items;
        c.camera = &camera;
        c.mainTool = [this]() -> const Tundralis::Gameplay::IGatheringTool* { return &tool; };
        c.character = &character->GetTransform();
        c.toasts = &toasts;
        c.currentTaskNumber = [this] { return currentTask; };
        c.lastTaskNumber = 9;
        c.expeditions = &expeditions;
        c.expeditionSources = &expeditions;
        // Looked up at call time and null until a test places a vehicle.
        c.vehicle = [this]() -> Engine::Component* { return vehicle; };
        // Folds one call into text such as "Snowmobile +1.5": std::to_string gives "1.500000", cut
        // to three characters. A hidden overlay would add " hidden", so a match without it also
        // proves that the overlay stays.
        c.focusWithExtraTime = [this](const std::vector<Tundralis::Gameplay::ICameraFocusable*>& objects, float extra,
                                      bool hideOverlay) {
            for (auto* object : objects)
                held.push_back(object->FocusableObject()->GetName() + " +" + std::to_string(extra).substr(0, 3) +
                               (hideOverlay ? " hidden" : ""));
        };
        c.cameraEvents = &cameraEvents;
        return c;
    }

    FakeExpeditions expeditions;
    FakeHuntressEvent huntressEvent;
    CameraEvents cameraEvents;
    Engine::Component* vehicle = nullptr;
    std::vector<std::string> held;
};

TEST_F(ExpeditionItemSourceTest, OnAnExpeditionTheSearchEndsAtTheVehicleWhichShowsTheLeaveNoticeWhileTheCameraIsThere) {
    expeditions.active = true;
    vehicle = Place<Focusable>("Snowmobile");
    // Sources outside count for nothing on an expedition.
    PlaceHuntress();
    // The huntress and the expedition entrance could both provide metal here, so ending at the
    // vehicle shows that an active expedition overrides them.
    huntressEvent.collects = ItemId::Metal;
    expeditions.segmentReward = ItemId::Metal;
    expeditions.entrance = Place<Focusable>("ExpeditionGate");
    ItemSourceModel model(Expedition());
    model.RegisterHuntressScavengeModel(&huntressEvent);

    EXPECT_TRUE(model.TryShowItemSource(ItemId::Metal));
    EXPECT_EQ(held, std::vector<std::string>{"Snowmobile +1.5"});
    EXPECT_TRUE(camera.focused.empty());
    EXPECT_TRUE(toasts.shown.empty());
    EXPECT_TRUE(expeditions.journal.empty()) << "the notice waits for the camera";

    // Each event is raised twice; a handler that stayed subscribed would add a second entry to the
    // journal.
    cameraEvents.OnCameraFocusTargetReached.Raise(nullptr);
    cameraEvents.OnCameraFocusTargetReached.Raise(nullptr);
    cameraEvents.OnCameraUnFocus.Raise();
    cameraEvents.OnCameraUnFocus.Raise();
    EXPECT_EQ(expeditions.journal, (std::vector<std::string>{"notice on Snowmobile: Leave Area / Get more resources in Scavengers",
                                                             "notice off Snowmobile"}))
        << "each handler runs once";

    // Water and blueprints go the same way out.
    EXPECT_TRUE(model.TryShowItemSource(ItemId::Water));
    EXPECT_TRUE(model.TryShowItemSource(ItemId::BaseBlueprint));
    // The list is never cleared, so each of the three searches accounts for one entry.
    EXPECT_EQ(held, (std::vector<std::string>{"Snowmobile +1.5", "Snowmobile +1.5", "Snowmobile +1.5"}));
    EXPECT_TRUE(camera.focused.empty());
}

TEST_F(ExpeditionItemSourceTest, OnAnExpeditionWithoutAVehicleNothingIsShownNotEvenAToast) {
    expeditions.active = true;
    ItemSourceModel model(Expedition());
    EXPECT_TRUE(model.TryShowItemSource(ItemId::Metal));
    EXPECT_TRUE(held.empty());
    EXPECT_TRUE(toasts.shown.empty());
    // With no vehicle the search must not have left a handler waiting, or this arrival would put a
    // notice in the journal.
    cameraEvents.OnCameraFocusTargetReached.Raise(nullptr);
    EXPECT_TRUE(expeditions.journal.empty());
}

// The conditions for the two later sources, with the expected focus of a direct search and the
// expected target of a resource task, which can differ.
struct LaterSourceCase {
    const char* name;
    bool segmentRewardsMetal;
    bool huntressHere;
    bool huntressActive;
    bool huntressRegistered;
    bool eventCollectsMetal;
    const char* focused;     // empty: the toast
    const char* taskTarget;  // a resource task's general target
};

void PrintTo(const LaterSourceCase& c, std::ostream* out) { *out << c.name; }

class LaterSources : public ExpeditionItemSourceTest, public ::testing::WithParamInterface<LaterSourceCase> {};

TEST_P(LaterSources, AfterTheScavengesComeTheSegmentsRewardsThenTheHuntressElseTheToast) {
    const LaterSourceCase& c = GetParam();
    if (c.segmentRewardsMetal) expeditions.segmentReward = ItemId::Metal;
    // The entrance stands in the scene in every case, so what matters is whether the segment
    // rewards metal.
    expeditions.entrance = Place<Focusable>("ExpeditionGate");
    if (c.huntressHere) PlaceHuntress(c.huntressActive);
    if (c.eventCollectsMetal) huntressEvent.collects = ItemId::Metal;
    ItemSourceModel model(Expedition());
    // Without this call the model knows nothing of her event, even when she stands in the scene.
    if (c.huntressRegistered) model.RegisterHuntressScavengeModel(&huntressEvent);

    EXPECT_TRUE(model.TryShowItemSource(ItemId::Metal));
    const std::string focused = c.focused;
    EXPECT_EQ(camera.focused, focused.empty() ? std::vector<std::string>{} : std::vector<std::string>{focused});
    // Either a focus or the toast, never both.
    EXPECT_EQ(toasts.shown,
              focused.empty() ? std::vector<std::string>{"Find this item at the location."} : std::vector<std::string>{});
    // With these collaborators the sequence has a single step, where the crafting tests see two.
    auto targets = model.GetResourceSource(ItemId::Metal);
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(Targets(*targets), std::vector<std::string>{c.taskTarget})
        << "a task's general target takes the huntress too, never the expedition entrance";
}

// The first row meets every condition, and the entrance beats the huntress in the search while the
// task still points at her. The second leaves her as the only source. The rows after it each take
// away something she needs: the matching event, her being active, her registered model or her
// presence. In the last row the active flag has no effect, as she is never placed.
INSTANTIATE_TEST_SUITE_P(
    ItemSource, LaterSources,
    ::testing::Values(LaterSourceCase{"TheSegmentRewardsIt", true, true, true, true, true, "ExpeditionGate", "Huntress"},
                      LaterSourceCase{"HerCurrentEventCollectsIt", false, true, true, true, true, "Huntress", "Huntress"},
                      LaterSourceCase{"HerEventCollectsSomethingElse", false, true, true, true, false, "", "none"},
                      LaterSourceCase{"SheIsNotActiveHere", false, true, false, true, true, "", "none"},
                      LaterSourceCase{"HerModelNeverRegistered", false, true, true, false, true, "", "none"},
                      LaterSourceCase{"NoHuntressInTheScene", false, false, false, true, true, "", "none"}),
    [](const ::testing::TestParamInfo<LaterSourceCase>& info) { return std::string(info.param.name); });

TEST_F(ExpeditionItemSourceTest, TheBaseBlueprintIsShownAtTheHuntressWhateverHerEventAndOtherBlueprintsAreNot) {
    PlaceHuntress();
    // No event model is registered, which would rule her out for metal but does not for the base
    // blueprint.
    ItemSourceModel model(Expedition());
    EXPECT_TRUE(model.TryShowItemSource(ItemId::BaseBlueprint));
    EXPECT_EQ(camera.focused, std::vector<std::string>{"Huntress"});
    EXPECT_TRUE(model.TryShowItemSource(ItemId::PistolBlueprint));
    // The other blueprint adds no focus and ends in the toast instead, so being a blueprint is not
    // enough to be shown at her place.
    EXPECT_EQ(camera.focused.size(), 1u);
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Progress to unlock."});
}

}  // namespace ItemSourceModelTestsLocal
}  // namespace HudTests
