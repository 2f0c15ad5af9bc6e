#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/ILockableArea.h"
#include "player/world/UnlockRule.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tundralis::Gameplay {

class DestructibleObject;
class ISingleEnterTrigger;

// A part of the world that stays darkened, with its unlocked scenery off,
// until its lockers are destroyed (all or any, by rule), optionally with a
// one-time trigger; unlocking fades it in and raises Unlocked.
// Fields: `_allRenderers`, `_renderersToExclude`, `_deactivableObjects`,
// `_disableOnUnlock`, `_lockers`, `_lockingTrigger` (paths), `_unLockRule`,
// `_lockedStateRoot`, `_unlockedStateRoot`.
class LockableArea : public Engine::Component, public ILockableArea {
public:
    ENGINE_CLASS(LockableArea, Component)
    static inline const char* const ColorInterpolationProperty = "_Color_Interpolation";
    static inline const char* const ColorProperty = "_Color_To_Interpolate";
    static inline const char* const AlphaMul = "_AlphaMul";
    static inline const char* const MissingLockerMessage = "Locker object is null in lockable area ";
    static constexpr float LockedInterpolation = 0.95f;
    static constexpr float FadeFrom = 0.85f;
    static constexpr float FadeDuration = 0.25f;
    static constexpr float SceneryDelay = 0.125f;

    Engine::Event<> Unlocked;

    // True until the first set-up has found the area open: nothing may count
    // on an area that is not known to be open yet.
    bool IsLocked() const override { return !_isInitialized || _isLocked; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsUnlockAnimationRunning() const { return _unlockTimer >= 0.0f; }

    // Test and content seams, before the object first becomes active.
    void SetUp(UnlockRule rule, std::vector<DestructibleObject*> lockers, Engine::Component* trigger);
    void SetRenderers(std::vector<Engine::Renderer*> renderers);
    void SetScenery(Engine::GameObject* lockedRoot, Engine::GameObject* unlockedRoot,
                    std::vector<Engine::GameObject*> deactivable, std::vector<Engine::GameObject*> disableOnUnlock);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ISingleEnterTrigger* Trigger() const;
    void TrySetup();
    void SetupState(bool initialization);
    void Lock();
    void Unlock();
    void StepUnlock(float elapsed);
    void SwitchScenery(bool locked);
    Engine::Material* MaterialOf(Engine::Renderer& renderer);

    std::vector<Engine::Ref<Engine::Renderer>> _allRenderers;
    std::vector<Engine::Ref<Engine::Renderer>> _renderersToExclude;
    std::vector<Engine::Ref<Engine::GameObject>> _deactivableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _disableOnUnlock;
    std::vector<Engine::Ref<Engine::Renderer>> _fadeOutMeshRenderers;
    std::vector<Engine::Ref<DestructibleObject>> _lockers;
    Engine::Ref<Engine::Component> _lockingTrigger;
    Engine::Ref<Engine::GameObject> _lockedStateRoot;
    Engine::Ref<Engine::GameObject> _unlockedStateRoot;
    std::unordered_map<const Engine::Renderer*, Engine::Material*> _cachedMaterials;
    std::vector<Engine::Subscription> _subscriptions;
    UnlockRule _unLockRule = UnlockRule::All;
    // Seconds into the unlock animation; negative when none runs.
    float _unlockTimer = -1.0f;
    bool _isLocked = false;
    bool _isInitialized = false;
};

}  // namespace Tundralis::Gameplay
