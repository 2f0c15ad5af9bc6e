/*
 * Drives the path blockages model and the navmesh updater through real scene objects. In the
 * blockage tests the input is a teleport into or out of a trigger box; the model hears of it
 * through the interaction model and weighs the blockage's task number against `latest`. The
 * updater tests gather each reported box in a vector through an event subscription, made before
 * the updater's object is activated.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/IGunRequiredBadge.h"
#include "player/IWorldSpaceUI.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/world/IPathBlockageGun.h"
#include "player/world/PathBlockagesModel.h"
#include "player/world/SimpleNavmeshUpdater.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/player/player_fixture.h"

namespace PlayerTests {
namespace PathBlockageTestsLocal {

using namespace Tundralis::Gameplay;

// Removal only deactivates the object, so the fixture's pointers stay usable and a test can read
// IsActiveSelf afterwards.
class Blockage : public Engine::Component, public IInteractable, public IPathBlockageGun {
public:
    bool IsInteractable() const override { return true; }
    int TaskNumberToDisable() const override { return taskNumber; }
    Tundralis::UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override { return &owner; }
    void Remove() override { GetGameObject()->SetActive(false); }
    int taskNumber = 0;
    // Mutable because the const getter above hands out a non-const pointer to it.
    mutable Tundralis::UI::IWorldSpaceUIOwner owner;
};

// The owner is ignored, as there is one blockage. The counters catch what the flag can't: a hide
// without an earlier show leaves `shown` false but raises `hides`.
class Badge : public Tundralis::UI::IGunRequiredBadge {
public:
    void ShowGunRequired(Tundralis::UI::IWorldSpaceUIOwner&) override {
        shown = true;
        ++shows;
    }
    bool HasGunRequired(Tundralis::UI::IWorldSpaceUIOwner&) const override { return shown; }
    void HideGunRequired(Tundralis::UI::IWorldSpaceUIOwner&) override {
        shown = false;
        ++hides;
    }
    bool shown = false;
    int shows = 0, hides = 0;
};

// A blockage at (0, 0, 5) whose task is number 3; the story stands at `latest`.
class PathBlockageFixture : public ::testing::Test, public PlayerFixture {
protected:
    // PlayerFixture is a base and so is built before the members, which is why `character` can be
    // used here. The trigger spans x from -1 to 1 and the character is set down at x = 20, so no
    // test begins inside it.
    PathBlockageFixture() : interaction(*character) {
        blockageObject = Engine::GameObject::Create("Blockage");
        blockageObject->GetTransform().SetPosition({0, 1, 5});
        auto* trigger = blockageObject->AddComponent<Engine::BoxCollider>();
        trigger->SetSize({2, 2, 2});
        trigger->SetIsTrigger(true);
        blockage = blockageObject->AddComponent<Blockage>();
        blockage->taskNumber = 3;
        PathBlockagesModel::Collaborators collaborators;
        collaborators.interaction = &interaction;
        collaborators.latestReachedTaskIndex = [this] { return latest; };
        collaborators.badge = &badge;
        model = std::make_unique<PathBlockagesModel>(std::move(collaborators));
        character->GetTransform()->SetPosition({20, 0, 0});
        character->Init(100.0f);
        avatar->SetActive(true);
        interaction.OnGameLoaded();
    }
    void Enter() { character->Teleport({0, 0, 5}); }
    void Leave() { character->Teleport({20, 0, 0}); }

    CharacterInteractionModel interaction;
    Badge badge;
    std::unique_ptr<PathBlockagesModel> model;
    Engine::GameObject* blockageObject = nullptr;
    Blockage* blockage = nullptr;
    int latest = 0;
};

TEST_F(PathBlockageFixture, BelowItsTaskTheBlockageShowsTheBadgeUntilLeft) {
    latest = 2;
    Enter();
    EXPECT_TRUE(badge.shown);
    EXPECT_TRUE(blockageObject->IsActiveSelf());
    Leave();
    EXPECT_FALSE(badge.shown);
    EXPECT_EQ(badge.hides, 1);
}

TEST_F(PathBlockageFixture, AtItsTaskTheBlockageGoesAndLeavingDoesNothing) {
    // Equality is enough: 3 reached against task 3 removes the blockage without a badge, so
    // leaving has nothing to hide.
    latest = 3;
    Enter();
    EXPECT_FALSE(blockageObject->IsActiveSelf());
    EXPECT_EQ(badge.shows, 0);
    Leave();
    EXPECT_EQ(badge.hides, 0);
}

TEST_F(PathBlockageFixture, TheStoryAdvancingAloneLeavesTheBlockageStanding) {
    latest = 1;
    Enter();
    // The character is already inside, and the numbers are compared on entering. It takes a Leave
    // and a second Enter for 5 against 3 to count.
    latest = 5;
    EXPECT_TRUE(blockageObject->IsActiveSelf());
    Leave();
    Enter();
    EXPECT_FALSE(blockageObject->IsActiveSelf()) << "the next touch removes it";
}

class NavmeshUpdaterFixture : public ::testing::Test {
protected:
    // The registry is static and outlives a test, so it is cleared on both sides to keep the
    // updater count below exact.
    NavmeshUpdaterFixture() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~NavmeshUpdaterFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // A second call in one test points `object` and `collider` at the newer barrier and replaces
    // the earlier subscription.
    SimpleNavmeshUpdater* Make(bool onDisable, bool withCollider = true) {
        object = Engine::GameObject::Create("Barrier");
        object->SetActive(false);
        if (withCollider) {
            auto* child = Engine::GameObject::Create("Logs", &object->GetTransform());
            collider = child->AddComponent<Engine::BoxCollider>();
            collider->SetSize({2, 1, 2});
        }
        auto* updater = object->AddComponent<SimpleNavmeshUpdater>();
        updater->GetColliders();
        updater->SetUpdateNavmeshOnDisable(onDisable);
        reports = Engine::Subscription(updater->OnUpdateNavmesh(),
                                       [this](const Engine::Bounds& b, Engine::Object*) { reported.push_back(b); });
        object->SetActive(true);
        return updater;
    }

    Tests::TestHost host;
    Engine::GameObject* object = nullptr;
    Engine::BoxCollider* collider = nullptr;
    std::vector<Engine::Bounds> reported;
    Engine::Subscription reports;
};

TEST_F(NavmeshUpdaterFixture, AMovedColliderIsReportedAsOneBoxAroundBothPlaces) {
    SimpleNavmeshUpdater* updater = Make(false);
    updater->UpdateNavmesh();
    collider->GetGameObject()->GetTransform().SetPosition({10, 0, 0});
    updater->UpdateNavmesh();
    ASSERT_EQ(reported.size(), 2u);
    // The box is 2 wide: it spans -1 to 1 at the origin and 9 to 11 after the move. The second
    // report joins both, so the ground it left is covered too.
    EXPECT_FLOAT_EQ(reported[1].GetMin().x, -1.0f);
    EXPECT_FLOAT_EQ(reported[1].GetMax().x, 11.0f);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllIdLess<INavmeshUpdater>().size(), 1u);
}

TEST_F(NavmeshUpdaterFixture, DisablingReportsOnceOnlyWhenAsked) {
    Make(true);
    object->SetActive(false);
    EXPECT_EQ(reported.size(), 1u);
    reported.clear();
    Make(false);
    object->SetActive(false);
    EXPECT_TRUE(reported.empty());
}

TEST_F(NavmeshUpdaterFixture, WithoutValidBoundsTheMissingAreaIsLoggedOnce) {
    auto* flatObject = Engine::GameObject::Create("Flat");
    flatObject->SetActive(false);
    auto* flat = flatObject->AddComponent<Engine::BoxCollider>();
    flat->SetSize({0, 1, 0});  // no width on the ground: no walkable area
    auto* updater = flatObject->AddComponent<SimpleNavmeshUpdater>();
    updater->SetColliders({flat});
    flatObject->SetActive(true);
    updater->UpdateNavmesh();
    updater->UpdateNavmesh();
    EXPECT_FALSE(updater->HasCachedBounds());
    // The whole text is matched, which pins the name, state and collider count as well.
    // Colliders=1 counts the flat box although it covers no ground.
    size_t logged = 0;
    for (const std::string& message : host.GetLog().Messages(Engine::LogLevel::Error))
        if (message == "[SimpleNavmeshUpdater] No valid navmesh bounds. Object=Flat, Scene=" +
                           flatObject->GetScene()->GetName() + ", Active=True, Colliders=1")
            ++logged;
    EXPECT_EQ(logged, 1u);
    EXPECT_TRUE(updater->RequiresNavmeshUpdateAfterGraphLoad()) << "a collider is set";
}

}  // namespace PathBlockageTestsLocal
}  // namespace PlayerTests
