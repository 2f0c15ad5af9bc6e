/*
 * Checks the model that dresses the dog in its equipped breed and runs its off-screen marker in
 * the HUD. The fixtures build on each other: a dog with equipment and skins, then a HUD with its
 * marker list, then a base scene with friendship and a dog bed. Tests mostly raise the events the
 * model listens to by hand and read the outcome from the renderer's mesh or the marker's
 * visibility. For the marker the order matters: make the model, call OnGameLoaded, then step
 * frames so that its set-up can find the HUD.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/enemies/VisualLayer.h"
#include "companion/Companion.h"
#include "companion/CompanionViewHandler.h"
#include "companion/config/CompanionConfig.h"
#include "companion/friendship/FriendshipableObjectData.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/models/CompanionDogVisualModel.h"
#include "companion/RegisterCompanionActorTypes.h"
#include "companion/skins/SkinsModel.h"
#include "companion/skins/SkinsSettings.h"
#include "companion/statemachine/StateMachine.h"
#include "companion/states/DiggingLootState.h"
#include "companion/states/FollowingCharacterState.h"
#include "companion/states/IsWaitingForPetState.h"
#include "companion/states/ScavengeForLootCacheState.h"
#include "hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "hud/indicators/OffScreenTargetIndicatorViewModel.h"
#include "items/inventory/DogSkin.h"
#include "items/inventory/EquipmentManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "spine/time/TimeModel.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"
#include "tests/companion/DogBedStandIn.h"
#include "tests/companion/DogRig.h"
#include "tests/items/EquipmentTestSupport.h"

namespace CompanionDogVisualModelTestsLocal {

using namespace Tundralis::Gameplay::Companion;
using Tundralis::ItemId;
using Tundralis::SkinId;

// Two breeds the player may own.
constexpr const char* DogCatalogue = R"({
    "_resources": [{"_id": "Wood"}],
    "_dogSkinSettings": [
        {"_id": "CompanionDogSkin_BelgianMalinois", "_category": "Equipment", "_equipmentSlot": "DogSkin",
         "_skindId": "DogBreed_Belgian", "_icon": "Icons/Belgian"},
        {"_id": "CompanionDogSkin_Husky", "_category": "Equipment", "_equipmentSlot": "DogSkin",
         "_skindId": "DogBreed_Husky", "_icon": "Icons/Husky"}]
})";

// The catalogue loaded before the equipment holders are made over it.
class DogCatalogueFixture : public ItemsTests::InventoryFixture {
protected:
    // This has to happen in a base class: its constructor finishes before the derived fixture's
    // members are initialised, and equipment{items} there would otherwise be handed a null
    // pointer.
    DogCatalogueFixture() { items = LoadCatalogue(DogCatalogue); }
    const Tundralis::ItemsSettings* items = nullptr;
};

// A dog built by code with its look, the skins model over it (one mesh per
// breed) and the player's equipment.
class CompanionDogVisualModelTest : public DogCatalogueFixture {
protected:
    CompanionDogVisualModelTest() {
        // The registry is static and so shared by the tests of one process; it is emptied before
        // and after each test so that no object of one test turns up in the next.
        Tundralis::SceneObjectsRegistry::Clear();
        // The global type registry outlives a single test, so a later test finds the name present
        // and skips the registration.
        if (!Engine::TypeRegistry::Global().Contains("Tundralis.Gameplay.Companion.Companion"))
            RegisterCompanionActorTypes(Engine::TypeRegistry::Global());
        // The renderer sits on a child of the dog's object and starts without a mesh, so a null
        // shared mesh means that the dog has not been dressed.
        renderer = Engine::GameObject::Create("Body", &rig.object->GetTransform())->AddComponent<Engine::SkinnedMeshRenderer>();
        view = rig.object->AddComponent<CompanionViewHandler>();
        view->SetUp(renderer, nullptr);
        dog = rig.object->AddComponent<Companion>();
        Companion::Parts parts;
        parts.animation = rig.animation;
        parts.viewHandler = view;
        // The parts are set before Init, so the dog starts with its animation and view in place.
        dog->SetParts(std::move(parts));
        dog->Init(nullptr, &config);

        Tundralis::SkinableObjectSettings dogLooks;
        dogLooks.SkinableId = Tundralis::SkinableObjectId::DogCompanionSkin;
        dogLooks.SkinsData.push_back(Breed(SkinId::DogBreed_Belgian, belgian));
        dogLooks.SkinsData.push_back(Breed(SkinId::DogBreed_Husky, husky));
        looks._skinableObjects.push_back(std::move(dogLooks));
        // Made once the looks are complete. The model points at looks, which is declared before
        // skins and therefore destroyed after it.
        skins = std::make_unique<Tundralis::SkinsModel>(&looks);
    }
    ~CompanionDogVisualModelTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Gives a breed one base layer with a material of its own and the given mesh. Tests tell the
    // breeds apart by the mesh pointer alone.
    static Tundralis::SkinSettings Breed(SkinId id, const std::shared_ptr<Engine::Mesh>& mesh) {
        Tundralis::SkinSettings skin;
        skin.Id = id;
        skin.BaseLayers.push_back(Tundralis::Gameplay::VisualLayer{std::make_shared<Engine::Material>(), {{mesh}}});
        return skin;
    }
    // Builds the model without loading it. dogThere decides whether the spawn source finds the dog
    // at once; with false the model can learn of it only through the spawned event. Friendship and
    // scene objects stay null unless a test needs the base scene's rules.
    std::unique_ptr<CompanionDogVisualModel> MakeModel(bool dogThere, bool busyScene = false,
                                                       Tundralis::FriendshipModel* friendship = nullptr,
                                                       Tundralis::Gameplay::SceneStateChangableObjectsModel* objects = nullptr) {
        CompanionDogVisualModel::Collaborators c;
        c.friendship = friendship;
        c.stateChangeables = objects;
        // The flag is captured by value because the function is kept beyond this call, when the
        // parameter is gone.
        c.isExpeditionOrScavenge = [busyScene] { return busyScene; };
        // Reads the member at each call, so a test can drop the HUD or bring a new one after the
        // model has been made.
        c.hudIndicators = [this] { return hud; };
        c.equipment = &manager;
        c.skins = skins.get();
        c.skinsSettings = &looks;
        // dogThere is copied into the function, while dog is read through the fixture at each
        // call.
        c.spawn = CompanionSpawnSource{[this, dogThere](Tundralis::FriendshipableObjectId) { return dogThere ? dog : nullptr; },
                                       &spawned};
        return std::make_unique<CompanionDogVisualModel>(std::move(c));
    }

    // The manager is made over both holders, so they must stay declared ahead of it.
    Tundralis::EquipmentHolder equipment{items};
    Tundralis::GunComponentsHolder components{items};
    Tundralis::EquipmentManager manager{equipment, components};
    CompanionTests::DogRig rig{host};
    CompanionConfig config;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    CompanionViewHandler* view = nullptr;
    Companion* dog = nullptr;
    std::shared_ptr<Engine::Mesh> belgian = std::make_shared<Engine::Mesh>("Belgian", Engine::Bounds());
    std::shared_ptr<Engine::Mesh> husky = std::make_shared<Engine::Mesh>("Husky", Engine::Bounds());
    Tundralis::SkinsSettings looks;
    std::unique_ptr<Tundralis::SkinsModel> skins;
    Engine::Event<Companion&> spawned;
    Tundralis::TimeModel time;
    // The HUD window's marker list; null while there is no HUD.
    std::shared_ptr<Tundralis::UI::OffScreenTargetIndicatorsViewModel> hud;
};

// The dog in a scavenge, with the HUD's marker list there from the start.
class DogMarkerTest : public CompanionDogVisualModelTest {
protected:
    // The HUD is built with empty sources, so the list holds what the tests and the model put
    // there. The husky skin is equipped at once by the last argument, which gives the marker a
    // breed and an icon from the start.
    DogMarkerTest() {
        hud = std::make_shared<Tundralis::UI::OffScreenTargetIndicatorsViewModel>(
            Tundralis::UI::OffScreenTargetIndicatorsViewModel::Sources{}, time);
        huskySkin = manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_Husky, true);
    }
    // Runs while the dog, the HUD and the equipment still exist, as base members are destroyed
    // later. Tests that dispose the model themselves get a second call here, so Dispose has to
    // bear being repeated.
    ~DogMarkerTest() override {
        if (model) model->Dispose();
    }
    // The model once the marker is set up (the HUD waited for, then one frame).
    void Load() {
        // The dog is there and the scene counts as an expedition or scavenge, so the dog's states
        // drive the marker.
        model = MakeModel(true, true);
        model->OnGameLoaded();
        host.StepFrames(3);
    }
    // Looks the marker up anew by the dog's transform and gives null when there is none. It goes
    // through hud, so it must not be called while hud is null.
    Tundralis::UI::IOffScreenTargetIndicatorViewModel* Marker() const { return hud->GetIndicator(dog->GetTransform()); }
    // A missing marker counts as not shown, so a false result alone does not prove that the marker
    // exists; tests check Marker() first where that matters.
    bool MarkerShown() const { return Marker() != nullptr && Marker()->IsVisible()->Value(); }
    Companion::Machine& Machine() { return *dog->GetStateMachine(); }

    Tundralis::Equipment* huskySkin = nullptr;
    std::unique_ptr<CompanionDogVisualModel> model;
    // Initialised after the base constructor, so dog is already set. The tests pass these states
    // as event arguments and never make the machine enter them.
    ScavengeForLootCacheState running{dog};
    DiggingLootState digging{dog};
    IsWaitingForPetState waiting{dog};
    FollowingCharacterState following{dog};
};

TEST_F(CompanionDogVisualModelTest, TheDogWearsTheEquippedBreedAndGetsTheInitialOneBackWhenItsBreedComesOff) {
    // Owned but not worn: the last argument false leaves it off, so the husky made next is the one
    // the dog wears.
    manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_BelgianMalinois, false);
    Tundralis::Equipment* huskySkin = manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_Husky, true);
    ASSERT_NE(huskySkin, nullptr);
    auto model = MakeModel(true);
    // OnGameLoaded has not been called, so making the model is enough to dress a dog that is
    // already there.
    EXPECT_EQ(renderer->GetSharedMesh(), husky);

    manager.UnEquipItem(*huskySkin);
    // Nobody equipped the other breed here. Taking the husky off brings it back, and the slot
    // check below shows that it is really worn, not just drawn.
    EXPECT_EQ(renderer->GetSharedMesh(), belgian);
    EXPECT_NE(manager.GetEquipped<Tundralis::DogSkin>(Tundralis::EquipmentSlot::DogSkin), nullptr);
    model->Dispose();
}

TEST_F(CompanionDogVisualModelTest, ADogThatSpawnsLaterIsDressedThenAndOneWithoutABreedLogsTheError) {
    auto model = MakeModel(false);
    model->OnGameLoaded();
    // The dog arrives with an empty skin slot: the model logs its error and leaves the mesh alone.
    spawned.Raise(*dog);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, CompanionDogVisualModel::NoSkinError));
    EXPECT_EQ(renderer->GetSharedMesh(), nullptr);

    // Equipping a breed now is enough to dress the dog that spawned before; no second spawn event
    // is needed.
    manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_Husky, true);
    EXPECT_EQ(renderer->GetSharedMesh(), husky);
    // The marker waits for the HUD: there is none, nothing breaks.
    host.StepFrames(3);
    EXPECT_TRUE(model->IsIndicatorBehaviorInitialized());
}

TEST_F(DogMarkerTest, InAScavengeTheMarkerShowsWhileTheDogIsBusyWithACache) {
    Load();
    ASSERT_NE(Marker(), nullptr) << "the dog's marker is added once the HUD is there";
    // The icon comes from the worn skin's entry in the catalogue.
    EXPECT_EQ(Marker()->TargetSprite()->Value(), "Icons/Husky");
    EXPECT_FALSE(MarkerShown()) << "hidden until the dog is busy";

    struct Step {
        Tundralis::SimpleStateMachine::IState* state;
        bool shown;
    };
    // Shown and hidden steps alternate so that a handler that could only show, or only hide, would
    // fail. Digging followed by waiting checks that the marker stays on between two busy states,
    // and the last step covers a change to no state at all.
    for (const Step& step : {Step{&running, true}, Step{&following, false}, Step{&digging, true},
                             Step{&waiting, true}, Step{&following, false}, Step{nullptr, false}}) {
        // Raises the event directly; the machine's own current state does not change.
        Machine().StateChanged.Raise(nullptr, step.state);
        // The null check comes first because typeid on a dereferenced null pointer to a
        // polymorphic type throws.
        EXPECT_EQ(MarkerShown(), step.shown) << (step.state != nullptr ? typeid(*step.state).name() : "no state");
    }
    // Shows the marker again first; it is hidden after the loop, so the force quit would otherwise
    // have nothing to change.
    Machine().StateChanged.Raise(&following, &digging);
    Machine().OnForceQuit.Raise(&digging);
    EXPECT_FALSE(MarkerShown()) << "a force-quit state hides it";
}

TEST_F(DogMarkerTest, AChangeOfTheHudsListChecksTheMarkerAgainstTheDogsCurrentState) {
    Load();
    Machine().StateChanged.Raise(nullptr, &running);
    ASSERT_TRUE(MarkerShown());
    // The dog's own machine has not entered a busy state: the list's change hides the marker.
    Engine::GameObject* cache = Engine::GameObject::Create("Cache");
    hud->AddIndicator(&cache->GetTransform(), "Icons/Cache", Tundralis::UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::DogIndicator, 1.0f);
    EXPECT_FALSE(MarkerShown());
}

TEST_F(DogMarkerTest, TheMarkerIconFollowsTheBreedAndDisposalRemovesTheMarker) {
    // A second owned breed gives the dog something to change to when the husky comes off below.
    manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_BelgianMalinois, false);
    Load();
    ASSERT_NE(Marker(), nullptr);
    manager.UnEquipItem(*huskySkin);
    // The icon changes on the existing marker with no state change or reload.
    EXPECT_EQ(Marker()->TargetSprite()->Value(), "Icons/Belgian");
    model->Dispose();
    // Disposal takes the marker out of the HUD's list instead of just hiding it.
    EXPECT_EQ(Marker(), nullptr);
}

TEST_F(DogMarkerTest, OutsideExpeditionsAndScavengesTheStatesDoNotDriveTheMarker) {
    // The same dog and HUD, but the scene is no expedition or scavenge, and no friendship or scene
    // objects are given.
    model = MakeModel(true, false);
    model->OnGameLoaded();
    host.StepFrames(3);
    ASSERT_NE(Marker(), nullptr);
    EXPECT_FALSE(model->AllowForMarkerVisibility()) << "no dog bed built";
    Machine().StateChanged.Raise(nullptr, &running);
    EXPECT_FALSE(MarkerShown());
    // An explicit request does not override the rule either: the marker must also be allowed, and
    // without a built bed it is not.
    model->EnableDogOffscreenTargetIndicator(true);
    EXPECT_FALSE(MarkerShown()) << "not allowed in this scene";
}

TEST_F(DogMarkerTest, AHudThatIsGoneIsLeftAlone) {
    Load();
    ASSERT_NE(Marker(), nullptr);
    hud.reset();  // the HUD window was released with its list
    // From here the model gets a null list from hudIndicators. A state change, a show request and
    // the disposal must all cope with that.
    Machine().StateChanged.Raise(nullptr, &running);
    model->EnableDogOffscreenTargetIndicator(true);
    model->Dispose();
    EXPECT_TRUE(model->IsIndicatorBehaviorInitialized());
}

TEST_F(DogMarkerTest, WithoutAHudTheMarkerWaitsAndShowAndHideDoNothing) {
    // Drops the HUD made by the fixture, so the model loads and steps its frames with none.
    hud.reset();
    model = MakeModel(true, true);
    model->OnGameLoaded();
    host.StepFrames(3);
    // There is no marker to show yet, and the request is not remembered: the marker made later
    // starts hidden.
    model->EnableDogOffscreenTargetIndicator(true);
    hud = std::make_shared<Tundralis::UI::OffScreenTargetIndicatorsViewModel>(
        Tundralis::UI::OffScreenTargetIndicatorsViewModel::Sources{}, time);
    // Gives the waiting set-up frames in which to find the new HUD and add the marker.
    host.StepFrames(3);
    ASSERT_NE(Marker(), nullptr);
    EXPECT_FALSE(MarkerShown());
}

using MarkerBed = CompanionTests::DogBedStandIn;
using MarkerSceneObjects = CompanionTests::SceneObjectsStandIn;

// A base scene: the marker follows the petting cooldown once the bed is built.
class BaseSceneMarkerTest : public DogMarkerTest {
protected:
    BaseSceneMarkerTest() {
        Tundralis::FriendshipableObjectSettings dogFriendship;
        dogFriendship.Id = Tundralis::FriendshipableObjectId::DogCompanion;
        // Gives petting a wait, so that the dog cannot be petted again right after it; the marker
        // test relies on this.
        dogFriendship.EngagementCooldownInSec = 40;
        std::vector<Tundralis::FriendshipableObjectSettings> objects;
        objects.push_back(dogFriendship);
        friendshipSettings.SetObjects(std::move(objects));
        friendship = std::make_unique<Tundralis::FriendshipModel>(&friendshipSettings, nullptr);
        friendship->LoadSync();
        bed = Engine::GameObject::Create("DogBed")->AddComponent<MarkerBed>();
        // The bed is registered first so that it is there when the scene objects are collected.
        bed->Register();
        sceneObjects.Collect();
    }
    void LoadBase() {
        model = MakeModel(true, false, friendship.get(), &sceneObjects);
        model->OnGameLoaded();
        host.StepFrames(3);
    }
    // Raises the update with a record made from the id alone. That argument is the same before and
    // after petting, so a changed marker has to come from what the friendship model knows.
    void EngagementTick(Tundralis::FriendshipableObjectId id = Tundralis::FriendshipableObjectId::DogCompanion) {
        friendship->EngagementTimeUpdated.Raise(Tundralis::FriendshipableObjectData(id));
    }

    Tundralis::FriendshipableObjectsSettings friendshipSettings;
    std::unique_ptr<Tundralis::FriendshipModel> friendship;
    MarkerSceneObjects sceneObjects;
    MarkerBed* bed = nullptr;
};

TEST_F(BaseSceneMarkerTest, TheMarkerShowsWhenTheDogCanBePettedOnlyOnceItsBedIsBuilt) {
    LoadBase();
    ASSERT_NE(Marker(), nullptr);
    EngagementTick();
    EXPECT_FALSE(MarkerShown()) << "the bed is not built";

    // Setting the field tells nobody. The model hears of the bed through the event raised next,
    // which allows the marker but does not yet show it.
    bed->state = 2;
    sceneObjects.SceneStateChangeableObjectChanged.Raise(*bed);
    EXPECT_TRUE(model->AllowForMarkerVisibility());
    EXPECT_FALSE(MarkerShown()) << "the marker follows at the next decision";
    EngagementTick();
    EXPECT_TRUE(MarkerShown());

    friendship->EngageBaseInteraction(Tundralis::FriendshipableObjectId::DogCompanion, true);
    // Petting has already happened, so a model that took this record for the dog's would hide the
    // marker here. Only the dog's own update, two lines on, may do that.
    EngagementTick(static_cast<Tundralis::FriendshipableObjectId>(7));
    EXPECT_TRUE(MarkerShown()) << "another object's record is not the dog's";
    EngagementTick();
    EXPECT_FALSE(MarkerShown()) << "petted: it waits for the cooldown";
    Machine().StateChanged.Raise(nullptr, &running);
    EXPECT_FALSE(MarkerShown()) << "the dog's states do not drive it here";
}

TEST_F(BaseSceneMarkerTest, ABedBuiltBeforeTheSceneLoadsAllowsTheMarkerAtOnce) {
    // Set before the model loads and with no change event, so the model has to read the bed's
    // state by itself while loading.
    bed->state = 2;
    LoadBase();
    EXPECT_TRUE(model->AllowForMarkerVisibility());
    EngagementTick();
    EXPECT_TRUE(MarkerShown());
}

}  // namespace CompanionDogVisualModelTestsLocal
