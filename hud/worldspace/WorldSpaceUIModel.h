#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "framework/IDisposable.h"
#include "framework/pools/TypesPool.h"
#include "hud/ICombatHitViews.h"
#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/IGunRequiredBadge.h"
#include "player/IWorldSpaceUI.h"
#include "spine/models/ILateUpdateListener.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "world/IEnemyHealthBars.h"

namespace Engine {
class Camera;
}

namespace Tundralis::UI {

// Shows elements from the scene's world-space pool on owners' canvases, for
// a lifetime or until hidden; hides and releases the expired ones each frame
// and turns every shown element parallel to the camera's view plane after
// each frame. Elements destroyed with their owner's object simply leave its
// lists; owners are never owned here.
class WorldSpaceUIModel final : public ModelBase,
                                public IUpdateListener,
                                public ILateUpdateListener,
                                public Brask::IDisposable,
                                public IWorldSpaceUI,
                                public IGunRequiredBadge,
                                public IGatheringFeedbackViews,
                                public IEnemyHealthBars {
public:
    static constexpr const char* UpdateCrashedMessage = "WorldSpaceUIModel: Update crashed: ";
    static constexpr const char* OwnerNullOnReleaseMessage = "World space ui entity's owner is null on release.";
    // Copies of each element type made when the model loads.
    static constexpr int PrewarmCount = 3;

    // Any may be null: without a pool nothing shows, without a camera nothing
    // turns, without hit views no damage number or enemy health bar shows.
    WorldSpaceUIModel(Brask::TypesPool* pool, Engine::Camera* camera, ICombatHitViews* hitViews = nullptr);
    ~WorldSpaceUIModel() override;

    // True only when a new element was taken from the pool (bind it then);
    // false for a reused unique element (its lifetime renewed) and when the
    // pool has no element of type T (element null).
    template <typename T>
    bool Show(IWorldSpaceUIOwner& owner, float lifetime, bool isUnique, T*& element) {
        return ShowUntil(owner, Engine::Time::ScaledTime() + lifetime, isUnique, element);
    }
    template <typename T>
    bool Show(IWorldSpaceUIOwner& owner, bool isUnique, T*& element) {
        return ShowUntil(owner, WorldSpaceUIEntity::Endless, isUnique, element);
    }
    // Hides the element; it goes back to the pool once its hide completes.
    // Nothing for an element that is no world-space element of this UI.
    void HideEntity(IWorldSpaceUIEntity& element, bool instantly);

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    // The expiry pass.
    void Update() override;
    // Facing the camera.
    void LateUpdate() override;
    // Drops every pending release handler; shown elements stay.
    void Dispose() override;

    std::unique_ptr<IWorldSpaceUIOwner> CreateOwner(Engine::GameObject& canvas) override;
    // The registered name of the avatar's own health bar (a combat view).
    static constexpr const char* CharacterHealthBarTypeName = "Tundralis.Gameplay.CharacterHealthProgressBarView";
    // Hides the owner's avatar health bar at once, if it shows one.
    void HideCharacterHealthBar(IWorldSpaceUIOwner& owner) override;

    void ShowGunRequired(IWorldSpaceUIOwner& owner) override;
    bool HasGunRequired(IWorldSpaceUIOwner& owner) const override;
    void HideGunRequired(IWorldSpaceUIOwner& owner) override;

    // Damage numbers and health bars are combat's views, shown through the hit views.
    void ShowDamageNumber(IWorldSpaceUIOwner& owner, float lifetime, float damage, bool isCrit) override;
    // Unique: a new bar is bound to `health`, a shown one only lives longer.
    void ShowHealthBar(IWorldSpaceUIOwner& owner, float lifetime, Gameplay::IHealth& health) override;
    bool ShowEnemyHealthBar(IWorldSpaceUIOwner& owner, float lifetime, bool unique) override;
    void BindHealthBar(IWorldSpaceUIOwner& owner, Gameplay::IHealth& health) override;
    void ShowLowLevelSign(IWorldSpaceUIOwner& owner, float lifetime, int level, const std::string& icon) override;
    Gameplay::InflammableDamageView* ShowInflammableDamage(IWorldSpaceUIOwner& owner, float lifetime) override;
    Gameplay::InflammableHealthProgressBarView* GetInflammableBar(IWorldSpaceUIOwner& owner) override;
    std::pair<Gameplay::InflammableHealthProgressBarView*, bool> ShowInflammableBar(IWorldSpaceUIOwner& owner,
                                                                                   float lifetime) override;

    // Live shown elements of that type.
    size_t ShownCount(std::type_index type) const;
    size_t HidingByTimeCount() const { return _hidingByTimeCount; }

protected:
    void LoadAssets() override;

private:
    struct Shown {
        Engine::Ref<WorldSpaceUIEntity> ref;
        WorldSpaceUIEntity* raw = nullptr;  // the key in the sets below, also once the element is gone
        // What its last turn towards the camera saw: the facing's number, its
        // parent and that parent's change count, and the local rotation the
        // turn left. While all hold, turning it again would change nothing.
        std::uint32_t facedFacing = 0;
        const Engine::Transform* facedParent = nullptr;
        std::uint32_t facedParentCount = 0;
        glm::quat facedLocal{1.0f, 0.0f, 0.0f, 0.0f};
    };
    using ShownList = std::vector<Shown>;

    template <typename T>
    bool ShowUntil(IWorldSpaceUIOwner& anyOwner, float lifetimeEnd, bool isUnique, T*& element) {
        element = nullptr;
        auto* owner = dynamic_cast<WorldSpaceUIOwner*>(&anyOwner);
        if (owner == nullptr) return false;
        WorldSpaceUIEntity* shown = nullptr;
        bool isNew = false;
        if (isUnique && owner->HasView<T>()) {
            shown = owner->GetView<T>();
            KeepShown(*shown);
        } else {
            T* taken = Take<T>();
            if (taken == nullptr || !Place(*owner, *taken)) return false;
            shown = taken;
            isNew = true;
        }
        Present(*owner, *shown, lifetimeEnd);
        element = static_cast<T*>(shown);
        return isNew;
    }

    template <typename T>
    T* Take() {
        Brask::TypesPool* pool = _worldSpaceUIPool.Get();
        if (pool == nullptr) return nullptr;
        try {
            return pool->Get<T>();
        } catch (const std::out_of_range&) {
            return nullptr;  // no prototype of that type in the pool
        }
    }

    // A unique element shown again: its pending release is cancelled.
    void KeepShown(WorldSpaceUIEntity& entity);
    // Puts a fresh element on the owner's canvas; false (element pooled again)
    // when the canvas is gone.
    bool Place(WorldSpaceUIOwner& owner, WorldSpaceUIEntity& entity);
    void Present(WorldSpaceUIOwner& owner, WorldSpaceUIEntity& entity, float lifetimeEnd);
    void SubscribeRelease(WorldSpaceUIEntity& entity);
    void Release(WorldSpaceUIEntity& entity);
    void ReturnToPool(WorldSpaceUIEntity& entity);
    void RunExpiryPass();
    // Forgets elements destroyed with their objects.
    void DropDestroyed(ShownList& list);
    ShownList* ListOf(std::type_index type);

    Engine::Ref<Brask::TypesPool> _worldSpaceUIPool;
    Engine::Ref<Engine::Camera> _mainCamera;
    // The rotation the shown elements face, kept while the camera's
    // transform is the same one and its change count holds; _facingNumber
    // moves on with each new facing.
    const Engine::Transform* _facingCamera = nullptr;
    std::uint32_t _facingCameraCount = 0;
    std::uint32_t _facingNumber = 0;
    glm::quat _facing{1.0f, 0.0f, 0.0f, 0.0f};
    ICombatHitViews* _hitViews = nullptr;
    std::unordered_map<std::type_index, ShownList> _shownEntities;
    std::vector<Shown> _entitiesToRemove;
    // One subscription per element for as long as it lives (made when the pool
    // is stocked, so hiding allocates nothing); `pending` says whether its
    // completed hide releases it, `hidingByTime` whether its lifetime's end
    // started that hide (kept here rather than in a set of its own, which
    // would allocate a node per timed hide).
    struct ReleaseHandler {
        Engine::Ref<WorldSpaceUIEntity> entity;
        Engine::Subscription completed;
        bool pending = false;
        bool hidingByTime = false;
    };
    ReleaseHandler& HandlerOf(WorldSpaceUIEntity& entity);
    void CancelRelease(const WorldSpaceUIEntity* entity);
    bool IsHidingByTime(const WorldSpaceUIEntity* entity) const;
    void StopHidingByTime(ReleaseHandler& handler);
    void StopHidingByTime(const WorldSpaceUIEntity* entity);
    void OnHideCompleted(WorldSpaceUIEntity& entity);
    std::unordered_map<const WorldSpaceUIEntity*, ReleaseHandler> _releaseHandlers;
    std::vector<std::type_index> _elementTypes;  // the pool's, for owners' lists
    size_t _hidingByTimeCount = 0;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
