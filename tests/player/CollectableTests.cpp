/*
 * Checks collectables that stand in a scene and ones that are spawned, together with the model
 * that loads and saves their collected flags. A test writes flags with SaveFlags, creates objects
 * with Make and then calls Load, in that order, because loading applies the saved flags to objects
 * that already exist. Objects are found by guid through the static SceneObjectsRegistry, which the
 * fixture empties before and after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/BraskLogCapture.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/core/GameObject.h"
#include "player/world/CollectableObject.h"
#include "player/world/CollectableObjectsModel.h"
#include "player/world/SpawnableCollectable.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/spine/saving_Fakes.h"

namespace PlayerTests {
namespace CollectableTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::ItemId;
using Tundralis::Scene;
using Tundralis::SceneObjectsRegistry;

// An episode is known here by its number alone, and that number is what ends up in the key.
constexpr Scene kEpisode = static_cast<Scene>(10);

class CollectableFixture : public SpineTests::SpineFixture {
protected:
    CollectableFixture() { SceneObjectsRegistry::Clear(); }
    ~CollectableFixture() override { SceneObjectsRegistry::Clear(); }

    // The object is inactive while its guid and drop are set, so it first becomes active with its
    // identity complete.
    CollectableObject* Make(const std::string& guid) {
        auto* object = Engine::GameObject::Create("Satchel_" + guid);
        object->SetActive(false);
        auto* collectable = object->AddComponent<CollectableObject>();
        collectable->SetGuid(guid);
        collectable->SetDrop(ItemsDropConfig({ItemDropConfig(ItemId::Satchel, 1)}));
        object->SetActive(true);
        return collectable;
    }
    // Prepares saving even for an empty list, which some tests rely on. A failed assertion in here
    // ends only this helper, not the calling test.
    void SaveFlags(const std::vector<std::pair<std::string, std::string>>& values) {
        ReadySaving();
        Brask::ModelDataUpdates saved(Brask::DataGroupKey::CollectableObjectsModel, Brask::Version(1, 0));
        for (const auto& [key, value] : values) {
            saved.Add(key, value);
            // Each key is registered under the group before the save, since keys that contain a
            // guid are made up at run time.
            Saving().RegisterCompositeDataKey(Brask::DataGroupKey::CollectableObjectsModel, key);
        }
        ASSERT_TRUE(Saving().Save(saved));
    }
    // Several tests drop the returned model at once; what they check was applied to the objects
    // during LoadSync.
    std::unique_ptr<CollectableObjectsModel> Load() {
        auto model = std::make_unique<CollectableObjectsModel>(kEpisode);
        model->LoadSync();
        return model;
    }

    Brask::BraskLogCapture log;
};

TEST_F(CollectableFixture, TheKeyNamesTheSceneNumberInAnEpisodeToo) {
    EXPECT_EQ(CollectableObjectsModelData::GetKey(kEpisode, "abc"), "Collectable_10_abc");
    EXPECT_EQ(CollectableObjectsModelData::GetKey(Scene::PrisonScene, "abc"), "Collectable_1_abc");
}

TEST_F(CollectableFixture, ACollectedOneIsHiddenOnLoadAndTheOthersShown) {
    // The second flag belongs to scene 1. The object with that guid is loaded in scene 10, where
    // its key is Collectable_10_elsewhere, so it stays uncollected.
    SaveFlags({{"Collectable_10_taken", "True"}, {"Collectable_1_elsewhere", "True"}});
    CollectableObject* taken = Make("taken");
    CollectableObject* fresh = Make("elsewhere");
    Load();
    EXPECT_TRUE(taken->IsCollected());
    EXPECT_FALSE(taken->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(fresh->IsCollected()) << "another scene's flag is not this one's";
    EXPECT_TRUE(fresh->GetGameObject()->IsActiveSelf());
}

TEST_F(CollectableFixture, AJunkFlagReadsAsNotCollected) {
    // The value is neither true nor false, so the flag falls back to not collected and the object
    // stays visible.
    SaveFlags({{"Collectable_10_junk", "maybe"}});
    CollectableObject* junk = Make("junk");
    Load();
    EXPECT_FALSE(junk->IsCollected());
    EXPECT_TRUE(junk->GetGameObject()->IsActiveSelf());
}

TEST_F(CollectableFixture, EverySaveWritesEveryCollectableTheCollectedOneTrue) {
    SaveFlags({});
    CollectableObject* satchel = Make("satchel");
    Make("other");
    auto model = Load();
    std::vector<CollectableObject*> collected;
    Engine::Subscription on(satchel->Collected, [&](CollectableObject* c) { collected.push_back(c); });
    // One call returns the drop, raises Collected and hides the object.
    const ItemsDropConfig drop = satchel->CollectOnTouch();
    ASSERT_EQ(drop.Items().size(), 1u);
    EXPECT_EQ(drop.Items()[0].GetItemId(), ItemId::Satchel);
    EXPECT_EQ(collected, std::vector<CollectableObject*>{satchel});
    EXPECT_FALSE(satchel->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(satchel->CanBeActivated());

    const Brask::ModelDataUpdates updates = model->SaveableData().GatherUpdates();
    // The default given is the opposite of the expected value, here and for the other collectable,
    // so a missing key cannot pass for a right answer.
    EXPECT_TRUE(updates.GetBool("Collectable_10_satchel", false));
    ASSERT_TRUE(updates.GetPairs().contains("Collectable_10_other"));
    EXPECT_FALSE(updates.GetBool("Collectable_10_other", true));
}

TEST_F(CollectableFixture, ASpawnableIsRegisteredUnderANewGuidEachSpawn) {
    auto* spawnable = Engine::GameObject::Create("Spawnable")->AddComponent<SpawnableCollectable>();
    EXPECT_FALSE(spawnable->IsInteractable());
    spawnable->SetDrop(ItemsDropConfig({ItemDropConfig(ItemId::Wood, 3)}));
    spawnable->SetPointId("point");
    spawnable->OnEntitySpawned();
    const std::string first = spawnable->Id();
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<SpawnableCollectable>(first, true), spawnable);
    EXPECT_TRUE(spawnable->IsInteractable());

    int collected = 0;
    // Releases the object while CollectOnTouch is still running. Release clears the drop, the
    // point and the registration, so the drop must be read before the event is raised.
    Engine::Subscription on(spawnable->Collected, [&](SpawnableCollectable* s) {
        ++collected;
        s->OnEntityReleased();  // the goal handler releases it at once
    });
    const ItemsDropConfig drop = spawnable->CollectOnTouch();
    EXPECT_EQ(collected, 1);
    ASSERT_EQ(drop.Items().size(), 1u) << "read before the handler cleared it";
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<SpawnableCollectable>(first, true), nullptr);
    EXPECT_TRUE(spawnable->ThisSpawnablePoint().empty());
    EXPECT_FALSE(spawnable->IsInteractable());

    // The same object is spawned again and must get another guid; the registry then finds it under
    // the new one.
    spawnable->OnEntitySpawned();
    EXPECT_NE(spawnable->Id(), first);
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<SpawnableCollectable>(spawnable->Id(), true), spawnable);
}

}  // namespace CollectableTestsLocal
}  // namespace PlayerTests
