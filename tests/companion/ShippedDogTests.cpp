#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/enemies/VisualLayer.h"
#include "combat/RegisterCombatTypes.h"
#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionInteraction.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/CompanionViewHandler.h"
#include "companion/config/CompanionConfig.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/HeadSightConeLimiter.h"
#include "companion/RegisterCompanionTypes.h"
#include "companion/skins/SkinsSettings.h"
#include "companion/VisualLayersBaker.h"
#include "framework/BraskLogCapture.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/TypeExtensions.h"
#include "items/RegisterItemsTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/render/Mesh.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "world/RegisterWorldTypes.h"

namespace ShippedDogTestsLocal {

using namespace Tundralis::Gameplay::Companion;

// The shipped dog template, built as the spawn model builds it.
class ShippedDogTest : public ::testing::Test {
protected:
    ShippedDogTest() : host(Tests::ShippedContentDir()) {
        Tundralis::SceneObjectsRegistry::Clear();
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformBtTypes(types);
        Engine::RegisterPlatformPhysicsTypes(types);
        Engine::RegisterPlatformAnimationTypes(types);
        Engine::RegisterPlatformRenderTypes(types);
        Engine::RegisterPlatformNavigationTypes(types);
        Brask::RegisterFrameworkTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::RegisterPlayerTypes(types);
        Tundralis::Gameplay::RegisterWorldTypes(types);
        Tundralis::RegisterCombatTypes(types);
        Tundralis::RegisterCompanionTypes(types);
        dog = Engine::Instantiate(host.GetRuntime().LoadTemplate("DogCompanion"))->GetComponent<Companion>();
    }
    ~ShippedDogTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    Tests::TestHost host;
    CompanionConfig config;
    Companion* dog = nullptr;
};

TEST_F(ShippedDogTest, TheTemplateWiresTheDogsPartsAndRegistersItsSkin) {
    ASSERT_NE(dog, nullptr);
    EXPECT_NE(dog->PathfindingBehaviour(), nullptr);
    ASSERT_NE(dog->Animation(), nullptr);
    EXPECT_EQ(dog->Animation()->Pathfinding(), dog->PathfindingBehaviour());
    EXPECT_NE(dog->Animation()->Animator(), nullptr);
    ASSERT_NE(dog->ViewHandler(), nullptr);
    ASSERT_NE(dog->ViewHandler()->MainRenderer(), nullptr);
    EXPECT_EQ(dog->ViewHandler()->MainRenderer()->GetGameObject()->GetName(), "Body");
    EXPECT_NE(dog->Interaction(), nullptr);
    EXPECT_NE(dog->Rigidbody(), nullptr);
    EXPECT_NE(dog->UiOwner(), nullptr);
    EXPECT_NE(dog->SnowDestroyer(), nullptr);
    EXPECT_NE(dog->GetGameObject()->GetComponent<Tundralis::HeadSightConeLimiter>(), nullptr);
    EXPECT_EQ(dog->StateDataTypes().size(), 10u);
    ASSERT_EQ(dog->EngagementTriggersData().size(), 2u);
    for (const Companion::EngagementTriggerData& entry : dog->EngagementTriggersData()) {
        ASSERT_NE(entry.Trigger.Get(), nullptr);
        EXPECT_FALSE(entry.Trigger->IsInteractable());  // off until the dog's state asks for it
        EXPECT_NE(entry.Trigger->CharacterEngagementPosition(), nullptr);
    }
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllIdLess<ISkinable>().size(), 1u);
}

// A vest over the breed needs the baker: the shipped looks bake into one
// mesh of two parts over the dog's armature, nothing logged.
TEST_F(ShippedDogTest, AVestOverTheBreedBakesIntoOneMeshOnTheArmature) {
    ASSERT_NE(dog, nullptr);
    Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle handle = catalogue.LoadAsset<Tundralis::SkinsSettings>("Settings/SkinsSettings");
    const auto* skins = handle.ResultAs<Tundralis::SkinsSettings>();
    ASSERT_NE(skins, nullptr);
    const Tundralis::SkinSettings* breed =
        skins->GetSkinSettings(Tundralis::SkinableObjectId::DogCompanionSkin, Tundralis::SkinId::DogBreed_Husky);
    const Tundralis::AccessorySettings* vest = skins->GetAccessorySettings(
        skins->ToSkinAccessoryId(Tundralis::ItemId::CompanionDog_WarmVest, Tundralis::SkinId::DogBreed_Husky));
    ASSERT_TRUE(breed != nullptr && !breed->BaseLayers.empty());
    ASSERT_TRUE(vest != nullptr && !vest->AccessoryLayers.empty());

    CompanionViewHandler* view = dog->ViewHandler();
    ASSERT_NE(view, nullptr);
    Engine::SkinnedMeshRenderer* body = view->MainRenderer();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetGameObject()->GetComponent<Tundralis::Gameplay::VisualLayersBaker>(), nullptr);
    Engine::Transform* armature = dog->GetGameObject()->GetTransform().Find("Armature");
    ASSERT_NE(armature, nullptr);

    Brask::BraskLogCapture frameworkLog;
    const size_t engineErrors = host.GetLog().Messages(Engine::LogLevel::Error).size();
    const std::vector<const Tundralis::Gameplay::VisualLayer*> accessories{&vest->AccessoryLayers.front()};
    view->SetVisualPreset(breed->BaseLayers.front(), &accessories);
    EXPECT_TRUE(frameworkLog.Messages(Engine::LogLevel::Error).empty())
        << ::testing::PrintToString(frameworkLog.Messages(Engine::LogLevel::Error));
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error).size(), engineErrors);
    ASSERT_NE(body->GetSharedMesh(), nullptr);
    EXPECT_EQ(body->GetSharedMesh()->GetName(), Tundralis::Gameplay::VisualLayersBaker::CombinedMeshName);
    ASSERT_EQ(body->GetSharedMaterials().size(), 2u);
    EXPECT_EQ(body->GetSharedMaterials()[0], breed->BaseLayers.front().Material);
    EXPECT_EQ(body->GetSharedMaterials()[1], vest->AccessoryLayers.front().Material);
    EXPECT_EQ(body->GetRootBone(), armature);

    // The breed alone goes back to the simple look.
    view->SetVisualPreset(breed->BaseLayers.front(), nullptr);
    EXPECT_EQ(body->GetSharedMesh(), breed->BaseLayers.front().Entries.front().Mesh);
    ASSERT_EQ(body->GetSharedMaterials().size(), 1u);
    EXPECT_NE(body->GetSharedMaterials()[0], nullptr);
}

TEST_F(ShippedDogTest, TheControllerHasEveryParameterTheAnimationWrites) {
    ASSERT_NE(dog, nullptr);
    const Engine::Animator* animator = dog->Animation()->Animator();
    const CompanionAnimatorHashes& hashes = CompanionAnimatorHashes::Get();
    for (int hash : {hashes.Speed, hashes.LayDown, hashes.SitDown, hashes.StandUp, hashes.Sitting, hashes.IdleInterruption,
                     hashes.IdleInterruptionIndex, hashes.SittingPetIndex, hashes.CanPetWhileSleeping, hashes.Pet,
                     hashes.Digging, hashes.MeleeAttackTrigger, hashes.RangeAttackTrigger, hashes.GetOnVehicle,
                     hashes.DrivingSideLean, hashes.IsSearchingForLoot, hashes.CombatBarkNoTarget})
        EXPECT_TRUE(animator->HasParameter(hash)) << Engine::Animator::HashName(hash);
}

TEST_F(ShippedDogTest, TheShippedTreeStartsTheDogFollowingAndTakesAnIdleRequestThere) {
    ASSERT_NE(dog, nullptr);
    ASSERT_FALSE(dog->BehaviourTree()->Tree().IsEmpty());
    dog->Init(nullptr, &config);
    dog->SetIsReady(true);
    dog->SetActiveBehaviourTree(true);
    host.StepFrames(2);
    const auto type = [this] { return dog->GetStateMachine()->GetCurrentStateType(); };
    ASSERT_TRUE(type().has_value());
    EXPECT_EQ(Brask::TypeExtensions::GetName(*type()), "FollowingCharacterState");

    // Following accepts an unforced idle request; the tree then waits.
    dog->SetIdleWaiting(true, false);
    host.StepFrames(2);
    EXPECT_EQ(Brask::TypeExtensions::GetName(*type()), "WaitingIdleState");
    EXPECT_TRUE(dog->IsWaitingIdle());
    // A forced quit of the waiting state withdraws the request and the dog follows again.
    dog->ForceQuitCurrentState();
    host.StepFrames(2);
    EXPECT_EQ(Brask::TypeExtensions::GetName(*type()), "FollowingCharacterState");
}

TEST(ShippedDogClips, EveryEventOfTheDogsClipsNamesAnEntryPointOfItsAnimation) {
    CompanionAnimation::DeclareClipEventReceivers();
    const nlohmann::json controller =
        nlohmann::json::parse(Tests::ShippedText("animation/Dog.controller.json"), nullptr, false);
    ASSERT_TRUE(controller.is_object());
    std::set<std::string> declared;
    if (const auto* methods = Engine::MethodRegistry::Global().Declared(typeid(CompanionAnimation)))
        for (const Engine::MethodInfo& method : *methods) declared.insert(method.name);
    int events = 0;
    for (const auto& state : controller["layers"][0]["states"]) {
        const nlohmann::json clip = nlohmann::json::parse(Tests::ShippedText(state["clip"].get<std::string>()), nullptr, false);
        ASSERT_TRUE(clip.is_object()) << state["clip"];
        for (const auto& event : clip.value("events", nlohmann::json::array())) {
            ++events;
            EXPECT_EQ(declared.count(event["function"].get<std::string>()), 1u) << event["function"];
        }
    }
    EXPECT_GE(events, 17);
}

}  // namespace ShippedDogTestsLocal
