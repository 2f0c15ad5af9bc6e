/*
 * Checks how a touched collectable's drop is credited. Real gathering, drop and interaction models
 * are wired to fakes that record their calls; a test raises InteractionStarted with a pickup, the
 * gathering model takes its drop through CollectOnTouch, and each entry goes to the inventory, the
 * equipment creator or the shovel pickup, with a flight where the item flies. The tests then
 * compare the recorded lists, where an empty list means that the collaborator must not have been
 * called.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/IFlyingResources.h"
#include "crafting/IShovelPickup.h"
#include "items/IEquipmentCreator.h"
#include "items/IInventory.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/ITouchCollectable.h"
#include "tests/player/player_fixture.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/CreditsInventory.h"

namespace PlayerTests {
namespace CollectingOnTouchTestsLocal {

using namespace Tundralis::Gameplay;
using Tests::Credit;
using Tundralis::ItemId;

class RecordingEquipment : public Tundralis::IEquipmentCreator {
public:
    Tundralis::IItem* CreateNewEquipment(const std::string& source, ItemId id, bool autoEquip) override {
        // Reuses Credit for the comparison: the count field holds 1 when the piece is to be
        // equipped at once and 0 when it is not.
        created.push_back({id, autoEquip ? 1 : 0, source});
        // No item is handed back, so collecting has to work without one.
        return nullptr;
    }
    std::vector<Credit> created;
};

class ShovelTake : public Tundralis::IShovelPickup {
public:
    bool PickupShovel(ItemId id) override {
        // The offer is recorded before the answer, so a refused shovel shows up in the list as
        // well.
        offered.push_back(id);
        return takes;
    }
    bool takes = true;
    std::vector<ItemId> offered;
};

class RecordingFlights : public Tundralis::IFlyingResources {
public:
    int GetPendingResources(ItemId) const override { return 0; }
    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return changed; }
    // A flight has no source, so that field stays empty and the expected credits leave it empty
    // too.
    void ScheduleFlight(ItemId id, int count) override { scheduled.push_back({id, count, ""}); }
    void ForceFinishFlight() override {}
    std::vector<Credit> scheduled;
    Engine::Event<ItemId, int> changed;
};

class RecordingEffects : public IVisualEffects {
public:
    void Play(const VisualEffectInfo& info) override { played.push_back(info); }
    void Play(const DestructibleVfxInfo&) override {}
    std::vector<VisualEffectInfo> played;
};

// A collectable lying on a trigger, counting how often it is taken.
class Pickup : public Interactable, public ITouchCollectable {
public:
    ItemsDropConfig CollectOnTouch() override {
        ++taken;
        return drop;
    }
    // A fixed point, while the tests leave the object itself where it was created. An effect shown
    // at this point must have taken its position from this call.
    glm::vec3 CollectPosition() const override { return {1, 0, 2}; }
    ItemsDropConfig drop;
    int taken = 0;
};

// Wood flies to the inventory, the key does not, the hat is equipment and the second shovel a shovel.
constexpr const char* Catalogue = R"({
    "_resources": [{"_id": "Wood"}, {"_id": "Shovel1", "_category": "Shovel"}],
    "_keys": [{"_id": "KeySilver", "_category": "Key", "_fliesToInventory": false}],
    "_outfits": [{"_id": "GamblerHat", "_category": "Equipment"}]
})";

class CollectingFixture : public PlayerFixture, public ::testing::Test {
protected:
    CollectingFixture() {
        // The item types have to be known before the settings asset that uses them is written and
        // loaded.
        Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
        SettingsTests::WriteSettingsContent(host, {{"Items", "Tundralis.ItemsSettings", Catalogue}});
        itemsHandle = catalogue.LoadAsset<Tundralis::ItemsSettings>("Items");
        ItemsDropModel::Collaborators dropCollaborators;
        // The same inventory serves the drop model here and the gathering model below, so its list
        // holds what either of them adds.
        dropCollaborators.inventory = &inventory;
        dropCollaborators.flyingResources = &flights;
        drops = std::make_unique<ItemsDropModel>(dropCollaborators);
        interaction = std::make_unique<CharacterInteractionModel>(*character);
        CharacterGatheringModel::Collaborators collaborators;
        collaborators.character = character;
        collaborators.drops = drops.get();
        collaborators.interaction = interaction.get();
        collaborators.collectedItems = &inventory;
        collaborators.items = itemsHandle.ResultAs<Tundralis::ItemsSettings>();
        collaborators.equipment = &equipment;
        collaborators.shovelPickup = &shovels;
        collaborators.feedback.visualEffects = &effects;
        // Built last, once the collaborators it is given pointers to all exist.
        model = std::make_unique<CharacterGatheringModel>(collaborators);
    }

    Pickup* Lying(std::vector<ItemDropConfig> items) {
        auto* pickup = Engine::GameObject::Create("Pickup")->AddComponent<Pickup>();
        pickup->drop = ItemsDropConfig(std::move(items));
        return pickup;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // gathering model goes before the models, recorders and settings it points to.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle itemsHandle;
    Tests::CreditsInventory inventory;
    RecordingEquipment equipment;
    ShovelTake shovels;
    RecordingFlights flights;
    RecordingEffects effects;
    std::unique_ptr<ItemsDropModel> drops;
    std::unique_ptr<CharacterInteractionModel> interaction;
    std::unique_ptr<CharacterGatheringModel> model;
};

// One item with the answer of the crafting and the calls expected from it. The four lists are
// compared whole, so an extra call fails a case just as a missing one does.
struct CreditCase {
    std::string name;
    ItemId item;
    bool crafterTakesShovel;
    std::vector<Credit> added;
    std::vector<Credit> created;
    std::vector<ItemId> shovelsOffered;
    std::vector<Credit> flights;
};

class CreditByKind : public CollectingFixture, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditByKind, EachEntryIsCreditedAsItsKindSays) {
    const CreditCase& c = GetParam();
    shovels.takes = c.crafterTakesShovel;
    // The entry asks for five, yet the cases expect a count of one throughout: a touch credits one
    // piece per entry, whatever count the drop names.
    Pickup* pickup = Lying({{c.item, 5}});
    interaction->InteractionStarted.Raise(*pickup);
    EXPECT_EQ(pickup->taken, 1);
    EXPECT_EQ(inventory.added, c.added);
    EXPECT_EQ(equipment.created, c.created);
    EXPECT_EQ(shovels.offered, c.shovelsOffered);
    EXPECT_EQ(flights.scheduled, c.flights);
}

// The kinds differ in where the credit goes. Equipment is created and never added to the
// inventory, though it still flies. A shovel is offered to the crafting first and is added like
// any other item only when refused, and it flies either way.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CreditByKind,
    ::testing::Values(
        CreditCase{"ResourceAddsOneAndFliesOne", ItemId::Wood, true, {{ItemId::Wood, 1, "PickUpFromGround"}}, {}, {},
                   {{ItemId::Wood, 1, ""}}},
        CreditCase{"ItemThatDoesNotFlyIsOnlyAdded", ItemId::KeySilver, true,
                   {{ItemId::KeySilver, 1, "PickUpFromGround"}}, {}, {}, {}},
        CreditCase{"EquipmentBecomesOneEquippedPiece", ItemId::GamblerHat, true, {},
                   {{ItemId::GamblerHat, 1, "TriggerEnteredWithCollectableObject"}}, {}, {{ItemId::GamblerHat, 1, ""}}},
        CreditCase{"ShovelTakenByTheCrafting", ItemId::Shovel1, true, {}, {}, {ItemId::Shovel1},
                   {{ItemId::Shovel1, 1, ""}}},
        CreditCase{"ShovelRefusedIsAddedAsAnyItem", ItemId::Shovel1, false, {{ItemId::Shovel1, 1, "PickUpFromGround"}},
                   {}, {ItemId::Shovel1}, {{ItemId::Shovel1, 1, ""}}}),
    [](const ::testing::TestParamInfo<CreditCase>& info) { return info.param.name; });

TEST_F(CollectingFixture, EveryEntryOfADropIsCreditedInOrder) {
    // Counts of 5, 2 and 1 become three credits of one. Wood appears twice because equal items are
    // neither merged nor reordered.
    Pickup* pickup = Lying({{ItemId::Wood, 5}, {ItemId::KeySilver, 2}, {ItemId::Wood, 1}});
    interaction->InteractionStarted.Raise(*pickup);
    EXPECT_EQ(inventory.added, (std::vector<Credit>{{ItemId::Wood, 1, "PickUpFromGround"},
                                                    {ItemId::KeySilver, 1, "PickUpFromGround"},
                                                    {ItemId::Wood, 1, "PickUpFromGround"}}));
}

TEST_F(CollectingFixture, InteractablesThatAreNoCollectablesAreLeftAlone) {
    // A plain Interactable does not implement ITouchCollectable, so the event reaches the model
    // but there is nothing to take.
    auto* other = Engine::GameObject::Create("Door")->AddComponent<Interactable>();
    interaction->InteractionStarted.Raise(*other);
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_TRUE(flights.scheduled.empty());
}

TEST_F(CollectingFixture, EveryTouchShowsThePickedEffectWhereTheCollectableLies) {
    interaction->InteractionStarted.Raise(*Lying({{ItemId::Wood, 1}}));
    // An empty drop still plays the effect, because it belongs to the touch and not to what was
    // gained.
    interaction->InteractionStarted.Raise(*Lying({}));
    ASSERT_EQ(effects.played.size(), 2u);
    for (const VisualEffectInfo& info : effects.played) {
        EXPECT_EQ(info.Type, VisualEffectType::ItemPicked);
        EXPECT_EQ(info.Position, glm::vec3(1, 0, 2));
    }
    // The two pickups give different owner codes although they lie at the same point, so their
    // effects can be told apart.
    EXPECT_NE(effects.played[0].OwnerIdHashCode, effects.played[1].OwnerIdHashCode) << "each collectable owns its own";
}

TEST_F(CollectingFixture, NoDropCreditsNothing) {
    // Passes no drop at all, which must be accepted as quietly as the empty one that follows.
    model->Collect(1, nullptr, {0, 0, 0});
    Pickup* empty = Lying({});
    interaction->InteractionStarted.Raise(*empty);
    // The pickup is still taken once; that it holds nothing is known only after asking it.
    EXPECT_EQ(empty->taken, 1);
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_TRUE(equipment.created.empty());
}

TEST_F(CollectingFixture, ADisposedGatheringNoLongerCollects) {
    Pickup* pickup = Lying({{ItemId::Wood, 1}});
    // The interaction model lives on and raises its event afterwards, so the gathering model must
    // have given up its subscription when it was destroyed.
    model.reset();
    interaction->InteractionStarted.Raise(*pickup);
    EXPECT_EQ(pickup->taken, 0);
    EXPECT_TRUE(inventory.added.empty());
}

}  // namespace CollectingOnTouchTestsLocal
}  // namespace PlayerTests
