/*
 * Checks when a LockableArea opens, by its unlock rule over destructible lockers and an optional
 * entry trigger, and how the opening looks. Locker and Area build the scene, Destroy and
 * FakeTrigger::Enter supply the events, and the tests read the lock state, the count of Unlocked
 * events, the material value and the active scenery root. Lockers have to exist before the area,
 * which takes them in its set-up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/world/ISingleEnterTrigger.h"
#include "player/world/LockableArea.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace LockableAreaTestsLocal {

using namespace Tundralis::Gameplay;

// Reports itself as initialised from the start, so an area that uses it is not held back by the
// trigger.
class FakeTrigger : public Engine::Component, public ISingleEnterTrigger {
public:
    Engine::Event<>& EnterEvent() override { return enter; }
    Engine::Event<>& InitializedEvent() override { return initialized; }
    bool Entered() const override { return entered; }
    bool IsInitialized() const override { return isInitialized; }
    // The flag is set before the event goes out, so a listener that asks Entered() in reply
    // already reads true.
    void Enter() {
        entered = true;
        enter.Raise();
    }
    Engine::Event<> enter, initialized;
    bool entered = false;
    bool isInitialized = true;
};

// An area with one darkened renderer, locked and unlocked scenery roots.
class LockableAreaFixture : public ::testing::Test {
protected:
    // The registry is reached through static calls and outlives a test, so it is emptied on both
    // sides to keep objects of one test out of the next.
    LockableAreaFixture() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~LockableAreaFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // The name doubles as the GUID, so lockers within one test need different names. Passing false
    // leaves out the locker's Init, which the test can then call later with health of its choice.
    DestructibleObject* Locker(const std::string& name, bool initialised = true) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
        object->AddComponent<Health>()->Init(10.0f);
        auto* locker = object->AddComponent<DestructibleObject>();
        locker->SetGuid(name);
        object->SetActive(true);
        if (initialised) locker->Init(10.0f, 10.0f);
        return locker;
    }
    // Everything is set while the object is inactive, and SetActive(true) at the end lets the area
    // work out its first state. Ruins is the root shown while locked, Camp the one shown once
    // open.
    LockableArea* Area(UnlockRule rule, std::vector<DestructibleObject*> lockers, FakeTrigger* trigger = nullptr) {
        auto* object = Engine::GameObject::Create("Area");
        object->SetActive(false);
        ruins = Engine::GameObject::Create("Ruins", &object->GetTransform());
        camp = Engine::GameObject::Create("Camp", &object->GetTransform());
        renderer = Engine::GameObject::Create("Ground", &object->GetTransform())->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Engine::Material>());
        auto* area = object->AddComponent<LockableArea>();
        area->SetUp(rule, std::move(lockers), trigger);
        area->SetRenderers({renderer});
        area->SetScenery(ruins, camp, {}, {});
        // Subscribed before the activation because an area that is open from the start raises
        // Unlocked during it; a later subscription would miss that and count 0.
        unlocks = Engine::Subscription(area->Unlocked, [this] { ++unlocked; });
        object->SetActive(true);
        return area;
    }
    // The value the area drives on its renderer: LockedInterpolation while locked, FadeFrom at the
    // moment of unlocking, then down to 0.
    float Interpolation() { return renderer->GetMaterial()->GetFloat(LockableArea::ColorInterpolationProperty); }
    // Damage of 100 against 10 health, so one call is enough.
    static void Destroy(DestructibleObject* locker) { locker->ApplyDamage(100.0f, true, true); }

    Tests::TestHost host;
    Engine::GameObject* ruins = nullptr;
    Engine::GameObject* camp = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    Engine::Subscription unlocks;
    // A count rather than a flag, so that a second raise would show up too.
    int unlocked = 0;
};

TEST_F(LockableAreaFixture, AllWithTwoLockersOpensOnlyWhenBothAreDestroyed) {
    DestructibleObject* first = Locker("first");
    DestructibleObject* second = Locker("second");
    LockableArea* area = Area(UnlockRule::All, {first, second});
    EXPECT_TRUE(area->IsLocked());
    EXPECT_FLOAT_EQ(Interpolation(), LockableArea::LockedInterpolation);
    EXPECT_TRUE(ruins->IsActiveSelf());
    EXPECT_FALSE(camp->IsActiveSelf());
    Destroy(first);
    EXPECT_TRUE(area->IsLocked());
    Destroy(second);
    EXPECT_FALSE(area->IsLocked());
    EXPECT_EQ(unlocked, 1);
}

// Under Any the entry is sufficient by itself; neither locker is touched.
TEST_F(LockableAreaFixture, AnyWithATriggerOpensOnEntryWithEveryLockerIntact) {
    FakeTrigger* trigger = Engine::GameObject::Create("Trigger")->AddComponent<FakeTrigger>();
    LockableArea* area = Area(UnlockRule::Any, {Locker("a"), Locker("b")}, trigger);
    EXPECT_TRUE(area->IsLocked());
    trigger->Enter();
    EXPECT_FALSE(area->IsLocked());
    EXPECT_EQ(unlocked, 1);
}

// Under All the trigger counts as one more condition next to the lockers, so destroying the single
// locker is not enough.
TEST_F(LockableAreaFixture, AllWithATriggerWaitsForTheEntryAfterTheLockersGo) {
    FakeTrigger* trigger = Engine::GameObject::Create("Trigger")->AddComponent<FakeTrigger>();
    DestructibleObject* locker = Locker("a");
    LockableArea* area = Area(UnlockRule::All, {locker}, trigger);
    Destroy(locker);
    EXPECT_TRUE(area->IsLocked());
    trigger->Enter();
    EXPECT_FALSE(area->IsLocked());
}

struct EmptyRuleCase {
    const char* name;
    UnlockRule rule;
    bool locked;
};

class EmptyLockersTest : public LockableAreaFixture, public ::testing::WithParamInterface<EmptyRuleCase> {};

// With no lockers and no trigger, All has nothing left to wait for and opens, while Any has
// nothing that could fulfil it and stays locked. Both count as initialised.
TEST_P(EmptyLockersTest, InitialisesByTheRule) {
    LockableArea* area = Area(GetParam().rule, {});
    EXPECT_TRUE(area->IsInitialized());
    EXPECT_EQ(area->IsLocked(), GetParam().locked);
    EXPECT_EQ(unlocked, GetParam().locked ? 0 : 1) << "an area found open raises Unlocked during its set-up";
}

INSTANTIATE_TEST_SUITE_P(Rules, EmptyLockersTest,
                         ::testing::Values(EmptyRuleCase{"AllOpens", UnlockRule::All, false},
                                           EmptyRuleCase{"AnyStaysLocked", UnlockRule::Any, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An area with a locker of unknown state must not open early, so it reports locked. The late Init
// with 0 of 10 health settles both questions within the call: the area becomes initialised and
// opens, raising Unlocked once.
TEST_F(LockableAreaFixture, ReadsLockedUntilItsLockersAreInitialised) {
    DestructibleObject* locker = Locker("late", false);
    LockableArea* area = Area(UnlockRule::All, {locker});
    EXPECT_FALSE(area->IsInitialized());
    EXPECT_TRUE(area->IsLocked()) << "not known to be open yet";
    locker->Init(0.0f, 10.0f);  // saved as destroyed
    EXPECT_TRUE(area->IsInitialized());
    EXPECT_FALSE(area->IsLocked());
    EXPECT_EQ(unlocked, 1);
}

// The scenery is due at 0.25 + 0.125 = 0.375 s, which is 13.5 frames at 36 per second. It must
// still be the old one after 12 frames and the new one after 14, so rounding at the exact moment
// cannot tip the result.
TEST_F(LockableAreaFixture, TheUnlockFadesFromEightyFiveHundredthsAndSwitchesTheSceneryAfterThreeEighthsOfASecond) {
    DestructibleObject* locker = Locker("a");
    Area(UnlockRule::All, {locker});
    Destroy(locker);
    // No frame has run yet: the unlock itself sets the starting value of the fade.
    EXPECT_FLOAT_EQ(Interpolation(), LockableArea::FadeFrom);
    host.StepFrames(9, 1.0f / 36.0f);  // 0.25 s
    EXPECT_NEAR(Interpolation(), 0.0f, 1e-5f);
    EXPECT_TRUE(ruins->IsActiveSelf()) << "the scenery waits 0.125 s more";
    host.StepFrames(3, 1.0f / 36.0f);
    EXPECT_TRUE(ruins->IsActiveSelf());
    host.StepFrames(2, 1.0f / 36.0f);
    EXPECT_FALSE(ruins->IsActiveSelf());
    EXPECT_TRUE(camp->IsActiveSelf());
}

// The null entry must be dropped and not counted as a locker still standing; otherwise All could
// not be met by destroying the remaining one.
TEST_F(LockableAreaFixture, AMissingLockerIsLoggedAndLeftOutOfTheRule) {
    DestructibleObject* locker = Locker("a");
    LockableArea* area = Area(UnlockRule::All, {nullptr, locker});
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Locker object is null in lockable area Area"));
    Destroy(locker);
    EXPECT_FALSE(area->IsLocked());
}

}  // namespace LockableAreaTestsLocal
}  // namespace PlayerTests
