/*
 * Plays visual effects through the model on a clock the tests move by hand, and follows them from
 * request to spawn to release. The fixture reads the settings from JSON, fills a named pool with
 * templates and hands both to the model. A request first waits in the scheduled list, which is
 * ordered by due time. An update then moves it to its owner's spawned list and later gives it back
 * to the pool. Tool effects skip the schedule: they are fetched and released by direct calls. The
 * last test drives a randomized effect component without the model.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/pools/NamedObjectsPool.h"
#include "items/catalogue/DestructibleVfxInfo.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/LineRenderer.h"
#include "player/destructibles/DestructibleVfxSettings.h"
#include "player/gathering/ToolVfxSettings.h"
#include "tests/support/TestHost.h"
#include "world/effects/VisualEffectView.h"
#include "world/effects/VisualEffectsModel.h"
#include "world/effects/VisualEffectsSettings.h"

namespace VisualEffectsModelTestsLocal {

using namespace Tundralis::Gameplay;

// Owner keys. They just have to differ, so that one owner's effects can be told from the other's.
constexpr int Wolf = 7;
constexpr int Dog = 8;

// Effects of three types from a pool of four templates, on a clock the test sets.
class VisualEffectsFixture : public ::testing::Test {
protected:
    VisualEffectsFixture() {
        // The registry is global and outlasts a single fixture, so tests after the first in the
        // same process find the types already there and skip the registration.
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Engine.LineRenderer")) types.Register<Engine::LineRenderer>("Engine.LineRenderer");
        if (!types.Contains("Tundralis.Gameplay.ProjectileVisualEffect"))
            types.Register<ProjectileVisualEffect>("Tundralis.Gameplay.ProjectileVisualEffect");
        host.WriteContent("templates/Spark.json", R"({"name": "Spark"})");
        host.WriteContent("templates/Dig.json", R"({"name": "Dig"})");
        host.WriteContent("templates/Axe.json", R"({"name": "Axe"})");
        host.WriteContent("templates/Trail.json", R"({"name": "Trail", "components": [
            {"$type": "Engine.LineRenderer"}, {"$type": "Tundralis.Gameplay.ProjectileVisualEffect"}]})");
        host.GetRuntime().CreateScene("Test");
        // These numbers set the times used below. A DestructibleHit asked for at 10.0 is due at
        // 10.0 + 0.2 = 10.2, ends at 10.2 + 1.0 = 11.2 and appears one unit above the asked
        // position.
        const nlohmann::json fields = nlohmann::json::parse(R"({
            "_visualEffects": [
                {"_effectType": "DestructibleHit", "_template": "Spark", "_lifeTime": 1.0, "_delay": 0.2,
                 "_offset": [0, 1, 0], "_prewarmCount": 2},
                {"_effectType": "CompanionDog_Digging", "_template": "Dig", "_lifeTime": 3.0, "_delay": 0.5},
                {"_effectType": "RifleShot", "_template": "Trail", "_lifeTime": 0.1, "_secondaryOffset": [0, 0, 1]}],
            "_toolVisualEffects": [
                {"_toolType": "Main", "_primary": {"_regular": {"_defaultData": {"_template": "Axe",
                 "_positionOffset": [0, 0.5, 0]}}}, "_shouldAutoDisableSecondary": true}],
            "_defaultHitVfx": {"_template": "Spark"}})");
        Engine::FieldReader reader(&fields, nullptr, "VisualEffectsSettings");
        settings.ReadFields(reader);
        pool = Engine::GameObject::Create("Pool")->AddComponent<Brask::NamedObjectsPool>();
        pool->SetTemplates({&host.GetRuntime().LoadTemplate("Spark"), &host.GetRuntime().LoadTemplate("Dig"),
                            &host.GetRuntime().LoadTemplate("Trail"), &host.GetRuntime().LoadTemplate("Axe")});
        // The model reads time through this lambda, so changing the member moves its clock without
        // stepping a frame. LoadAssets follows at once because the prewarmed instances are
        // expected before the first request.
        model = std::make_unique<VisualEffectsModel>(settings, pool, nullptr, [this] { return now; });
        model->LoadAssets();
    }

    // The time is set before the update, so everything due at exactly that time is handled in this
    // call. Play does not come through here and takes whatever time was set last.
    void At(float time) {
        now = time;
        model->Update();
    }
    size_t Out(const char* name) const { return pool->ActiveCount(name); }
    // A lifetime left at zero lets the settings for the type decide. The request has no parent, so
    // the position is in world space.
    VisualEffectInfo Request(int owner, VisualEffectType type, float lifeTime = 0.0f) const {
        VisualEffectInfo info(owner, type, {1, 0, 2}, nullptr, false);
        info.LifeTime = lifeTime;
        return info;
    }

    // Members are destroyed in reverse order, so the model goes before the settings it was built
    // from and before the host that owns the scene.
    Tests::TestHost host;
    VisualEffectsSettings settings;
    Brask::NamedObjectsPool* pool = nullptr;
    std::unique_ptr<VisualEffectsModel> model;
    float now = 10.0f;
};

TEST_F(VisualEffectsFixture, AnEffectSpawnsAfterItsDelayAndGoesBackToThePoolAfterItsLifetime) {
    EXPECT_EQ(pool->InactiveCount("Spark"), 2u);  // prewarmed
    model->Play(Request(Wolf, VisualEffectType::DestructibleHit));
    At(10.19f);
    EXPECT_EQ(Out("Spark"), 0u);
    // The due moment itself counts: nothing is out at 10.19, and the effect is there once the
    // clock equals the spawn time.
    At(10.0f + 0.2f);
    ASSERT_EQ(Out("Spark"), 1u);
    const auto* spawned = model->SpawnedEffects(Wolf);
    ASSERT_NE(spawned, nullptr);
    ASSERT_EQ(spawned->size(), 1u);
    EXPECT_EQ(spawned->front().WorldObject->GetTransform().GetPosition(), glm::vec3(1, 1, 2));  // with the offset
    At(11.19f);
    EXPECT_EQ(Out("Spark"), 1u);
    // The lifetime runs from the spawn, not from the request, so the end is 11.2 and not 11.0.
    // When the owner's last effect expires, its entry goes too and the lookup gives null.
    At(10.0f + 0.2f + 1.0f);
    EXPECT_EQ(Out("Spark"), 0u);
    EXPECT_EQ(model->SpawnedEffects(Wolf), nullptr);
}

struct LifetimeCase {
    const char* name;
    float requested;
    float expected;
};

class RequestedLifetime : public VisualEffectsFixture, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(RequestedLifetime, OverridesTheTypesUnlessItIsZero) {
    model->Play(Request(Wolf, VisualEffectType::DestructibleHit, GetParam().requested));
    ASSERT_EQ(model->ScheduledEffects().size(), 1u);
    const ScheduledVisualEffect& effect = model->ScheduledEffects().front();
    // The difference cancels out the start time and the delay, leaving just the lifetime that was
    // chosen.
    EXPECT_FLOAT_EQ(effect.DeSpawnTime - effect.SpawnTime, GetParam().expected);
}

// The tiny value is above zero but below the smallest normal float, so an exact comparison with
// zero would let it through as a real lifetime.
INSTANTIATE_TEST_SUITE_P(Lifetimes, RequestedLifetime,
                         ::testing::Values(LifetimeCase{"ZeroTakesTheSettings", 0.0f, 1.0f},
                                           LifetimeCase{"TinyCountsAsZero", 1e-40f, 1.0f},
                                           LifetimeCase{"HalfASecondStays", 0.5f, 0.5f}),
                         [](const ::testing::TestParamInfo<LifetimeCase>& info) { return std::string(info.param.name); });

// Both hits are due at 10.2 and the shot at 10.0. The list is kept in order of spawn time, and a
// new request goes in front of those with an equal time, so Dog comes before Wolf although Wolf
// asked first.
TEST_F(VisualEffectsFixture, OfTwoRequestsDueTogetherTheLaterGoesFirst) {
    model->Play(Request(Wolf, VisualEffectType::DestructibleHit));
    model->Play(Request(Dog, VisualEffectType::DestructibleHit));
    model->Play(Request(Wolf, VisualEffectType::RifleShot));  // no delay: due before both
    ASSERT_EQ(model->ScheduledEffects().size(), 3u);
    EXPECT_EQ(model->ScheduledEffects()[0].Type, VisualEffectType::RifleShot);
    EXPECT_EQ(model->ScheduledEffects()[1].OwnerHashCode, Dog);
    EXPECT_EQ(model->ScheduledEffects()[2].OwnerHashCode, Wolf);
}

// Both spawn at 10.2 and end at 12.2 and 11.2. The longer one is requested first, so the front
// entry shows that the owner's list is ordered by end time and not by order of arrival.
TEST_F(VisualEffectsFixture, AnOwnersShorterEffectIsReleasedFirst) {
    model->Play(Request(Wolf, VisualEffectType::DestructibleHit, 2.0f));
    model->Play(Request(Wolf, VisualEffectType::DestructibleHit, 1.0f));
    At(10.2f);
    ASSERT_EQ(model->SpawnedEffects(Wolf)->size(), 2u);
    EXPECT_FLOAT_EQ(model->SpawnedEffects(Wolf)->front().EffectInfo.DeSpawnTime, 10.0f + 0.2f + 1.0f);
    At(11.2f);
    ASSERT_NE(model->SpawnedEffects(Wolf), nullptr);
    ASSERT_EQ(model->SpawnedEffects(Wolf)->size(), 1u);
    EXPECT_FLOAT_EQ(model->SpawnedEffects(Wolf)->front().EffectInfo.DeSpawnTime, 10.0f + 0.2f + 2.0f);
    At(12.2f);
    EXPECT_EQ(model->SpawnedEffects(Wolf), nullptr);
}

TEST_F(VisualEffectsFixture, AStoppedClockSpawnsAndReleasesNothing) {
    model->Play(Request(Wolf, VisualEffectType::DestructibleHit));
    // Fifty updates at 10.0 stay short of the due time of 10.2, which shows that progress comes
    // from the clock and not from the number of updates.
    for (int frame = 0; frame < 50; ++frame) At(10.0f);
    EXPECT_EQ(model->ScheduledEffects().size(), 1u);
    EXPECT_EQ(Out("Spark"), 0u);
}

TEST_F(VisualEffectsFixture, StopReleasesTheOwnersSpawnedEffectOnlyAndLeavesAWaitingOne) {
    // Both requests are made at 10.0 and due at 10.5. The third is made at 10.5 and due at 11.0,
    // so it is still scheduled when Stop runs.
    model->Play(Request(Dog, VisualEffectType::CompanionDog_Digging));
    model->Play(Request(Wolf, VisualEffectType::CompanionDog_Digging));
    At(10.5f);
    ASSERT_EQ(Out("Dig"), 2u);
    model->Play(Request(Dog, VisualEffectType::CompanionDog_Digging));  // waits for its delay
    model->Stop({VisualEffectType::CompanionDog_Digging, Dog});
    EXPECT_EQ(Out("Dig"), 1u);
    // Stop leaves an empty list behind, while expiry removes the entry altogether. Code that reads
    // SpawnedEffects has to cope with both an empty list and null.
    ASSERT_NE(model->SpawnedEffects(Dog), nullptr);
    EXPECT_TRUE(model->SpawnedEffects(Dog)->empty());  // the owner keeps its entry
    EXPECT_EQ(model->SpawnedEffects(Wolf)->size(), 1u);
    model->Stop({VisualEffectType::RifleShot, Wolf});  // no such effect
    model->Stop({VisualEffectType::None, Wolf});
    EXPECT_EQ(Out("Dig"), 1u);
    // Wolf's effect lasts until 13.5, so the count of two is that one plus the request Stop did
    // not cancel.
    At(11.0f);
    EXPECT_EQ(Out("Dig"), 2u);  // the waiting one spawned after all
}

TEST_F(VisualEffectsFixture, ADestructibleEffectPlaysFromItsOwnSettingsAndCannotBeStoppedByType) {
    DestructibleVfxInfo info;
    info.OwnerIdHashCode = Wolf;
    info.Settings = settings.GetHitVfx(Tundralis::ItemId::Wood);  // the default hit effect
    ASSERT_NE(info.Settings, nullptr);
    model->Play(info);
    At(10.0f);
    ASSERT_EQ(Out("Spark"), 1u);
    // The default hit entry names no delay, so the effect is out at 10.0 already. Stopping by None
    // does not reach it, and it goes back by 11.0 through its lifetime.
    model->Stop({VisualEffectType::None, Wolf});
    EXPECT_EQ(Out("Spark"), 1u);
    At(11.0f);
    EXPECT_EQ(Out("Spark"), 0u);
}

TEST_F(VisualEffectsFixture, ATypeWithoutSettingsIsLoggedAndNoneIsIgnored) {
    model->Play(Request(Wolf, VisualEffectType::SniperShot));
    model->Play(Request(Wolf, VisualEffectType::None));
    EXPECT_TRUE(model->ScheduledEffects().empty());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "No effect for SniperShot"));
    // Exactly one error shows that the None request is dropped silently, while the type without
    // settings is reported by name.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 1u);
}

// The shot's settings have a secondary offset of (0, 0, 1) and no main one. The line therefore
// starts at the asked position (1, 0, 2) and ends at (5, 0, 5) + (0, 0, 1) = (5, 0, 6).
TEST_F(VisualEffectsFixture, AShotTrailRunsFromThePositionToTheSecondaryPosition) {
    VisualEffectInfo info = Request(Wolf, VisualEffectType::RifleShot);
    info.SecondaryPosition = {5, 0, 5};
    model->Play(info);
    At(10.0f);
    const auto* spawned = model->SpawnedEffects(Wolf);
    ASSERT_NE(spawned, nullptr);
    auto* line = spawned->front().WorldObject->GetComponent<Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetPositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), glm::vec3(1, 0, 2));
    EXPECT_EQ(line->GetPosition(1), glm::vec3(5, 0, 6));
}

TEST_F(VisualEffectsFixture, AnEffectDestroyedWithItsParentLeavesTheListsWithoutAPoolRelease) {
    auto* parent = Engine::GameObject::Create("Enemy");
    VisualEffectInfo info = Request(Wolf, VisualEffectType::DestructibleHit);
    info.Parent = &parent->GetTransform();
    model->Play(info);
    At(10.2f);
    ASSERT_EQ(Out("Spark"), 1u);
    Engine::Destroy(parent);
    // The frame step comes between destroying the parent and the next update, so the model meets
    // an effect object that is already gone.
    host.StepFrames(1);
    // The lifetime ended at 11.2, so this update would normally release the effect. It has to drop
    // the dead entry instead, without an error.
    At(12.0f);
    EXPECT_EQ(model->SpawnedEffects(Wolf), nullptr);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
    model->Play(Request(Wolf, VisualEffectType::DestructibleHit));
    At(12.2f);
    EXPECT_EQ(model->SpawnedEffects(Wolf)->size(), 1u);  // the pool still hands out sparks
}

// One lookup of a tool effect. The found flag says whether an object or null is expected.
struct ToolCase {
    const char* name;
    Tundralis::GatheringToolType tool;
    bool isPrimary;
    bool found;
};

class ToolEffect : public VisualEffectsFixture, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolEffect, IsTheToolsDefaultUnderTheParent) {
    auto* hand = Engine::GameObject::Create("Hand");
    hand->GetTransform().SetPosition({3, 0, 0});
    ToolVisualEffectInfo info;
    info.ToolType = GetParam().tool;
    info.IsPrimary = GetParam().isPrimary;
    info.Parent = &hand->GetTransform();
    Engine::GameObject* effect = model->GetToolEffect(info);
    // Comparing the two flags checks both directions, and the return then ends the cases that
    // rightly have no effect.
    ASSERT_EQ(effect != nullptr, GetParam().found);
    if (effect == nullptr) return;
    EXPECT_EQ(effect->GetName(), "Axe");
    // The hand is at (3, 0, 0) and the settings add (0, 0.5, 0), so the effect sits half a unit
    // above its parent.
    EXPECT_EQ(effect->GetTransform().GetPosition(), glm::vec3(3, 0.5f, 0));
    EXPECT_EQ(Out("Axe"), 1u);
    // A tool effect has no lifetime of its own here. It stays out of the pool until the caller
    // gives it back.
    model->ReleaseToolEffect(effect);
    EXPECT_EQ(Out("Axe"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolEffect,
    ::testing::Values(ToolCase{"MainPrimary", Tundralis::GatheringToolType::Main, true, true},
                      ToolCase{"MainSecondaryHasNone", Tundralis::GatheringToolType::Main, false, false},
                      ToolCase{"ShovelHasNoSettings", Tundralis::GatheringToolType::Shovel, true, false}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// A tool without an entry in the settings answers false instead of failing.
TEST_F(VisualEffectsFixture, TheSecondaryToolEffectFlagComesFromTheToolsSettings) {
    EXPECT_TRUE(model->CheckAutoDisableSecondaryToolEffect(Tundralis::GatheringToolType::Main));
    EXPECT_FALSE(model->CheckAutoDisableSecondaryToolEffect(Tundralis::GatheringToolType::Shovel));
}

// The two entries share a type but not a template, so it is the repeated type alone that makes the
// read throw.
TEST_F(VisualEffectsFixture, ARepeatedEffectTypeFailsTheRead) {
    const nlohmann::json fields = nlohmann::json::parse(R"({"_visualEffects": [
        {"_effectType": "RifleShot", "_template": "Trail"}, {"_effectType": "RifleShot", "_template": "Spark"}]})");
    Engine::FieldReader reader(&fields, nullptr, "VisualEffectsSettings");
    VisualEffectsSettings twice;
    EXPECT_THROW(twice.ReadFields(reader), std::exception);
}

TEST(RandomizedVisualEffectTest, ShowsExactlyOneStateEachTimeItIsActivated) {
    Tests::TestHost host;
    auto* effect = Engine::GameObject::Create("Effect");
    // The effect is inactive before the component and its states are added, so its first
    // activation falls inside the loop, when there are states to choose from.
    effect->SetActive(false);
    std::vector<Engine::Ref<Engine::GameObject>> states;
    for (const char* name : {"A", "B", "C"}) {
        auto* state = Engine::GameObject::Create(name);
        state->GetTransform().SetParent(&effect->GetTransform());
        states.emplace_back(state);
    }
    effect->AddComponent<RandomizedVisualEffect>()->SetStates(states);
    std::vector<int> shown(3, 0);
    // With an even choice among three states, the chance that thirty rounds miss a given one is
    // (2/3)^30, about 5 in a million, so a failure on the counts below points to the choice and
    // not to luck.
    for (int round = 0; round < 30; ++round) {
        effect->SetActive(true);
        int active = 0;
        for (size_t i = 0; i < 3; ++i)
            if (states[i]->IsActiveInHierarchy()) {
                ++active;
                ++shown[i];
            }
        EXPECT_EQ(active, 1);
        effect->SetActive(false);
    }
    for (int count : shown) EXPECT_GT(count, 0);
}

}  // namespace VisualEffectsModelTestsLocal
