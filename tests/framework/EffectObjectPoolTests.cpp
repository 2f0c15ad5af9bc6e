/*
 * Exercises EffectObjectPool with templates loaded from JSON: prewarming, reuse of the object
 * released last, new copies once a kind has run dry, and the answer for a kind its settings do not
 * list. Pooled objects are children of the pool's transform and a free one is inactive, which is
 * how Free() finds them. The fixture has to write the templates before loading them, and set the
 * pool items before Init() prewarms from them.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/BraskLogCapture.h"
#include "framework/pools/EffectObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "tests/support/TestHost.h"

namespace EffectObjectPoolTestsLocal {

using Brask::EffectObjectPool;
using Kind = Brask::EffectObjectPoolItemType;

// A pool whose footprints are prewarmed 3 from templates A and B, and whose
// arrows have one template and nothing made up front.
class EffectObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.WriteContent("templates/A.json", R"({"name": "A"})");
        host.WriteContent("templates/B.json", R"({"name": "B"})");
        std::vector<const Engine::Template*> both{&host.GetRuntime().LoadTemplate("A"), &host.GetRuntime().LoadTemplate("B")};
        pool = Engine::GameObject::Create("Pool")->AddComponent<EffectObjectPool>();
        pool->Settings()->SetPoolItems({Brask::PoolItem{Kind::Footprint, both, 3},
                                        Brask::PoolItem{Kind::Arrow, {&host.GetRuntime().LoadTemplate("A")}, 0}});
        pool->Init();
    }

    std::vector<std::string> Free() const {
        std::vector<std::string> names;
        for (int i = 0; i < pool->GetTransform()->GetChildCount(); ++i) {
            Engine::GameObject* child = pool->GetTransform()->GetChild(i)->GetGameObject();
            if (!child->IsActiveSelf()) names.push_back(child->GetName());
        }
        return names;
    }

    Tests::TestHost host;
    // Not owned here: the component belongs to the object created in SetUp, and the pointer is no
    // longer usable once a test has destroyed that object.
    EffectObjectPool* pool = nullptr;
};

TEST_F(EffectObjectPoolTest, PrewarmTakesTheTemplatesInTurnAndKeepsThemInactive) {
    // Three copies from two templates: the first from A, the second from B, and the third starts
    // over with A.
    EXPECT_EQ(Free(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(pool->FreeCount(Kind::Footprint), 3u);
    EXPECT_EQ(pool->FreeCount(Kind::Arrow), 0u);
}

TEST_F(EffectObjectPoolTest, GetHandsOutTheObjectReleasedLast) {
    Engine::GameObject* first = pool->Get(Kind::Footprint);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(first->GetName(), "A");  // the last prewarmed
    Engine::GameObject* second = pool->Get(Kind::Footprint);
    pool->Release(Kind::Footprint, second);
    pool->Release(Kind::Footprint, first);
    pool->Release(Kind::Footprint, first);  // twice: kept once
    // One object was never taken and two came back, so 3; a second entry for first would make it 4
    // and let two callers receive the same object.
    EXPECT_EQ(pool->FreeCount(Kind::Footprint), 3u);
    EXPECT_EQ(pool->Get(Kind::Footprint), first);
    EXPECT_EQ(pool->Get(Kind::Footprint), second);
}

TEST_F(EffectObjectPoolTest, AnEmptyKindMakesNewCopiesThatJoinWhenReleased) {
    Engine::GameObject* made = pool->Get(Kind::Arrow);
    ASSERT_NE(made, nullptr);
    // A new copy is parented to the pool while still in use, not just once it is released.
    EXPECT_EQ(made->GetTransform().GetParent(), pool->GetTransform());
    EXPECT_EQ(pool->FreeCount(Kind::Arrow), 0u);
    pool->Release(Kind::Arrow, made);
    EXPECT_FALSE(made->IsActiveSelf());
    EXPECT_EQ(pool->Get(Kind::Arrow), made);
}

TEST_F(EffectObjectPoolTest, AKindTheSettingsDoNotListGivesNothing) {
    Brask::BraskLogCapture log;
    EXPECT_EQ(pool->Get(Kind::SniperDecal), nullptr);
    Engine::GameObject* stray = Engine::GameObject::Create("Stray");
    pool->Release(Kind::SniperDecal, stray);
    EXPECT_FALSE(stray->IsActiveSelf());
    EXPECT_EQ(pool->FreeCount(Kind::SniperDecal), 0u);
    // Three pool calls name the unlisted kind but two errors are expected, so one of them answers
    // without logging.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Pool item of type type not defined.", "Pool item of type type not defined."}));
}

TEST_F(EffectObjectPoolTest, RandomPicksReachEveryFreeObjectAndEveryTemplate) {
    // A fixed seed makes the picks below the same on every run.
    Engine::Random::InitState(7);
    // Each round the free list is put back in one order, so "last" means the same object.
    Engine::GameObject* all[3];
    for (auto*& object : all) object = pool->Get(Kind::Footprint);
    std::set<Engine::GameObject*> picked;
    for (int round = 0; round < 40; ++round) {
        for (auto* object : all) pool->Release(Kind::Footprint, object);
        Engine::GameObject* object = pool->Get(Kind::Footprint, true);
        picked.insert(object);
        pool->Release(Kind::Footprint, object);
        for (auto*& taken : all) taken = pool->Get(Kind::Footprint);
        // The random pick changes the order in which the objects come back out, so sorting by
        // address gives the next round the same release order again.
        std::sort(std::begin(all), std::end(all));
    }
    EXPECT_EQ(picked.size(), 3u);
    std::set<std::string> variants;
    for (int i = 0; i < 40; ++i) variants.insert(pool->Settings()->GetRandom(Kind::Footprint)->GetName());
    EXPECT_EQ(variants.size(), 2u);
}

TEST_F(EffectObjectPoolTest, InstanceFindsThePoolOfTheLoadedScenesAndInitialisesIt) {
    EXPECT_EQ(EffectObjectPool::Instance(), pool);
    pool->Get(Kind::Footprint);
    Engine::Destroy(pool->GetGameObject());
    // A frame is stepped between Destroy and the lookup, so the test does not demand that the pool
    // be gone at once.
    host.StepFrames(1);
    EXPECT_EQ(EffectObjectPool::Instance(), nullptr);
}

}  // namespace EffectObjectPoolTestsLocal
