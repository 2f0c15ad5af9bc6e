#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/IInteractable.h"
#include "crafting/IObjectLockableByTask.h"
#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/INavmeshUpdater.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/UpgradableObjectState.h"
#include "upgrades/IUpgradableForcable.h"
#include "world/IUpgradableObjectLevel.h"

namespace Engine {
class GameObject;
}

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

class UpgradableObjectLevel;

// The scene side of one upgradable object: one visual per level, the one of
// the current level shown. It keeps no saved data; the model pushes the saved
// level and state in. Fields: `_id` (int), `_levels`, `_objectsMustBeUpgradedFirst`,
// `_interactableState`, `_notInteractableState`, `_uiOwner`, `_locker` (paths), `_stateEvents`.
class UpgradableObject : public Engine::Component,
                         public IUpgradableObject,
                         public Gameplay::IInteractable,
                         public Gameplay::INavmeshUpdater,
                         public IUpgradableForcable,
                         public IObjectLockableByTask,
                         public IUpgradableObjectLevel {
public:
    ENGINE_CLASS(UpgradableObject, Component)
    static inline const char* const MissingBoundsMessage = "[UpgradableObject] No valid navmesh bounds. ";

    // A designer event fired when the object is told it reached `State`.
    struct StateReachedEvent {
        UpgradableObjectState State = UpgradableObjectState::UpgradingNotStarted;
        Engine::Event<> SceneEvent;
        void CallStateEvent() const { SceneEvent.Raise(); }
    };

    Engine::Event<int> Upgraded;
    Engine::Event<int>& UpgradedEvent() override { return Upgraded; }
    Engine::Event<> Initialized;

    UpgradableObjectId Id() const override { return _id; }
    int Level() const override { return _level; }
    // Index of the last visual, at least 0.
    int MaxLevel() const override;
    bool IsInitialized() const { return _isInitialized; }
    Brask::UICore::UIOwner* UIOwner() const;

    // IInteractable: allowed by the task lock and by the dependencies.
    bool IsInteractable() const override {
        return _isInteractionAllowedByTaskLocker && _isInteractionAllowedByOtherUpgradables;
    }
    // The task lock's switch (the task-dependent objects and expedition goals call it).
    void SetInteractability(bool isInteractable) override;
    bool CanBeActivated() const override { return true; }
    // The story lock on the object (`_locker`); null without one.
    ITaskObjectLocker* Locker() const override;
    void SetLockerObject(Engine::GameObject* locker) { _locker = Engine::Ref<Engine::GameObject>(locker); }

    void SetLevel(int level, bool isInitialization) override;
    void StateChanged(UpgradableObjectState state);
    // The visual of the current level clamped into range; null without visuals.
    UpgradableObjectLevel* GetCurrentLevel() const;

    // INavmeshUpdater
    Engine::Event<const Engine::Bounds&, Engine::Object*>& OnUpdateNavmesh() override { return _onUpdateNavmesh; }
    void UpdateNavmesh() override;
    bool RequiresNavmeshUpdateAfterGraphLoad() const override;

    // IUpgradableForcable: shows the last visual; the model's data stays.
    void ForceMaxUpgrade() override;

    // Test and content seams, before the object first becomes active.
    void SetId(UpgradableObjectId id) { _id = id; }
    void SetLevels(std::vector<UpgradableObjectLevel*> levels);
    void SetDependencies(std::vector<UpgradableObject*> objects);
    void SetInteractableStates(Engine::GameObject* interactable, Engine::GameObject* notInteractable);
    StateReachedEvent& AddStateEvent(UpgradableObjectState state);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDependencyUpgraded();
    void UpdateInteractionDependentOnOtherUpgradables();
    void RefreshInteractableStates();
    bool TryGetActiveLevelsBounds(Engine::Bounds& bounds) const;
    void LogMissingBounds();

    UpgradableObjectId _id = UpgradableObjectId::None;
    std::vector<Engine::Ref<UpgradableObjectLevel>> _levels;
    std::vector<Engine::Ref<UpgradableObject>> _objectsMustBeUpgradedFirst;
    Engine::Ref<Engine::GameObject> _interactableState;
    Engine::Ref<Engine::GameObject> _notInteractableState;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::GameObject> _locker;
    // Stable addresses: callers keep the entry AddStateEvent hands out.
    std::vector<std::unique_ptr<StateReachedEvent>> _stateEvents;
    std::vector<Engine::Subscription> _dependencySubscriptions;
    Engine::Event<const Engine::Bounds&, Engine::Object*> _onUpdateNavmesh;
    Engine::Bounds _cachedCollidersBounds;
    int _level = 0;
    bool _isInteractionAllowedByTaskLocker = true;
    bool _isInteractionAllowedByOtherUpgradables = false;
    bool _hasAnyColliders = false;
    bool _hasConfiguredNavmeshColliders = false;
    bool _missingNavmeshBoundsLogged = false;
    bool _isInitialized = false;
    bool _registered = false;
};

}  // namespace Tundralis
