/*
 * Builds a sniper mode over real scene objects and records what the mode does to its surroundings.
 * MakeSniperPosition assembles the object tree of one position and returns plain pointers into it;
 * the fixture's constructor makes that position, a player and a dog, but no model. A test may call
 * EquipSniper, then calls Make, which wires the fixture's own members into the model, and only
 * after that Enter, which uses the model directly. Window calls, state changes, activations and
 * effects then collect in vectors for the test to compare.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/enemies/EnemyDamagablePart.h"
#include "combat/sniper/SniperCamera.h"
#include "combat/sniper/SniperHandsAnimation.h"
#include "combat/sniper/SniperHandsVisual.h"
#include "combat/sniper/SniperModeModel.h"
#include "combat/sniper/SniperModeSettings.h"
#include "combat/sniper/SniperPosition.h"
#include "crafting/IInteractable.h"
#include "items/Rarity.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "items/inventory/EquipmentHolder.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GunComponentsHolder.h"
#include "items/inventory/SniperRifle.h"
#include "platform/camera/Renderer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTargetFixture.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/zones/ICompanionControl.h"

namespace CombatTests {

using namespace Tundralis::Gameplay;

class RecordingEffects : public IVisualEffects {
public:
    // Stores a copy, so an entry stays readable after the caller's info is gone. The destructible
    // overload below drops its argument, so the size of played counts this kind of effect alone.
    void Play(const VisualEffectInfo& info) override { played.push_back(info); }
    void Play(const Tundralis::Gameplay::DestructibleVfxInfo&) override {}
    std::vector<VisualEffectInfo> played;
};

// The dog as the mode sees it: a scene object it hides and shows.
class TestDog : public Engine::Component, public ICompanionControl {
public:
    ENGINE_CLASS(TestDog, Component)
    void SetRestPoint(Engine::Transform*) override {}
    void ResetRestPoint() override {}
    void SetIdleWaiting(bool, bool) override {}
    void ForceQuitCurrentState() override {}
    bool IsWaitingIdle() const override { return false; }
    void RequestForceUnstuck() override {}
    // Returns false without writing to the bounds, so the out parameter holds whatever the caller
    // put there.
    bool MainRendererBounds(Engine::Bounds&) const override { return false; }
};

class TestCompanions : public ICompanionsSpawnModel {
public:
    // Ids other than DogCompanion give null, and DogCompanion itself gives null until dog is set.
    ICompanionControl* GetCompanion(Tundralis::FriendshipableObjectId id) override {
        return id == Tundralis::FriendshipableObjectId::DogCompanion ? dog : nullptr;
    }
    // Not owned: it points at a component of a scene object.
    TestDog* dog = nullptr;
};

// An enemy zone that names its own owner and multiplies the base damage.
template <typename Zone>
class TestZone : public Zone {
public:
    // Null until the test assigns an owner.
    Tundralis::Gameplay::Enemies::ICombatTarget* Owner() const override { return owner; }
    // Plain scaling: a base damage of 10 with a multiplier of 2.5 gives 25, and the default of 1
    // leaves it as it was.
    float GetDamageForPart(float baseDamage) const override { return baseDamage * multiplier; }
    // Keeps just the hit position, so the size of events tells how often a hit on this zone was
    // resolved.
    void ResolveAdditionalEvents(Tundralis::IModelsHolder&, const glm::vec3& hitPosition) override {
        events.push_back(hitPosition);
    }
    Tundralis::Gameplay::Enemies::ICombatTarget* owner = nullptr;
    float multiplier = 1.0f;
    std::vector<glm::vec3> events;
};

// A concrete class per zone kind, because the engine macro needs a named class; it names the real
// zone as the base and skips the template in between.
class TestHeadZone : public TestZone<Tundralis::Gameplay::Enemies::EnemyHeadDamagable> {
public:
    ENGINE_CLASS(TestHeadZone, EnemyHeadDamagable)
};
class TestTorsoZone : public TestZone<Tundralis::Gameplay::Enemies::EnemyTorsoDamagable> {
public:
    ENGINE_CLASS(TestTorsoZone, EnemyTorsoDamagable)
};

// One sniper position at the origin looking along +Z: a scope camera under
// its movement container, a zoom reference, the hands with one renderer, the
// character container one unit to the left.
struct PositionParts {
    // Plain pointers without ownership, valid as long as the scene objects behind them live.
    // MakeSniperPosition fills every one.
    SniperPosition* position = nullptr;
    SniperCamera* camera = nullptr;
    Engine::VirtualCamera* lens = nullptr;
    Engine::Transform* container = nullptr;
    Engine::Transform* zoomReference = nullptr;
    Engine::Transform* handsContainer = nullptr;
    SniperHandsVisual* hands = nullptr;
    SniperHandsAnimation* handsAnimation = nullptr;
    Engine::Renderer* handsRenderer = nullptr;
    Engine::Transform* characterContainer = nullptr;
    Engine::Transform* shotVfx = nullptr;
};

// Pass a different guid when a test needs a second position with an id of its own.
inline PositionParts MakeSniperPosition(const std::string& guid = "7c1d4e2a-9b3f-4a6e-8d21-0f5e6a7b8c91") {
    PositionParts parts;
    auto* root = Engine::GameObject::Create("SniperPosition");
    // Stays inactive while components are added and wired, so none of them becomes active half set
    // up.
    root->SetActive(false);
    Engine::Transform* rootTransform = &root->GetTransform();
    auto* characterContainer = Engine::GameObject::Create("CharacterContainer", rootTransform);
    characterContainer->GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    auto* rig = Engine::GameObject::Create("CameraRig", rootTransform);
    // The camera has no offset of its own, so it sits at height 1.6; the zoom reference ends at
    // (0, 1.6, 0.2), a little ahead of it.
    rig->GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    auto* cameraObject = Engine::GameObject::Create("Camera", &rig->GetTransform());
    parts.lens = cameraObject->AddComponent<Engine::VirtualCamera>();
    parts.lens->SetEnabled(false);
    auto* zoomReference = Engine::GameObject::Create("ZoomIn", &rig->GetTransform());
    zoomReference->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.2f});
    // Tilted as well as moved, so a zoom that changes only position or only rotation can be told
    // from a complete one.
    zoomReference->GetTransform().SetLocalEulerAngles({2.0f, 0.0f, 0.0f});
    auto* handsContainer = Engine::GameObject::Create("HandsContainer", rootTransform);
    auto* handsObject = Engine::GameObject::Create("Hands", &handsContainer->GetTransform());
    auto* rifleHolder = Engine::GameObject::Create("RifleHolder", &handsObject->GetTransform());
    parts.handsRenderer = Engine::GameObject::Create("Arms", &handsObject->GetTransform())->AddComponent<Engine::Renderer>();
    parts.handsAnimation = handsObject->AddComponent<SniperHandsAnimation>();
    parts.hands = handsObject->AddComponent<SniperHandsVisual>();
    // Comes after both components exist, as the visual is handed the animation, the holder and its
    // renderers.
    parts.hands->Setup(parts.handsAnimation, &rifleHolder->GetTransform(), {parts.handsRenderer});
    // Switched off on its own account, so activating the root below does not bring the hands up
    // with it.
    handsObject->SetActive(false);
    auto* shotVfx = Engine::GameObject::Create("ShotVfx", &cameraObject->GetTransform());
    parts.camera = root->AddComponent<SniperCamera>();
    parts.camera->Setup(parts.lens, &rig->GetTransform(), &zoomReference->GetTransform());
    parts.camera->SetFieldsOfView(40.0f, 15.0f);
    parts.camera->SetRanges(20.0f, 60.0f, 30.0f);
    // Added last, because its Setup takes the camera and the hands built above.
    parts.position = root->AddComponent<SniperPosition>();
    parts.position->SetSniperPositionId(SerializableGuid(guid));
    parts.position->Setup(nullptr, &characterContainer->GetTransform(), &handsContainer->GetTransform(), parts.camera,
                          &shotVfx->GetTransform(), parts.hands);
    root->SetActive(true);
    parts.container = &rig->GetTransform();
    parts.zoomReference = &zoomReference->GetTransform();
    parts.handsContainer = &handsContainer->GetTransform();
    parts.characterContainer = &characterContainer->GetTransform();
    parts.shotVfx = &shotVfx->GetTransform();
    return parts;
}

// The mode over a player with a visual child, an equipment manager that may
// hold a sniper rifle, a dog, recorded effects and recorded window calls.
class SniperModeFixture : public ::testing::Test {
protected:
    SniperModeFixture() {
        // The registry is static and outlives a test, so it is emptied before the first object of
        // this one is made.
        Tundralis::SceneObjectsRegistry::Clear();
        player = MakePlayer(glm::vec3(3.0f, 0.0f, -2.0f));
        player->GetGameObject()->SetActive(true);
        // The visual is a TestDog too, but companions knows only the one created below, so hiding
        // the player and hiding the dog can be checked apart.
        visual = Engine::GameObject::Create("Visual", player->GetTransform())->AddComponent<TestDog>();
        player->SetVisual(visual);
        interaction = std::make_unique<CharacterInteractionModel>(*player);
        dog = Engine::GameObject::Create("Dog")->AddComponent<TestDog>();
        companions.dog = dog;
        rifleSettings.SetEquipmentSlot(Tundralis::EquipmentSlot::Sniper);
        rifleSettings.SetEffects(VisualEffectType::SniperShot, VisualEffectType::SniperShotHit);
        // A layer mask, not a layer number: it selects layer 0 alone.
        settings.InteractableLayer = 1 << 0;
        settings.CharacterMoveToSniperPosTime = 0.25f;
        parts = MakeSniperPosition();
    }
    ~SniperModeFixture() override {
        // The model goes first because it holds a raw pointer to the interaction. Either may be
        // null here; the model is whenever a test never called Make.
        if (model) model->Dispose();
        if (interaction) interaction->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    void EquipSniper() {
        auto rifle = std::make_unique<Tundralis::SniperRifle>("sniper-1", Tundralis::Rarity::Common, rifleSettings, 1, 1,
                                                              false);
        // Taken before the move, which leaves rifle null. The reference used for equipping relies
        // on the holder keeping the item alive.
        Tundralis::SniperRifle* made = rifle.get();
        holder.AddItem(Tundralis::ItemId::Sniper_14, std::move(rifle));
        equipment.EquipItem(*made);
    }
    // Hands the model pointers to fixture members and lambdas that capture the fixture. Call it
    // once per test: a second call would subscribe to the same position again and record each
    // activation twice.
    void Make() {
        SniperModeModel::Collaborators c;
        c.interaction = interaction.get();
        c.effects = &effects;
        c.equipment = &equipment;
        c.character = player;
        c.settings = &settings;
        c.modelsHolder = &models;
        c.companions = [this] { return &companions; };
        // The go window entries carry the name of the position's object, for example "show go
        // SniperPosition"; the sniper window entries have no name.
        c.windows.showGoWindow = [this](SniperModeModel&, SniperPosition& position) {
            windowCalls.push_back("show go " + position.GetGameObject()->GetName());
        };
        c.windows.hideGoWindow = [this](SniperPosition& position) {
            windowCalls.push_back("hide go " + position.GetGameObject()->GetName());
        };
        c.windows.showSniperWindow = [this](SniperModeModel&) { windowCalls.push_back("show sniper"); };
        c.windows.hideSniperWindow = [this] { windowCalls.push_back("hide sniper"); };
        // Swaps all the callbacks together, so windowCalls gets no entries from this model.
        if (realWindows) c.windows = *realWindows;
        model = std::make_unique<SniperModeModel>(std::move(c));
        // Subscribed after construction, so activeStates holds only changes made from here on.
        model->ActiveStateChanged().Subscribe([this](bool active) { activeStates.push_back(active); });
        parts.position->SniperPositionActivated.Subscribe(
            [this](const SerializableGuid& id) { activations.push_back(id.Value.value_or("")); });
    }
    void Enter() { model->ActivateSniperMode(*parts.position); }

    // Declared first, so it is built before the other members and destroyed after them.
    Tests::TestHost host;
    Tests::ModelsByType models;
    Character* player = nullptr;
    TestDog* visual = nullptr;
    TestDog* dog = nullptr;
    TestCompanions companions;
    std::unique_ptr<CharacterInteractionModel> interaction;
    RecordingEffects effects;
    Tundralis::EquipmentHolder holder{nullptr};
    Tundralis::GunComponentsHolder components{nullptr};
    // Built from holder and components, so both must stay declared above it.
    Tundralis::EquipmentManager equipment{holder, components};
    Tundralis::SniperRifleSettings rifleSettings;
    SniperModeSettings settings;
    PositionParts parts;
    std::unique_ptr<SniperModeModel> model;
    std::vector<std::string> windowCalls;
    // The UI facade's windows instead of the recorded calls, when set before Make.
    std::optional<SniperModeModel::Windows> realWindows;
    std::vector<bool> activeStates;
    std::vector<std::string> activations;
};

}  // namespace CombatTests
