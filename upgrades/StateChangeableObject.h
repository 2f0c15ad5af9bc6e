#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "crafting/ICameraFocusable.h"
#include "crafting/IObjectLockableByTask.h"
#include "platform/camera/Bounds.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/SimpleInteractable.h"
#include "player/INavmeshUpdater.h"
#include "scavenges/content/IStateChangeableBehaviourOwner.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "spine/spawn/ISimpleObjectSpawnable.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"
#include "upgrades/IUpgradableForcable.h"
#include "upgrades/StatefullObjectData.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Tundralis {

class IModelsHolder;
class IStateChangeableObjectBehaviour;
class UpgradableObjectLevel;

// A world object that moves forward through its states, one shown at a time;
// a behaviour beside it asks for each step. It knows its data (items put in,
// timer), its navigation footprint and its save record. Fields: `_parentObject`,
// `_stateChangeableObjectBehaviourType` (the object whose component is the
// behaviour), `_states`, `_upgradableId`, `_colliderForBounds`, `_affectsNavmesh`,
// `_interactableState`, `_notInteractableState` (paths) and the base's `_id`.
class StateChangeableObject : public Gameplay::SimpleInteractable,
                              public Gameplay::INavmeshUpdater,
                              public IUpgradableForcable,
                              public Gameplay::ICameraFocusable,
                              public IStateChangeableObject,
                              public IStateChangeableBehaviourOwner {
public:
    ENGINE_CLASS(StateChangeableObject, SimpleInteractable)
    static inline const char* const MissingBoundsMessage = "[StateChangeableObject] No valid navmesh bounds. ";

    Engine::Event<StateChangeableObject&> StateChanged;
    Engine::Event<StateChangeableObject&> AllStatesFinishedEvent;
    Engine::Event<StateChangeableObject&> AfterUpdate;
    Engine::Event<> AfterNavmeshUpdate;

    int CurrentStateIndex() const override { return _stateIndex; }
    int StatesAmount() const { return static_cast<int>(_states.size()); }
    bool MaxState() const override { return _stateIndex >= StatesAmount() - 1; }
    bool IsInteractable() const override { return _interactable && _stateIndex < StatesAmount() - 1; }
    UpgradableObjectId GetUpgradableId() const { return _upgradableId; }
    StatefullObjectData* ObjectData() const override { return _data.get(); }
    Engine::Subscription SubscribeStateChanged(std::function<void()> handler) override {
        return Engine::Subscription(StateChanged, [handler = std::move(handler)](StateChangeableObject&) { handler(); });
    }
    UpgradableObjectId UpgradableId() const override { return _upgradableId; }
    std::string GuidText() const override { return _id.Value.value_or(std::string()); }
    IStateChangeableObjectBehaviour* StateChangeableObjectBehaviour() const override { return _behaviour; }
    bool AffectsNavmesh() const { return _affectsNavmesh; }
    Engine::GameObject* ParentObject() const;

    // Resolves the behaviour the first time and listens to its requests.
    void Init(IModelsHolder& models);
    void SetupWithSettings(const StateChangeableObjectSettings& settings);
    void SetState(int stateIndex, bool withEffects);
    void OnStateChangeRequested(bool withEffects);
    void ForceNextState();
    void ForceMaxUpgrade() override;
    // Starts the timer: now + the settings' duration in whole seconds.
    void UpgradeRequestedOnProgressState();

    bool TryStartInteract() override;
    void EndInteract() override;
    void SetInteractability(bool interactable) override;

    // INavmeshUpdater
    Engine::Event<const Engine::Bounds&, Engine::Object*>& OnUpdateNavmesh() override { return _onUpdateNavmesh; }
    void UpdateNavmesh() override;
    bool RequiresNavmeshUpdateAfterGraphLoad() const override { return _affectsNavmesh; }
    void CacheNavmeshBounds();
    void ResetNavmeshBoundsCache();
    bool TryGetCurrentNavmeshBounds(Engine::Bounds& bounds) const;

    ChangeableObjectSaveData GetSavableData() const;
    void SetupWithData(const ChangeableObjectSaveData& data);
    void RotateStateObject(int index, const glm::quat& rotation);
    void Dispose();

    // Test and content seams, before the object first becomes active.
    void SetStates(std::vector<UpgradableObjectLevel*> states);
    void SetBehaviourObject(Engine::GameObject* object);
    void SetUpgradableIdValue(UpgradableObjectId id) { _upgradableId = id; }
    void SetGuid(const std::string& guid) { _id = SerializableGuid(guid); }
    void SetParentObject(Engine::GameObject* parent);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnAllStatesFinished();
    IModelsHolder* Models() const { return _models; }

private:
    void MergeIntoCache(const Engine::Bounds& bounds);
    void RefreshInteractableStates();

    Engine::Ref<Engine::GameObject> _parentObject;
    Engine::Ref<Engine::GameObject> _behaviourObject;
    std::vector<Engine::Ref<UpgradableObjectLevel>> _states;
    UpgradableObjectId _upgradableId = UpgradableObjectId::None;
    std::unique_ptr<StatefullObjectData> _data;
    Engine::Ref<Engine::Collider> _colliderForBounds;
    bool _affectsNavmesh = true;
    Engine::Ref<Engine::GameObject> _interactableState;
    Engine::Ref<Engine::GameObject> _notInteractableState;
    IStateChangeableObjectBehaviour* _behaviour = nullptr;
    Engine::Subscription _requests;
    bool _inited = false;
    int _stateIndex = 0;
    Engine::Bounds _cachedNavmeshBounds;
    bool _hasCachedNavmeshBounds = false;
    bool _missingNavmeshBoundsLogged = false;
    IModelsHolder* _models = nullptr;
    Engine::Event<const Engine::Bounds&, Engine::Object*> _onUpdateNavmesh;
};

// A story scene's state-changeable object: the scene's model initialises,
// restores and saves it; registered as a GUID owner while it exists.
class SceneStateChangableObject : public StateChangeableObject,
                                  public ISceneStateChangableObject,
                                  public IObjectLockableByTask {
public:
    ENGINE_CLASS(SceneStateChangableObject, StateChangeableObject)

    const std::string& ObjectId() const override { return _idText; }
    UpgradableObjectId UpgradableId() const override { return GetUpgradableId(); }
    Engine::Event<ISceneStateChangableObject&>& AllStatesFinished() override { return _allStatesFinished; }
    void OnInit(const StateChangeableObjectSettings& settings, IModelsHolder& models) override;
    void SetupWithData(const ChangeableObjectSaveData& data) override { StateChangeableObject::SetupWithData(data); }
    ChangeableObjectSaveData GetSavableData() const override { return StateChangeableObject::GetSavableData(); }
    bool CanBeActivated() const override { return true; }
    // The story lock (`_locker`); the object's own interactability serves it.
    ITaskObjectLocker* Locker() const override;
    void SetInteractability(bool interactable) override { StateChangeableObject::SetInteractability(interactable); }
    void ReadFields(Engine::FieldReader& fields) override;
    void SetLockerObject(Engine::GameObject* locker) { _locker = Engine::Ref<Engine::GameObject>(locker); }
    bool RequiresNavmeshUpdateAfterGraphLoad() const override;
    // Shows or hides the whole construction (expedition chunks use it).
    void HandleStateChangableObject(bool enable);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> _locker;
    std::string _idText;
    Engine::Event<ISceneStateChangableObject&> _allStatesFinished;
    Engine::Subscription _finished;
    bool _registered = false;
};

// A spawned state-changeable object of expeditions and scavenges: a fresh
// GUID on every spawn, reset to its first state when released. Its node is
// the parent object's (its own without one). Field `_spawnableType`: the
// simple-pool sub-type it returns under.
class StateChangableObjectEntity : public StateChangeableObject, public EntitiesSpawnSystem::ISimpleObjectSpawnable {
public:
    ENGINE_CLASS(StateChangableObjectEntity, StateChangeableObject)

    bool IsReadyToRelease() const override { return _isReadyToRelease; }
    void SetIsReadyToRelease(bool ready) override { _isReadyToRelease = ready; }
    Engine::Transform& transform() override;
    // The authored sub-type; SimpleObjectType itself when none is authored.
    std::type_index SpawnableType() const override;
    void SetSpawnableType(std::type_index type) { _spawnableType = type; }
    const std::string& SpawnPointID() const { return _spawnPointId; }
    void SetSpawnPointID(std::string id) { _spawnPointId = std::move(id); }
    void InjectAndInit(IModelsHolder& models) { Init(models); }
    void SetupEntityWithSettings(const StateChangeableObjectSettings& settings) { SetupWithSettings(settings); }
    // A fresh GUID, registered as a GUID owner until the release.
    void OnEntitySpawned() override;
    void OnEntityReleased() override;

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    void Unregister();

    std::optional<std::type_index> _spawnableType;
    std::string _registeredGuid;
    std::string _spawnPointId;
    bool _isReadyToRelease = false;
};

}  // namespace Tundralis
