/*
 * Checks the practice dummy: its hit animation, its white flash, its presence among the combat
 * targets and the hit reports of its head and body zones. Make assembles an inactive object, wires
 * the zones to the dummy and then activates it. The fixture's pointers follow the dummy made last,
 * which matters in tests that make two.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "combat/IDailyChallengeDummy.h"
#include "combat/population/CombatDummy.h"
#include "combat/population/CombatDummyDamagablePart.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "player/IShaderFlash.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace CombatDummyTestsLocal {

using namespace Tundralis::Gameplay::Enemies;

// A component, so that Make can attach it to the dummy's object, and at the same time the flash
// target handed to SetParts.
class RecordingFlash : public Engine::Component, public Tundralis::Gameplay::IShaderFlash {
public:
    ENGINE_CLASS(RecordingFlash, Component)
    void Flash(Engine::Color color) override { colors.push_back(color); }
    std::vector<Engine::Color> colors;
};

// The sniper mini-game's dummy as its zones see it.
class ChallengeDummy : public CombatDummy, public IDailyChallengeDummy {
public:
    ENGINE_CLASS(ChallengeDummy, CombatDummy)
    void DamagablePartHit(bool isHeadshot, const glm::vec3& position) override { reports.push_back({isHeadshot, position}); }
    struct Report {
        bool isHeadshot;
        glm::vec3 position;
    };
    std::vector<Report> reports;
};

// Candidates() counts entries in a global registry, so it is cleared on both sides to keep the
// expected counts exact.
class CombatDummyTest : public ::testing::Test {
protected:
    CombatDummyTest() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~CombatDummyTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Stays inactive until the clip, parts and self-init flag are set, so activation sees a
    // complete dummy. With selfInit false the dummy is not a candidate until Init is called.
    template <typename Dummy = CombatDummy>
    Dummy* Make(bool selfInit = true) {
        auto* object = Engine::GameObject::Create("Dummy");
        object->SetActive(false);
        animation = object->AddComponent<Engine::Animation>();
        // One second long and not looping, so a test can tell a restarted clip from one that is
        // still running.
        animation->AddClip(std::make_shared<Engine::AnimationClip>("Hit", 1.0f, false));
        flash = object->AddComponent<RecordingFlash>();
        head = Engine::GameObject::Create("Head", &object->GetTransform())->AddComponent<CombatDummyHeadDamagable>();
        body = Engine::GameObject::Create("Body", &object->GetTransform())->AddComponent<CombatDummyMainDamagable>();
        auto* dummy = object->AddComponent<Dummy>();
        dummy->SetSelfInit(selfInit);
        // Just the body is passed as the main part; the head is linked through SetDummy alone.
        dummy->SetParts(body, flash, animation, nullptr);
        head->SetDummy(dummy);
        body->SetDummy(dummy);
        object->SetActive(true);
        return dummy;
    }
    static size_t Candidates() { return Tundralis::SceneObjectsRegistry::GetAllIdLess<ICombatTarget>().size(); }

    Tests::TestHost host;
    Tests::ModelsByType models;
    Engine::Animation* animation = nullptr;
    RecordingFlash* flash = nullptr;
    CombatDummyHeadDamagable* head = nullptr;
    CombatDummyMainDamagable* body = nullptr;
};

TEST_F(CombatDummyTest, EveryHitRestartsTheAnimationAndTheDummyNeverDies) {
    CombatDummy* dummy = Make();
    for (int hit = 0; hit < 3; ++hit) {
        dummy->ApplyDamage(CombatDamage(1000.0f, true, 5.0f, body, nullptr, 1.0f), true, true, true);
        EXPECT_TRUE(animation->IsPlaying("Hit"));
        EXPECT_EQ(animation->Time(), 0.0f);
        // Nine frames make 0.45 s, less than the clip's length, so the next hit arrives mid-clip
        // and a time of zero proves a restart.
        host.StepFrames(9, 0.05f);
        EXPECT_GT(animation->Time(), 0.4f);
    }
    EXPECT_TRUE(dummy->IsAlive());
    // There is no health object at all, which is why three hits of 1000 leave the dummy alive.
    EXPECT_EQ(dummy->Health(), nullptr);
    EXPECT_EQ(dummy->MainDamageablePart(), body);
}

TEST_F(CombatDummyTest, ALockedDummyPlaysNoAnimationButStillFlashesWhite) {
    CombatDummy* dummy = Make();
    dummy->SetLock(true);
    dummy->ApplyDamage(CombatDamage(), false, false, false);
    EXPECT_FALSE(animation->IsPlaying());
    dummy->Flash();
    // One record after both calls: taking damage does not flash by itself, and the lock does not
    // hold back Flash.
    ASSERT_EQ(flash->colors.size(), 1u);
    EXPECT_EQ(flash->colors[0], Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(CombatDummyTest, ADummyIsACandidateFromCreationToDestructionUnlessASubclassRegistersIt) {
    CombatDummy* dummy = Make();
    EXPECT_EQ(Candidates(), 1u);
    Engine::Destroy(dummy->GetGameObject());
    // Destruction is completed by a frame step, so the count is read after it.
    host.StepFrames(1);
    EXPECT_EQ(Candidates(), 0u);

    CombatDummy* manual = Make(false);
    EXPECT_EQ(Candidates(), 0u);
    // Without self-init, joining and leaving the registry is up to the caller, through Init and
    // DeInit.
    manual->Init();
    EXPECT_EQ(Candidates(), 1u);
    manual->DeInit();
    EXPECT_EQ(Candidates(), 0u);
}

TEST_F(CombatDummyTest, ZonesReportHeadAndBodyHitsToAChallengeDummyOnly) {
    auto* challenge = Make<ChallengeDummy>();
    head->ResolveAdditionalEvents(models, {1.0f, 2.0f, 3.0f});
    body->ResolveAdditionalEvents(models, {4.0f, 5.0f, 6.0f});
    ASSERT_EQ(challenge->reports.size(), 2u);
    EXPECT_TRUE(challenge->reports[0].isHeadshot);
    EXPECT_EQ(challenge->reports[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(challenge->reports[1].isHeadshot);
    // The head passes damage through unchanged; a headshot differs in the report, not in the
    // amount.
    EXPECT_EQ(head->GetDamageForPart(17.0f), 17.0f);
    EXPECT_EQ(head->Owner(), challenge);

    // Repoints `head` and `body` to the new dummy's zones while the challenge dummy still exists,
    // so a wrongly routed report would show up as a third entry.
    Make();
    // A plain dummy's zones have nobody to tell; they must not reach the challenge dummy.
    head->ResolveAdditionalEvents(models, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(challenge->reports.size(), 2u);
}

}  // namespace CombatDummyTestsLocal
}  // namespace CombatTests
