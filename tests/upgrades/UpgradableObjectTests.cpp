/*
 * Checks how an upgradable scene object turns a level into a visible state, and how other
 * components push it to its last level. SetLevel is the centre: it switches the visuals, reports a
 * navmesh area, raises events and can open objects that depend on this one. The fixtures assemble
 * real game objects and read the result back from active flags, events and the host's log. Objects
 * are found by id through a process-wide registry, which is emptied around each test. The later
 * tests add an unlocker and a blocker tied to a destructible, both of which end in the same level
 * change.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "composition/taskobjects/ObjectTaskLocker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"
#include "upgrades/IUpgradableObjectLevelChangedComponent.h"
#include "upgrades/UpgradableBlocker.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/UpgradableUnlocker.h"

namespace UpgradesTests {
namespace UpgradableObjectTestsLocal {

using Tundralis::UpgradableBlocker;
using Tundralis::UpgradableObject;
using Tundralis::UpgradableObjectId;
using Tundralis::UpgradableObjectLevel;
using Tundralis::UpgradableObjectState;
using Tundralis::UpgradableUnlocker;

// The default id in Make. The registry test looks it up as plain 100, and the missing-bounds test
// expects "Id=100, " in the log, so the three have to change together.
constexpr auto Window = static_cast<UpgradableObjectId>(100);

// How the visuals of a test object carry colliders.
enum class Colliders { None, TriggersOnly, Solid, SolidOnInactiveChild };

// Stands for a component that wants to hear of level changes. It is reached through the game
// object that carries it, and its counter shows whether the call came exactly once.
class CountingListener : public Engine::Component, public Tundralis::IUpgradableObjectLevelChangedComponent {
public:
    void UpgradableObjectLevelChanged() override { ++calls; }
    int calls = 0;
};

class UpgradableFixture : public ::testing::Test {
protected:
    // The registry outlives a single test and most objects here share one id, so it is emptied
    // before and after. The destructor's body runs before the host member is destroyed.
    UpgradableFixture() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~UpgradableFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // An object under a "Base" parent with `levels` visuals, the first shown; visual i's solid
    // box sits at x = 10 * i, so a box holding several visuals is wide.
    UpgradableObject* Make(int levels, Colliders colliders = Colliders::None, std::vector<UpgradableObject*> dependencies = {},
                           UpgradableObjectId id = Window) {
        // The parent matters to the navmesh test, which expects it to be named as the owner of the
        // reported area.
        auto* parent = Engine::GameObject::Create("Base");
        auto* object = Engine::GameObject::Create("Window" + std::to_string(made++), &parent->GetTransform());
        // Kept off until the id, visuals and dependencies are set, so the UpgradableObject never
        // becomes active half configured.
        object->SetActive(false);
        std::vector<UpgradableObjectLevel*> visuals;
        for (int i = 0; i < levels; ++i) {
            auto* visual = Engine::GameObject::Create("Level" + std::to_string(i), &object->GetTransform());
            visual->GetTransform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
            // The authored look: the first visual.
            visual->SetActive(i == 0);
            if (colliders != Colliders::None) {
                Engine::GameObject* holder = visual;
                // Here the visual itself can be shown while its collider sits on a child that
                // stays off, so a solid collider exists but is never active.
                if (colliders == Colliders::SolidOnInactiveChild) {
                    holder = Engine::GameObject::Create("Hidden", &visual->GetTransform());
                    holder->SetActive(false);
                }
                auto* box = holder->AddComponent<Engine::BoxCollider>();
                // With a width of 2 centred on x = 10 * i, visual i covers 10 * i - 1 to 10 * i +
                // 1: visual 0 spans -1 to 1, visual 1 spans 9 to 11 and visual 2 spans 19 to 21.
                box->SetSize({2, 2, 2});
                box->SetIsTrigger(colliders == Colliders::TriggersOnly);
            }
            // The position in this list is the level the visual stands for.
            visuals.push_back(visual->AddComponent<UpgradableObjectLevel>());
        }
        auto* upgradable = object->AddComponent<UpgradableObject>();
        upgradable->SetId(id);
        upgradable->SetLevels(visuals);
        upgradable->SetDependencies(std::move(dependencies));
        object->SetActive(true);
        return upgradable;
    }

    // Reads the visuals as children 0 to levels - 1, the order in which Make creates them, so
    // `levels` must not exceed the number made. It reads each visual's own flag, which does not
    // depend on whether its parents are active.
    static std::vector<bool> Shown(const UpgradableObject& object, int levels) {
        std::vector<bool> shown;
        for (int i = 0; i < levels; ++i)
            shown.push_back(object.GetGameObject()->GetTransform().GetChild(i)->GetGameObject()->IsActiveSelf());
        return shown;
    }

    Tests::TestHost host;
    int made = 0;
};

TEST_F(UpgradableFixture, RegistersUnderItsIdUntilDestroyed) {
    UpgradableObject* window = Make(2);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::Get<Tundralis::IUpgradableObject>(100, true), window);
    Engine::Destroy(window->GetGameObject());
    // Steps a frame so that the destruction can take effect before the registry is read again.
    host.StepFrames(1);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::Get<Tundralis::IUpgradableObject>(100, true), nullptr);
}

TEST_F(UpgradableFixture, TheLastLevelShowsOnlyItsVisualAndEndsInteraction) {
    UpgradableObject* window = Make(4);
    std::vector<int> upgraded;
    Engine::Subscription s(window->Upgraded, [&](int level) { upgraded.push_back(level); });

    // Levels count from 0, so four visuals give a highest level of 3. Reaching it ends
    // interaction, as no upgrade remains.
    window->SetLevel(3, false);

    EXPECT_EQ(Shown(*window, 4), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(window->MaxLevel(), 3);
    EXPECT_FALSE(window->IsInteractable());
    EXPECT_EQ(upgraded, std::vector<int>{3});
    EXPECT_EQ(window->GetCurrentLevel(), window->GetGameObject()->GetTransform().GetChild(3)->GetGameObject()->GetComponent<UpgradableObjectLevel>());
}

TEST_F(UpgradableFixture, ALevelPastTheVisualsShowsNoneAndTheLastForCurrent) {
    UpgradableObject* window = Make(3);
    // Level 5 matches none of the visuals 0 to 2, so all of them are switched off, while the
    // lookup of the current level stops at the last one.
    window->SetLevel(5, true);
    EXPECT_EQ(Shown(*window, 3), (std::vector<bool>{false, false, false}));
    // The camera still finds something to frame: the last visual.
    EXPECT_EQ(window->GetCurrentLevel(), window->GetGameObject()->GetTransform().GetChild(2)->GetGameObject()->GetComponent<UpgradableObjectLevel>());
}

TEST_F(UpgradableFixture, ADependentObjectOpensOnlyWhenEveryDependencyIsPastLevelZeroAndTheTaskAllows) {
    UpgradableObject* door = Make(3, Colliders::None, {}, static_cast<UpgradableObjectId>(1));
    UpgradableObject* gate = Make(3, Colliders::None, {}, static_cast<UpgradableObjectId>(2));
    UpgradableObject* bridge = Make(3, Colliders::None, {door, gate}, static_cast<UpgradableObjectId>(3));
    auto* shown = Engine::GameObject::Create("Shown");
    auto* hidden = Engine::GameObject::Create("Hidden");
    bridge->SetInteractableStates(shown, hidden);
    // The task lock is opened first, so the closed state that follows can come only from door and
    // gate, both still at level 0.
    bridge->SetInteractability(true);
    EXPECT_FALSE(bridge->IsInteractable());
    EXPECT_FALSE(shown->IsActiveSelf());
    EXPECT_TRUE(hidden->IsActiveSelf());

    door->SetLevel(1, false);
    EXPECT_FALSE(bridge->IsInteractable()) << "the gate is still at level 0";
    gate->SetLevel(1, false);
    EXPECT_TRUE(bridge->IsInteractable());
    EXPECT_TRUE(shown->IsActiveSelf());
    EXPECT_FALSE(hidden->IsActiveSelf());

    bridge->SetInteractability(false);
    EXPECT_FALSE(bridge->IsInteractable()) << "the task lock closes it whatever the dependencies";
    EXPECT_FALSE(shown->IsActiveSelf());

    // The story's task objects reach the lock through the object's locker.
    auto* lockerObject = Engine::GameObject::Create("Lock");
    auto* locker = lockerObject->AddComponent<Tundralis::ObjectTaskLocker>();
    Tundralis::IObjectLockableByTask* lockable = bridge;
    // There is no locker until an object is assigned; the component is then found on that object.
    EXPECT_EQ(lockable->Locker(), nullptr);
    bridge->SetLockerObject(lockerObject);
    EXPECT_EQ(lockable->Locker(), locker);
    // Reopening the lock is enough, because door and gate are still at level 1.
    lockable->SetInteractability(true);
    EXPECT_TRUE(bridge->IsInteractable());
}

TEST_F(UpgradableFixture, TheNavmeshBoxOnlyGrowsAndNamesTheParent) {
    UpgradableObject* window = Make(3, Colliders::Solid);
    // The first set happens before the subscription, so the two boxes recorded below belong to
    // levels 1 and 2 alone.
    window->SetLevel(0, true);
    std::vector<Engine::Bounds> boxes;
    std::vector<Engine::Object*> owners;
    Engine::Subscription s(window->OnUpdateNavmesh(), [&](const Engine::Bounds& box, Engine::Object* owner) {
        boxes.push_back(box);
        owners.push_back(owner);
    });

    window->SetLevel(1, false);
    window->SetLevel(2, false);

    ASSERT_EQ(boxes.size(), 2u);
    // The first area joins level 0 (-1 to 1) with level 1 (9 to 11), giving -1 to 11. Adding level
    // 2 (19 to 21) stretches it to 21.
    EXPECT_FLOAT_EQ(boxes[0].GetMin().x, -1.0f);
    EXPECT_FLOAT_EQ(boxes[0].GetMax().x, 11.0f);
    // Level 0 left view two sets ago; its box stays in the area.
    EXPECT_FLOAT_EQ(boxes[1].GetMin().x, -1.0f);
    EXPECT_FLOAT_EQ(boxes[1].GetMax().x, 21.0f);
    EXPECT_EQ(owners[1], window->GetGameObject()->GetParent());
    EXPECT_TRUE(window->RequiresNavmeshUpdateAfterGraphLoad());
}

// One way for visuals to lack usable bounds, with the number of errors it should log.
struct MissingBoundsCase {
    const char* name;
    Colliders colliders;
    size_t errors;
};

class MissingBoundsTest : public UpgradableFixture, public ::testing::WithParamInterface<MissingBoundsCase> {};

TEST_P(MissingBoundsTest, LogsOnceOnlyWhenSolidCollidersAreNeverSeen) {
    UpgradableObject* window = Make(3, GetParam().colliders);
    int updates = 0;
    Engine::Subscription s(window->OnUpdateNavmesh(), [&](const Engine::Bounds&, Engine::Object*) { ++updates; });
    // Three sets and one direct update give four chances to log, yet the case with inactive solid
    // colliders expects a single error.
    for (int i = 0; i < 3; ++i) window->SetLevel(2, false);
    window->UpdateNavmesh();

    EXPECT_EQ(updates, 0);
    const auto errors = host.GetLog().Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), GetParam().errors);
    if (!errors.empty()) {
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the fixed text.
        EXPECT_EQ(errors[0].rfind(UpgradableObject::MissingBoundsMessage, 0), 0u);
        EXPECT_NE(errors[0].find("Id=100, "), std::string::npos);
        EXPECT_NE(errors[0].find("Level=2, MaxLevel=2, Active=True"), std::string::npos);
    }
}

// Visuals without colliders, or with triggers only, have nothing solid to report and stay silent.
// Only solid colliders that exist but are never active count as an error.
INSTANTIATE_TEST_SUITE_P(Visuals, MissingBoundsTest,
                         ::testing::Values(MissingBoundsCase{"NoColliders", Colliders::None, 0},
                                           MissingBoundsCase{"TriggersOnly", Colliders::TriggersOnly, 0},
                                           MissingBoundsCase{"SolidOnInactiveChildren", Colliders::SolidOnInactiveChild, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradableFixture, InitializationShowsTheLevelQuietlyAndLaterSetsPlayTheEffects) {
    UpgradableObject* window = Make(2);
    auto* level0 = window->GetGameObject()->GetTransform().GetChild(0)->GetGameObject()->GetComponent<UpgradableObjectLevel>();
    auto* glass = Engine::GameObject::Create("Glass");
    // The glass is tied to the end of level 0, so it must survive the restore to level 0 and go
    // off on the step from 0 to 1.
    level0->SetDisableOnLevelExpired({glass});
    int initialized = 0, levelEvents = 0;
    Engine::Subscription a(window->Initialized, [&] { ++initialized; });
    Engine::Subscription b(level0->EventOnLevelChanged, [&] { ++levelEvents; });

    window->SetLevel(0, true);
    EXPECT_TRUE(window->IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(glass->IsActiveSelf()) << "no level expires on the restore";

    window->SetLevel(1, false);
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(glass->IsActiveSelf());
    // Every visual's event fires on every set, shown or not.
    EXPECT_EQ(levelEvents, 2);
}

TEST_F(UpgradableFixture, AStateFiresOnlyTheFirstMatchingEvent) {
    UpgradableObject* window = Make(2);
    std::vector<std::string> fired;
    // The references are kept while more events are added, so the test relies on earlier events
    // staying where they are in memory.
    auto& first = window->AddStateEvent(UpgradableObjectState::Upgraded);
    auto& second = window->AddStateEvent(UpgradableObjectState::Upgraded);
    auto& max = window->AddStateEvent(UpgradableObjectState::MaxLevelReached);
    Engine::Subscription a(first.SceneEvent, [&] { fired.push_back("first"); });
    Engine::Subscription b(second.SceneEvent, [&] { fired.push_back("second"); });
    Engine::Subscription c(max.SceneEvent, [&] { fired.push_back("max"); });

    // No event was added for this state, so nothing may fire. Of the two added for Upgraded, the
    // one added first wins.
    window->StateChanged(UpgradableObjectState::Upgrading);
    window->StateChanged(UpgradableObjectState::Upgraded);
    window->StateChanged(UpgradableObjectState::MaxLevelReached);

    EXPECT_EQ(fired, (std::vector<std::string>{"first", "max"}));
}

TEST_F(UpgradableFixture, LevelChangeComponentsAreCalledAndAWrongEntryIsLogged) {
    UpgradableObject* window = Make(1);
    auto* level = window->GetCurrentLevel();
    auto* listenerObject = Engine::GameObject::Create("Listener");
    auto* listener = listenerObject->AddComponent<CountingListener>();
    auto* plain = Engine::GameObject::Create("Plain");
    // The second object carries no listener component. It must cost one logged error and not keep
    // the first from being called.
    level->SetLevelChangeComponents({listenerObject, plain});

    level->InvokeLevelChangeComponents();

    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 1u);
}

TEST_F(UpgradableFixture, AForcedUnlockShowsTheLastVisualAndSwitchesTheUnlockerOff) {
    UpgradableObject* window = Make(3);
    window->SetLevel(0, true);
    auto* shot = Engine::GameObject::Create("Shot");
    auto* unlocker = shot->AddComponent<UpgradableUnlocker>();
    unlocker->SetForcable(window->GetGameObject());
    int unlocked = 0;
    Engine::Subscription s(unlocker->EventOnUnlock, [&] { ++unlocked; });

    // With three visuals the forced level is 2, reached straight from 0. The unlocker raises its
    // event once and switches off its own game object, not the window.
    unlocker->ForceUnlock();

    EXPECT_EQ(window->Level(), 2);
    EXPECT_EQ(Shown(*window, 3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(shot->IsActiveSelf());
}

class BlockerFixture : public UpgradableFixture {
protected:
    Tundralis::Gameplay::DestructibleObject* MakeDestructible() {
        // A single state with its threshold at zero health. The settings are a fixture member
        // because the destructible is given their address and needs them for the whole test.
        thresholds.SetStatesHealth({0.0f});
        auto* object = Engine::GameObject::Create("Rubble");
        // Collider, health and settings are all in place before the destructible becomes active.
        object->SetActive(false);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(100.0f);
        auto* destructible = object->AddComponent<Tundralis::Gameplay::DestructibleObject>();
        destructible->SetSettings(&thresholds);
        object->SetActive(true);
        return destructible;
    }

    UpgradableBlocker* MakeBlocker(UpgradableObject* upgradable, Tundralis::Gameplay::DestructibleObject* destructible) {
        auto* object = Engine::GameObject::Create("Blocker");
        object->SetActive(false);
        auto* blocker = object->AddComponent<UpgradableBlocker>();
        // The parts are set while the object is off, so the blocker already knows both when it is
        // switched on.
        blocker->SetParts(upgradable, destructible);
        object->SetActive(true);
        return blocker;
    }

    Tundralis::Gameplay::DestructibleObjectSettings thresholds;
};

TEST_F(BlockerFixture, ADestructibleAlreadyGoneWhenBothLoadShowsTheLastVisualAtOnce) {
    UpgradableObject* window = Make(3);
    auto* rubble = MakeDestructible();
    UpgradableBlocker* blocker = MakeBlocker(window, rubble);
    EXPECT_EQ(blocker->Id(), Window);

    // Starts with 0 of 100 health, so the destructible is gone from the outset. The blocker still
    // has to wait for the window's own first SetLevel, and then moves it from 0 to 2.
    rubble->Init(0.0f, 100.0f);
    EXPECT_EQ(window->Level(), 0) << "the upgradable object has not loaded yet";
    window->SetLevel(0, true);

    EXPECT_EQ(window->Level(), 2);
    EXPECT_EQ(Shown(*window, 3), (std::vector<bool>{false, false, true}));
}

TEST_F(BlockerFixture, DestroyingTheDestructibleLaterSwitchesOnceAndDisablingStopsListening) {
    UpgradableObject* window = Make(3);
    window->SetLevel(0, true);
    auto* rubble = MakeDestructible();
    // Full health: the blocker made next finds the destructible standing and leaves the window at
    // level 0.
    rubble->Init(100.0f, 100.0f);
    UpgradableBlocker* blocker = MakeBlocker(window, rubble);
    std::vector<int> upgraded;
    Engine::Subscription s(window->Upgraded, [&](int level) { upgraded.push_back(level); });
    EXPECT_EQ(window->Level(), 0);

    // Switching off and on again must leave a single subscription. With two, the damage below
    // could record the level twice, as {2, 2}.
    blocker->GetGameObject()->SetActive(false);
    blocker->GetGameObject()->SetActive(true);
    // Takes the whole 100 health in one blow, which brings the destructible to its zero threshold.
    rubble->ApplyDamage(100.0f, true, false);

    EXPECT_EQ(upgraded, std::vector<int>{2}) << "re-enabling must not subscribe twice";

    // Needs an id of its own, because the first window is still alive under the default one.
    auto* other = Make(3, Colliders::None, {}, static_cast<UpgradableObjectId>(7));
    other->SetLevel(0, true);
    auto* stone = MakeDestructible();
    stone->Init(100.0f, 100.0f);
    UpgradableBlocker* off = MakeBlocker(other, stone);
    // Switched off before the damage is dealt, so the blocker no longer hears of the destruction
    // and the level stays at 0.
    off->GetGameObject()->SetActive(false);
    stone->ApplyDamage(100.0f, true, false);
    EXPECT_EQ(other->Level(), 0);
}

}  // namespace UpgradableObjectTestsLocal
}  // namespace UpgradesTests
