/*
 * Checks the dog's shipped content against the code that runs it: the template, its state list,
 * the skins, the animator controller, the behaviour tree and the clip events. One fixture
 * instantiates the shipped template and leaves Init to the test that needs a running dog; the
 * other writes small templates holding just a state list and returns the text of the refusal. Both
 * clear the scene objects registry before and after, because it is shared by the whole process,
 * and register the dog's types before a template is loaded. The clip test needs no dog and
 * compares the JSON with the declared methods.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/enemies/VisualLayer.h"
#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionInteraction.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/CompanionViewHandler.h"
#include "companion/config/CompanionConfig.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/HeadSightConeLimiter.h"
#include "companion/skins/SkinsSettings.h"
#include "companion/VisualLayersBaker.h"
#include "framework/BraskLogCapture.h"
#include "framework/TypeExtensions.h"
#include "items/RegisterItemsTypes.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/ShippedDogTypes.h"
#include "tests/support/TestHost.h"

namespace ShippedDogTestsLocal {

using namespace Tundralis::Gameplay::Companion;


// The shipped dog template, built as the spawn model builds it.
class ShippedDogTest : public ::testing::Test {
protected:
    // The registry is cleared first so that leftovers of an earlier test are not counted with this
    // dog's entries. The types must be known before LoadTemplate, since the template names its
    // components by type.
    ShippedDogTest() : host(Tests::ShippedContentDir()) {
        Tundralis::SceneObjectsRegistry::Clear();
        Tests::RegisterShippedDogTypes(Engine::TypeRegistry::Global());
        dog = Engine::Instantiate(host.GetRuntime().LoadTemplate("DogCompanion"))->GetComponent<Companion>();
    }
    ~ShippedDogTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    Tests::TestHost host;
    CompanionConfig config;
    // Borrowed: the fixture never deletes the dog. It stays null if the template has no Companion,
    // which is why the tests assert it first.
    Companion* dog = nullptr;
};

// A dog of only a state list: the shipped one, or one changed by the case.
class DogStateListTest : public ::testing::Test {
protected:
    DogStateListTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        Tests::RegisterShippedDogTypes(Engine::TypeRegistry::Global());
        // Some content errors may arrive through this event instead of as an exception, so their
        // texts are collected here for Make to return.
        failed = Engine::Subscription(host.GetRuntime().ContentFailed,
                                      [this](const Engine::ContentError& error) { refusals.push_back(error.what()); });
    }
    ~DogStateListTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Takes the list from the first Companion component in the shipped JSON. If there is none the
    // result is empty, and the size check in the test stops there.
    static std::vector<std::string> ShippedStates() {
        const nlohmann::json shipped = nlohmann::json::parse(Tests::RequiredShippedText("templates/DogCompanion.json"));
        for (const auto& component : shipped["components"])
            if (component["$type"] == "Tundralis.Gameplay.Companion.Companion")
                return component["fields"]["_stateDataTypes"].get<std::vector<std::string>>();
        return {};
    }
    // Makes the dog as the spawn model does (template, then Init); the refusal's text, empty when it runs.
    std::string Make(const std::vector<std::string>& states) {
        // A name per dog: the runtime keeps a template once read.
        const std::string name = "ListedDog" + std::to_string(++made);
        // The smallest template that can carry the list: a name and one Companion component with
        // its _stateDataTypes field. The file name must match the name passed to LoadTemplate
        // below.
        const nlohmann::json dogTemplate = {
            {"name", name},
            {"components", {{{"$type", "Tundralis.Gameplay.Companion.Companion"}, {"fields", {{"_stateDataTypes", states}}}}}}};
        host.WriteContent("templates/" + name + ".json", dogTemplate.dump());
        // Refusals of an earlier dog must not be returned as the result for this one.
        refusals.clear();
        try {
            Engine::GameObject* object = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate(name));
            // Stored before Init, so a dog that Init refuses can still be reached by the test.
            dog = object->GetComponent<Companion>();
            dog->Init(nullptr, &config);
        } catch (const Engine::ContentError& error) {
            // A thrown error takes precedence over the collected ones; without a throw, the first
            // collected refusal is returned.
            return error.what();
        }
        return refusals.empty() ? std::string() : refusals.front();
    }

    Tests::TestHost host;
    CompanionConfig config;
    Companion* dog = nullptr;
    Engine::Subscription failed;
    std::vector<std::string> refusals;
    // Raised before use, so the first dog is ListedDog1, the second ListedDog2.
    int made = 0;
};

TEST_F(DogStateListTest, TheShippedListRunsAndAClassTheDogCannotRunIsAContentErrorNamingTheFileAndTheClass) {
    const std::vector<std::string> states = ShippedStates();
    ASSERT_EQ(states.size(), 10u);
    // The unchanged list must run first: it shows that the refusals below come from the changes to
    // the list and not from the reduced template. It also uses up the name ListedDog1, and the
    // file names expected below depend on this order of calls.
    EXPECT_EQ(Make(states), "");

    std::vector<std::string> unknown = states;
    unknown.push_back("Tundralis.Gameplay.Companion.NoSuchState");
    const std::string unknownRefusal = Make(unknown);
    EXPECT_NE(unknownRefusal.find("Tundralis.Gameplay.Companion.NoSuchState"), std::string::npos) << unknownRefusal;
    EXPECT_NE(unknownRefusal.find("ListedDog2.json"), std::string::npos) << unknownRefusal;

    // The dig request writes into the digging state's container.
    std::vector<std::string> noDigging;
    // Drops one state and keeps the order of the other nine. Every class left in the list is
    // known, so the refusal has to come from the missing container and names that instead of a
    // state.
    for (const std::string& state : states)
        if (state != "Tundralis.Gameplay.Companion.DiggingLootState") noDigging.push_back(state);
    const std::string missingRefusal = Make(noDigging);
    EXPECT_NE(missingRefusal.find("DiggingLootStateDataContainer"), std::string::npos) << missingRefusal;
    EXPECT_NE(missingRefusal.find("ListedDog3.json"), std::string::npos) << missingRefusal;
    ASSERT_NE(dog, nullptr);
    EXPECT_FALSE(dog->TrySetDigging(true, nullptr)) << "a request of the refused dog does nothing";
}

TEST_F(ShippedDogTest, TheTemplateWiresTheDogsPartsAndRegistersItsSkin) {
    ASSERT_NE(dog, nullptr);
    EXPECT_NE(dog->PathfindingBehaviour(), nullptr);
    ASSERT_NE(dog->Animation(), nullptr);
    // Compares the pointers: the animation must use the very component the dog uses, not just have
    // one of its own.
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
    // Exactly one entry shows that building the dog registers its skin once. The count relies on
    // the registry having been emptied in the fixture's constructor.
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllIdLess<ISkinable>().size(), 1u);
}

// A vest over the breed needs the baker: the shipped looks bake into one
// mesh of two parts over the dog's armature, nothing logged.
TEST_F(ShippedDogTest, AVestOverTheBreedBakesIntoOneMeshOnTheArmature) {
    ASSERT_NE(dog, nullptr);
    // This test also reads the skins settings, so the item types are registered before that asset
    // is loaded.
    Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle handle = catalogue.LoadAsset<Tundralis::SkinsSettings>("Settings/SkinsSettings");
    const auto* skins = handle.ResultAs<Tundralis::SkinsSettings>();
    ASSERT_NE(skins, nullptr);
    const Tundralis::SkinSettings* breed =
        skins->GetSkinSettings(Tundralis::SkinableObjectId::DogCompanionSkin, Tundralis::SkinId::DogBreed_Husky);
    // The accessory id is formed from the item and the breed together, so this finds the vest's
    // settings for this breed.
    const Tundralis::AccessorySettings* vest = skins->GetAccessorySettings(
        skins->ToSkinAccessoryId(Tundralis::ItemId::CompanionDog_WarmVest, Tundralis::SkinId::DogBreed_Husky));
    // Fatal on purpose: front() is called on both lists below, and on an empty vector that is
    // undefined behaviour.
    ASSERT_TRUE(breed != nullptr && !breed->BaseLayers.empty());
    ASSERT_TRUE(vest != nullptr && !vest->AccessoryLayers.empty());

    CompanionViewHandler* view = dog->ViewHandler();
    ASSERT_NE(view, nullptr);
    Engine::SkinnedMeshRenderer* body = view->MainRenderer();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetGameObject()->GetComponent<Tundralis::Gameplay::VisualLayersBaker>(), nullptr);
    Engine::Transform* armature = dog->GetGameObject()->GetTransform().Find("Armature");
    ASSERT_NE(armature, nullptr);

    // The framework and the engine log separately, so both are watched. The capture starts just
    // before the bake, and the engine's errors are counted beforehand, so that only errors raised
    // by the bake fail the test.
    Brask::BraskLogCapture frameworkLog;
    const size_t engineErrors = host.GetLog().Messages(Engine::LogLevel::Error).size();
    // Holds pointers into the loaded settings, not copies of the layers.
    const std::vector<const Tundralis::Gameplay::VisualLayer*> accessories{&vest->AccessoryLayers.front()};
    view->SetVisualPreset(breed->BaseLayers.front(), &accessories);
    EXPECT_TRUE(frameworkLog.Messages(Engine::LogLevel::Error).empty())
        << ::testing::PrintToString(frameworkLog.Messages(Engine::LogLevel::Error));
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error).size(), engineErrors);
    ASSERT_NE(body->GetSharedMesh(), nullptr);
    // The combined mesh's name shows that the baker made this mesh, rather than the breed's own
    // mesh being assigned directly.
    EXPECT_EQ(body->GetSharedMesh()->GetName(), Tundralis::Gameplay::VisualLayersBaker::CombinedMeshName);
    ASSERT_EQ(body->GetSharedMaterials().size(), 2u);
    // The order of materials matters, as a renderer matches them to the mesh parts by index: the
    // breed's part comes first, the vest's second.
    EXPECT_EQ(body->GetSharedMaterials()[0], breed->BaseLayers.front().Material);
    EXPECT_EQ(body->GetSharedMaterials()[1], vest->AccessoryLayers.front().Material);
    EXPECT_EQ(body->GetRootBone(), armature);

    // The breed alone goes back to the simple look.
    view->SetVisualPreset(breed->BaseLayers.front(), nullptr);
    // With no accessories the renderer must hold the breed's own mesh again, and a single
    // material; a vest material left in the second slot would fail the size check.
    EXPECT_EQ(body->GetSharedMesh(), breed->BaseLayers.front().Entries.front().Mesh);
    ASSERT_EQ(body->GetSharedMaterials().size(), 1u);
    EXPECT_NE(body->GetSharedMaterials()[0], nullptr);
}

TEST_F(ShippedDogTest, TheControllerHasEveryParameterTheAnimationWrites) {
    ASSERT_NE(dog, nullptr);
    const Engine::Animator* animator = dog->Animation()->Animator();
    const CompanionAnimatorHashes& hashes = CompanionAnimatorHashes::Get();
    // The animation addresses parameters by hash, so a parameter renamed in the controller would
    // not show up when compiling. On failure the hash is turned back into its name for the
    // message.
    for (int hash : {hashes.Speed, hashes.LayDown, hashes.SitDown, hashes.StandUp, hashes.Sitting, hashes.IdleInterruption,
                     hashes.IdleInterruptionIndex, hashes.SittingPetIndex, hashes.CanPetWhileSleeping, hashes.Pet,
                     hashes.Digging, hashes.MeleeAttackTrigger, hashes.RangeAttackTrigger, hashes.GetOnVehicle,
                     hashes.DrivingSideLean, hashes.IsSearchingForLoot, hashes.CombatBarkNoTarget})
        EXPECT_TRUE(animator->HasParameter(hash)) << Engine::Animator::HashName(hash);
}

TEST_F(ShippedDogTest, TheShippedTreeStartsTheDogFollowingAndTakesAnIdleRequestThere) {
    ASSERT_NE(dog, nullptr);
    ASSERT_FALSE(dog->BehaviourTree()->Tree().IsEmpty());
    // The template alone does not make the dog run: it is initialised, marked ready, and only then
    // is its tree switched on. The frames after that let the tree choose the first state.
    dog->Init(nullptr, &config);
    dog->SetIsReady(true);
    dog->SetActiveBehaviourTree(true);
    host.StepFrames(2);
    // Asks the machine anew on each call, so the same lambda serves after every change of state.
    // The result is optional, hence the has_value check before it is first dereferenced.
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
    // With exceptions turned off, text that is not valid JSON gives a discarded value. That value
    // is no object, so the assertion below reports it instead of a throw ending the test.
    const nlohmann::json controller =
        nlohmann::json::parse(Tests::ShippedText("animation/Dog.controller.json"), nullptr, false);
    ASSERT_TRUE(controller.is_object());
    std::set<std::string> declared;
    // Declared may give null; the set then stays empty and every clip event fails its check, so
    // missing declarations cannot pass unnoticed.
    if (const auto* methods = Engine::MethodRegistry::Global().Declared(typeid(CompanionAnimation)))
        for (const Engine::MethodInfo& method : *methods) declared.insert(method.name);
    int events = 0;
    for (const auto& state : controller["layers"][0]["states"]) {
        const nlohmann::json clip = nlohmann::json::parse(Tests::ShippedText(state["clip"].get<std::string>()), nullptr, false);
        ASSERT_TRUE(clip.is_object()) << state["clip"];
        // A clip without an events field is allowed and counts as having none.
        for (const auto& event : clip.value("events", nlohmann::json::array())) {
            ++events;
            EXPECT_EQ(declared.count(event["function"].get<std::string>()), 1u) << event["function"];
        }
    }
    // Guards against an empty pass: if the clips lost their events, the loop above would check
    // nothing and still succeed. More events than 17 are fine.
    EXPECT_GE(events, 17);
}

}  // namespace ShippedDogTestsLocal
