/*
 * Checks which blueprint lists a category drop builds from the equipment a player owns. Each
 * configured category and count becomes one list at the same index, filled with random picks from
 * the owned kinds that have a blueprint. Tests configure the component, call BuildConfigs and
 * compare the resulting item ids. The last test goes through a destructible object instead and
 * reads the categories it reports for its drop.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "player/destructibles/DestructibleCategoryDrop.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace DestructibleCategoryDropTestsLocal {

using Tundralis::EquipmentType;
using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::Gameplay::DestructibleCategoryDrop;

// Flattens a list to its ids and checks on the way that each entry has amount 1. An item drawn
// twice therefore shows up as two entries, not as one entry of amount 2.
std::vector<ItemId> Ids(const Tundralis::Gameplay::ItemsDropConfig& list) {
    std::vector<ItemId> ids;
    for (const auto& item : list.Items()) {
        EXPECT_EQ(item.Amount(), 1);
        ids.push_back(item.GetItemId());
    }
    return ids;
}

class CategoryDropTest : public ::testing::Test {
protected:
    CategoryDropTest() {
        drop = Engine::GameObject::Create("Crate")->AddComponent<DestructibleCategoryDrop>();
        // Gives two lists, the first with 2 items and the second with 1.
        drop->SetCategories({{ItemCategory::Blueprint, 2}, {ItemCategory::Blueprint, 1}});
    }
    Tests::TestHost host;
    DestructibleCategoryDrop* drop = nullptr;
};

TEST_F(CategoryDropTest, EveryOwnedKindComesOnceBeforeAnyRepeats) {
    // The picks are random, so several fixed seeds are tried; a rule that held by luck for one
    // seed is likely to break for another, and a failure can be repeated.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Engine::Random::InitState(seed);
        // A new crate is needed for each seed because lists that have been built are not built
        // again.
        auto* crate = Engine::GameObject::Create("Crate")->AddComponent<DestructibleCategoryDrop>();
        crate->SetCategories({{ItemCategory::Blueprint, 2}, {ItemCategory::Blueprint, 1}});
        // Declared before the subscription that captures it by reference, so it outlives the
        // callback.
        int setups = 0;
        Engine::Subscription counted(crate->OnConfigSetup, [&] { ++setups; });
        crate->BuildConfigs({EquipmentType::Pistol, EquipmentType::Outfit, EquipmentType::Rifle, EquipmentType::Pistol});
        ASSERT_EQ(crate->Config().size(), 2u);
        const std::vector<ItemId> first = Ids(crate->Config()[0]);
        // The pistol is owned twice and the outfit has no blueprint, which leaves two kinds for
        // two places. Both must appear, in either order, so the ids are compared as a set.
        EXPECT_EQ(std::set<ItemId>(first.begin(), first.end()),
                  (std::set<ItemId>{ItemId::PistolBlueprint, ItemId::RifleBlueprint}))
            << "seed " << seed;
        const std::vector<ItemId> second = Ids(crate->Config()[1]);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_TRUE(second[0] == ItemId::PistolBlueprint || second[0] == ItemId::RifleBlueprint);
        // The event is raised once per build, not once per list.
        EXPECT_EQ(setups, 1);
    }
}

TEST_F(CategoryDropTest, WithoutAnOwnedWeaponTheListsWaitAndOnceBuiltNeverChange) {
    // Neither kind is a weapon, so nothing is built, and the component stays open to a later call.
    drop->BuildConfigs({EquipmentType::Outfit, EquipmentType::ToolSkin});
    EXPECT_TRUE(drop->Config().empty());
    drop->BuildConfigs({EquipmentType::Sniper});
    ASSERT_EQ(drop->Config().size(), 2u);
    // With a single owned kind the count of 2 is still met, by repeating it.
    EXPECT_EQ(Ids(drop->Config()[0]), (std::vector<ItemId>{ItemId::SniperBlueprint, ItemId::SniperBlueprint}));
    // The lists already exist, so the shotgun is ignored and the second list still holds the
    // sniper blueprint.
    drop->BuildConfigs({EquipmentType::Shotgun});
    EXPECT_EQ(Ids(drop->Config()[1]), std::vector<ItemId>{ItemId::SniperBlueprint});
}

TEST_F(CategoryDropTest, OnlyListedKindsDropAndOnlyWeaponsHaveBlueprints) {
    // The owned pistol is not among the listed kinds, so no candidate is left and no list is made.
    drop->SetBlueprintsRelatedEquipment({EquipmentType::Shotgun});
    drop->BuildConfigs({EquipmentType::Pistol});
    EXPECT_TRUE(drop->Config().empty());
    EXPECT_EQ(DestructibleCategoryDrop::GetBlueprint(EquipmentType::Shotgun), ItemId::ShotgunBlueprint);
    // The lookup is static and does not depend on the kinds listed above: the rifle is not listed
    // and still has its blueprint.
    EXPECT_EQ(DestructibleCategoryDrop::GetBlueprint(EquipmentType::Rifle), ItemId::RifleBlueprint);
    EXPECT_THROW(DestructibleCategoryDrop::GetBlueprint(EquipmentType::Outfit), std::invalid_argument);
    EXPECT_TRUE(drop->ContainsCategory(ItemCategory::Blueprint));
    EXPECT_FALSE(drop->ContainsCategory(ItemCategory::Resource));
}

TEST_F(CategoryDropTest, TheDestructibleListsTheDistinctCategoriesOfItsCategoryDrop) {
    // The registry is static and shared between tests, so it is emptied before and after the
    // objects register.
    Tundralis::SceneObjectsRegistry::Clear();
    auto* crateObject = Engine::GameObject::Create("Chest");
    // Kept inactive until the drop and the guid are in place, so that activation finds a complete
    // object.
    crateObject->SetActive(false);
    crateObject->AddComponent<DestructibleCategoryDrop>()->SetCategories(
        {{ItemCategory::Blueprint, 1}, {ItemCategory::Resource, 2}, {ItemCategory::Blueprint, 3}});
    auto* chest = crateObject->AddComponent<Tundralis::Gameplay::DestructibleObject>();
    chest->SetGuid("chest");
    crateObject->SetActive(true);
    EXPECT_TRUE(chest->HasCategoryDrop());
    // Blueprint is configured twice but reported once, in the order of first appearance.
    EXPECT_EQ(chest->ItemCategories(), (std::vector<ItemCategory>{ItemCategory::Blueprint, ItemCategory::Resource}));

    auto* treeObject = Engine::GameObject::Create("Tree");
    treeObject->SetActive(false);
    // A plain drop has no categories, so the object reports none even though it does have a drop
    // component.
    treeObject->AddComponent<Tundralis::Gameplay::DestructibleDrop>();
    auto* tree = treeObject->AddComponent<Tundralis::Gameplay::DestructibleObject>();
    tree->SetGuid("tree");
    treeObject->SetActive(true);
    EXPECT_FALSE(tree->HasCategoryDrop());
    EXPECT_TRUE(tree->ItemCategories().empty());
    Tundralis::SceneObjectsRegistry::Clear();
}

}  // namespace DestructibleCategoryDropTestsLocal
}  // namespace PlayerTests
