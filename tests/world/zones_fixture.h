/*
 * Builds a small world around one avatar, with temperature, snowfall, cold areas and a zone model
 * joined through a ModifyingZoneContext, and lets a test look at what zones do to it. The camera,
 * gun range and companions are plain recorders whose public fields a test sets or reads. A test
 * makes a zone object, adds modifiers to it, finishes it with the zone component and then steps
 * frames. Journal modifiers share one list of strings, so the order of applies and releases across
 * several zones can be compared directly.
 */
#pragma once

#include "platform/camera/Bounds.h"
#include "world/ICharacterGunRange.h"
#include "world/ICompanionsManagementModel.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/temperature/ColdAreaZonesModel.h"
#include "world/zones/ICompanionControl.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/InputModel.h"
#include "tests/world/world_fixture.h"
#include "world/camera/IGameplayCameraEvents.h"
#include "world/temperature/AmbientSnowfall.h"
#include "world/temperature/AmbientSnowfallModel.h"
#include "world/temperature/TemperatureInfo.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"
#include "world/zones/ModifyingZone.h"
#include "world/zones/ModifyingZoneModel.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace ZonesTests {

using namespace Tundralis::Gameplay;

// Makes a fresh object on each call, so changing one goal leaves the others alone. Fields other
// than Temperature keep their defaults.
inline std::shared_ptr<TemperatureInfo> Goal(float temperature) {
    auto info = std::make_shared<TemperatureInfo>();
    info->Temperature = temperature;
    return info;
}

// The camera's events without a camera: tests raise them.
class CameraEvents : public IGameplayCameraEvents {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Engine::VirtualCamera* FollowVirtualCamera() const override { return follow; }
    bool enabled = true;
    // Null until a test sets it, and not owned here.
    Engine::VirtualCamera* follow = nullptr;
};

// A modifier that writes what happens to it into a shared journal. Two
// classes, so tests can make rival and unrelated kinds.
template <int Kind>
class JournalModifier : public ModifyingZoneModifier {
public:
    bool ActivatesForCamera() const override { return forCamera; }
    // The count rises even without a journal. With one, the entry carries the object's name, such
    // as "apply Cold" for an object named Cold, so zones that share a journal need different names
    // to be told apart.
    void Apply() override {
        ++applies;
        if (journal != nullptr) journal->push_back("apply " + GetGameObject()->GetName());
    }
    void Release() override {
        ++releases;
        if (journal != nullptr) journal->push_back("release " + GetGameObject()->GetName());
    }
    // Ignores the rival it is given: the test fixes the answer beforehand through the flag.
    bool ShouldOverride(ModifyingZoneModifier&) override { return overrides; }

    std::vector<std::string>* journal = nullptr;
    bool overrides = false;
    bool forCamera = false;
    int applies = 0;
    int releases = 0;
};
using KindA = JournalModifier<0>;
using KindB = JournalModifier<1>;

// The avatar outside every zone with the models a zone acts on, a scene
// snowfall with a default and a cold-zone system, and the zone model
// listening to the avatar's interactions and the camera.
// The player combat's gun range, as the zones drive it.
class RecordingGunRange : public Tundralis::Gameplay::ICharacterGunRange {
public:
    void SetGunRangeOverriden(bool overriden) override { calls.push_back(overriden ? "overriden" : "own range"); }
    // The cast drops the fraction, so 7.9 is recorded as "range 7" and two ranges that differ by
    // less than one can look the same.
    void OverrideGunRange(float range) override { calls.push_back("range " + std::to_string(static_cast<int>(range))); }
    void RefreshGun() override { calls.push_back("refresh"); }
    std::vector<std::string> calls;
};

// The dog as the zones steer it: what it is told, and whether it waits idle yet.
class RecordingCompanion : public Tundralis::Gameplay::ICompanionControl {
public:
    // Records whether a transform was given, not which one.
    void SetRestPoint(Engine::Transform* restPoint) override { calls.push_back(restPoint ? "rest point" : "no rest point"); }
    void ResetRestPoint() override { calls.push_back("reset rest point"); }
    // Gives one of four strings, from "wait idle" to "stop waiting forced". It leaves waitingIdle
    // alone, so a test decides when the dog counts as waiting by setting that field itself.
    void SetIdleWaiting(bool waiting, bool force) override {
        calls.push_back(std::string(waiting ? "wait idle" : "stop waiting") + (force ? " forced" : ""));
    }
    void ForceQuitCurrentState() override { calls.push_back("quit state"); }
    bool IsWaitingIdle() const override { return waitingIdle; }
    void RequestForceUnstuck() override { calls.push_back("unstuck"); }
    // The box is made from position on each call, so writing that field moves the dog for the next
    // query.
    bool MainRendererBounds(Engine::Bounds& box) const override {
        box = Engine::Bounds(position, glm::vec3(0.5f));
        return true;
    }
    std::vector<std::string> calls;
    bool waitingIdle = false;
    glm::vec3 position{0.0f};
};

// The companion models: the dog while it is spawned, and its bed.
class Companions : public Tundralis::Gameplay::ICompanionsSpawnModel,
                   public Tundralis::Gameplay::ICompanionsManagementModel {
public:
    // Clearing spawned makes the lookup give null, while dog and its recorded calls stay there for
    // the test to read.
    Tundralis::Gameplay::ICompanionControl* GetCompanion(Tundralis::FriendshipableObjectId id) override {
        return spawned && id == Tundralis::FriendshipableObjectId::DogCompanion ? &dog : nullptr;
    }
    // Gives the same bed for any id, and null until a test sets one.
    Engine::Transform* ProvideCompanionRestPoint(Tundralis::FriendshipableObjectId) override { return bed; }
    RecordingCompanion dog;
    bool spawned = true;
    Engine::Transform* bed = nullptr;
};

class ZonesFixture : public WorldTests::WorldFixture {
public:
    // The character comes from the base fixture, which is complete before these members are built
    // from it.
    ZonesFixture() : movement(characterSettings, input, *character, {}), interaction(*character) {
        // The update time and the default goal are in place before the temperature model is made
        // from these settings. 5.0 equals 40 of the 0.125 steps that Frames takes.
        settings.DefaultTemperatureUpdateTime = 5.0f;
        settings.SetDefaultTemperature(Goal(0.0f));
        temperature = std::make_unique<TemperatureModel>(settings, Tundralis::Scene::DevTesting, *character, movement,
                                                         TemperatureModel::Collaborators{});
        temperature->OnGameLoaded();

        auto* snowObject = Engine::GameObject::Create("Snowfall");
        defaultSystem = MakeSystem("DefaultSnow", snowObject);
        coldSystem = MakeSystem("ColdSnow", snowObject);
        snowfall = snowObject->AddComponent<AmbientSnowfall>();
        // The mappings are filled before the snowfall model is built on the component.
        snowfall->VfxTypeMapping().push_back({AmbientSnowfall::SnowfallVfxType::Default, defaultSystem, {}, true});
        snowfall->VfxTypeMapping().push_back({AmbientSnowfall::SnowfallVfxType::ColdZone, coldSystem, {}, true});
        snowfall->StrengthMapping().push_back({AmbientSnowfall::SnowfallStrength::Light, 20});
        snowfallModel = std::make_unique<AmbientSnowfallModel>(snowfall, AmbientSnowfall::SnowfallStrength::Light, "Test");

        // The context carries plain pointers, so what it names must exist before it is handed over
        // and must outlive the zone model.
        ModifyingZoneContext context;
        context.Avatar = character;
        context.CharMovement = &movement;
        context.Temperature = temperature.get();
        context.AmbientSnowfall = snowfallModel.get();
        context.CharacterInteraction = &interaction;
        context.Camera = &camera;
        context.CombatGunRange = &gunRange;
        // One object answers both companion interfaces, so the dog and its bed are set in a single
        // place.
        context.CompanionSpawnModel = &companions;
        context.CompanionsManagementModel = &companions;
        coldZones = std::make_unique<Tundralis::Gameplay::ColdAreaZonesModel>(character);
        context.ColdAreaZones = coldZones.get();
        zones = std::make_unique<ModifyingZoneModel>(context);
        // Comes after the zone model is built, so anything announced at load finds it already
        // there.
        interaction.OnGameLoaded();
    }
    // The journal is declared after zones and would be destroyed before it. Resetting here ends
    // the zone model while the journal and the models in its context are still alive.
    ~ZonesFixture() { zones.reset(); }

    static Engine::ParticleSystem* MakeSystem(const std::string& name, Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetParent(&parent->GetTransform());
        return object->AddComponent<Engine::ParticleSystem>();
    }

    // A 4 m trigger at `position`; the zone component joins once its
    // modifiers are on, as a scene document builds it.
    Engine::GameObject* MakeZoneObject(const std::string& name, glm::vec3 position) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        // The footprint is 4 by 4 and the height 2.
        box->SetSize({4, 2, 4});
        box->SetIsTrigger(true);
        return object;
    }
    // Call it last, after one AddJournal for each modifier the zone should have.
    ModifyingZone* Finish(Engine::GameObject* object) { return object->AddComponent<ModifyingZone>(); }

    template <typename T>
    T* AddJournal(Engine::GameObject* object, bool overrides = false) {
        // T needs the journal and overrides fields, as KindA and KindB have. Set forCamera through
        // the returned pointer, before Finish.
        auto* modifier = object->AddComponent<T>();
        modifier->journal = &journal;
        modifier->overrides = overrides;
        return modifier;
    }

    // Frames of the state's pausable update.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The temperature model updates before the zones, so what a zone changes in its own
            // update reaches the temperature update one frame later. Frames(8) moves time on by
            // 1.0.
            host.StepFrames(1, 0.125f);
            temperature->Update();
            zones->Update();
        }
    }
    float GoalInForce() const { return temperature->GetCurrentTemperatureMod().Temperature; }

    // Declaration order matters from here on: the settings and input precede the movement model
    // built from them, and the objects named in the context precede zones.
    Tundralis::Gameplay::CharacterSettings characterSettings;
    InputModel input;
    CharacterMovementModel movement;
    CharacterInteractionModel interaction;
    TemperatureSettings settings;
    std::unique_ptr<TemperatureModel> temperature;
    Engine::ParticleSystem* defaultSystem = nullptr;
    Engine::ParticleSystem* coldSystem = nullptr;
    AmbientSnowfall* snowfall = nullptr;
    std::unique_ptr<AmbientSnowfallModel> snowfallModel;
    CameraEvents camera;
    RecordingGunRange gunRange;
    Companions companions;
    std::unique_ptr<Tundralis::Gameplay::ColdAreaZonesModel> coldZones;
    std::unique_ptr<ModifyingZoneModel> zones;
    std::vector<std::string> journal;
};

}  // namespace ZonesTests
