/*
 * Drives PlayEffectArea and InteractionMarkers on live objects inside a TestHost and checks what
 * they leave on their targets. The area cases hand trigger entries straight to the component, then
 * read the particle system's play count and the collider's enabled flag. The marker test advances
 * time in fixed frames, so the scale it expects follows from the frame count alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestHost.h"
#include "world/scene/InteractionMarkers.h"
#include "world/scene/PlayEffectArea.h"

namespace PlayEffectAreaTestsLocal {

using Tundralis::Gameplay::InteractionMarkers;
using Tundralis::Gameplay::PlayEffectArea;

struct AreaCase {
    const char* name;
    int activations;
    int visitorLayer;
    int entries;
    int plays;
    bool colliderStaysOn;
};

class PlayEffectAreaEntries : public ::testing::TestWithParam<AreaCase> {
protected:
    Tests::TestHost host;
};

TEST_P(PlayEffectAreaEntries, PlayOnAffectedEntriesUntilSpent) {
    const AreaCase& c = GetParam();
    auto* sparks = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    auto* object = Engine::GameObject::Create("Puddle");
    // The object stays inactive until Setup has given the area its effect, activation budget and
    // layer mask, so activation finds them in place.
    object->SetActive(false);
    auto* trigger = object->AddComponent<Engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    auto* area = object->AddComponent<PlayEffectArea>();
    // The mask has bit 3 alone set: a visitor on layer 3 matches (8 & 8), one on layer 4 does not
    // (16 & 8 = 0).
    area->Setup({Engine::Ref<Engine::ParticleSystem>(sparks)}, c.activations, 1 << 3);
    object->SetActive(true);
    auto* visitor = Engine::GameObject::Create("Visitor");
    visitor->SetLayer(c.visitorLayer);
    auto* body = visitor->AddComponent<Engine::BoxCollider>();
    // Entries are passed in by hand, so their number is exact and needs no physics step. They go
    // on after the budget is spent, to show that a late entry adds no play.
    for (int i = 0; i < c.entries; ++i) area->OnTriggerEnter(*body);
    EXPECT_EQ(sparks->PlayCount(), c.plays);
    EXPECT_EQ(trigger->IsEnabled(), c.colliderStaysOn);
}

// With 2 activations the third entry adds nothing and the collider is off. A budget of -1 plays on
// all 4 entries and keeps it on. On layer 4 the entries use up no activation, so the collider
// stays on there too.
INSTANTIATE_TEST_SUITE_P(Areas, PlayEffectAreaEntries,
                         ::testing::Values(AreaCase{"OnceByDefault", 1, 3, 3, 1, false},
                                           AreaCase{"TwiceThenSpent", 2, 3, 3, 2, false},
                                           AreaCase{"UnlimitedPlaysEveryTime", -1, 3, 4, 4, true},
                                           AreaCase{"OtherLayerPlaysNothing", 2, 4, 3, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InteractionMarkersTest, PulseBetweenFullAndNinetyPercentAndHideForCinematics) {
    Tests::TestHost host;
    auto* arrow = Engine::GameObject::Create("Arrow");
    arrow->GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto* renderer = arrow->AddComponent<Engine::MeshRenderer>();
    auto* glow = Engine::GameObject::Create("Glow");
    auto* markers = Engine::GameObject::Create("Markers")->AddComponent<InteractionMarkers>();
    markers->Setup({Engine::Ref<Engine::Renderer>(renderer)}, {Engine::Ref<Engine::GameObject>(glow)});
    host.StepFrames(6, 0.125f);  // 0.75 s: fully shrunk
    // The pulse is relative to the authored size, not to 1: 2.0 x 0.9 = 1.8.
    EXPECT_NEAR(arrow->GetTransform().GetLocalScale().x, 1.8f, 1e-5f);
    host.StepFrames(6, 0.125f);
    EXPECT_NEAR(arrow->GetTransform().GetLocalScale().x, 2.0f, 1e-5f) << "and back";
    // Markers given as renderers are switched by their enabled flag, those given as objects by
    // their active flag.
    markers->ToggleMarkersVisibility(false);
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_FALSE(glow->IsActiveSelf());
    markers->ToggleMarkersVisibility(true);
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_TRUE(glow->IsActiveSelf());
}

}  // namespace PlayEffectAreaTestsLocal
