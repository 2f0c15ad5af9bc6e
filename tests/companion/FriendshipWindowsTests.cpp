#include <gtest/gtest.h>

#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/TestHost.h"

namespace {

using namespace Tundralis;
using Gameplay::Companion::CompanionFriendshipInspectTrigger;

TEST(FriendshipWindowTriggerTest, InitTakesTheStartStateAndTheTriggerSwitchesItsMarkerAndCollider) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("InspectTrigger");
    auto* marker = Engine::GameObject::Create("Paw", &object->GetTransform());
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    auto* trigger = object->AddComponent<CompanionFriendshipInspectTrigger>();
    trigger->SetParts(marker, collider, nullptr, nullptr);
    struct Row {
        bool activeAtStart;
    };
    for (const Row row : {Row{false}, Row{true}}) {
        trigger->SetTriggerState(!row.activeAtStart);
        trigger->SetActiveAtStart(row.activeAtStart);
        trigger->Init(FriendshipableObjectId::DogCompanion);
        EXPECT_EQ(trigger->IsInteractable(), row.activeAtStart);
        EXPECT_EQ(marker->IsActiveSelf(), row.activeAtStart);
        EXPECT_EQ(collider->IsEnabled(), row.activeAtStart);
    }
    trigger->Disable();
    EXPECT_FALSE(trigger->IsInteractable());
    EXPECT_FALSE(marker->IsActiveSelf());
    EXPECT_FALSE(collider->IsEnabled());
    trigger->Enable();
    EXPECT_TRUE(trigger->IsInteractable());
    EXPECT_TRUE(collider->IsEnabled());
}

}  // namespace
