#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "combat/IEnemiesVisibility.h"
#include "framework/IDisposable.h"
#include "platform/camera/GeometryUtility.h"
#include "platform/core/CastCache.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class Camera;
class Renderer;
}  // namespace Engine

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class ISpawnableEntity;
}

namespace Tundralis::Gameplay::Enemies {

class Enemy;
class EnemyViewHandler;

// Which live enemies are on screen (gameplay row 27), with a hysteresis: an
// enemy enters when its bounds touch the view widened by 0.12 of the
// viewport per side and leaves only when they are wholly outside the view
// widened by 0.18. Enemies well off screen that may be culled get their view
// and AI switched off, and back on once seen; each switch happens only when
// the state really changes. Plane sets are computed at most once per frame,
// and only in frames that test a renderer against them.
class EnemiesVisibilityModel final : public ModelBase,
                                     public IUpdateListener,
                                     public Brask::IDisposable,
                                     public IEnemiesVisibility {
public:
    static constexpr float ViewportMarginToEnable = 0.12f;
    static constexpr float ViewportMarginToDisable = 0.18f;

    EnemiesVisibilityModel(EntitiesSpawnSystem::EntitiesSpawnModel* spawnModel, Engine::Camera* mainCamera);

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override;

    bool IsEnemyVisible(Enemy& enemy) override;
    Engine::Event<bool>& VisibilityChanged() override { return OnVisibilityChanged; }
    Engine::Event<Enemy&, bool>& EnemyVisibilityChanged() override { return OnEnemyVisibilityChanged; }
    Engine::Event<bool> OnVisibilityChanged;
    Engine::Event<Enemy&, bool> OnEnemyVisibilityChanged;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsCountedVisible(const Enemy& enemy) const;
    int PlaneComputations() const { return _planeComputations; }
    void Dispose() override;

    // The planes of the camera's view widened by `margin` of the viewport per side.
    static void CalculateViewportPlanes(const Engine::Camera& camera, float margin,
                                        Engine::GeometryUtility::FrustumPlanes& planes);

private:
    struct EnemyState;
    struct PlanesStamp {
        std::int64_t frame = -1;
        std::uint64_t view = 0;  // the camera view they were worked out from (0: none yet)
    };
    void EnsureViewportPlanes(float margin, Engine::GeometryUtility::FrustumPlanes& planes, PlanesStamp& stamp);
    void CheckEnemiesVisibilityOnScreen(const std::vector<Enemy*>& enemies);
    void ManageEnemiesLogicOffScreen(const std::vector<Enemy*>& enemies);
    // The sets for the passes' tests, up to date when the update asks for it.
    const Engine::GeometryUtility::FrustumPlanes& EnablePlanes();
    const Engine::GeometryUtility::FrustumPlanes& DisablePlanes();
    void Leave(Enemy& enemy, EnemyState& state);
    void Enter(Enemy& enemy, EnemyState& state);
    void SetEnemyLogicEnabledState(Enemy& enemy, bool enabled);
    void SetEnemyLogicEnabledState(Enemy& enemy, EnemyState& state, bool enabled);
    // The state of the enemy in a slot of the live list; Remember finds it
    // for a slot that held another enemy or none.
    EnemyState& StateAt(std::size_t slot, const Enemy& enemy);
    EnemyState& Remember(std::size_t slot, const Enemy& enemy);
    EnemyViewHandler* ViewHandlerOf(Enemy& enemy, EnemyState& state);
    bool Inside(const Engine::GeometryUtility::FrustumPlanes& planes, const Engine::Renderer& renderer) const;

    EntitiesSpawnSystem::EntitiesSpawnModel* _spawnModel;
    Engine::Ref<Engine::Camera> _mainCamera;
    // Per enemy seen so far: whether it counts as on screen, the last logic state
    // applied (-1: none yet) and its view handler. Entries stay for the pooled
    // instance's next life, so steady frames allocate nothing.
    struct EnemyState {
        bool visible = false;
        signed char logic = -1;
        Engine::Ref<EnemyViewHandler> view;
    };
    std::unordered_map<const Enemy*, EnemyState> _states;
    // Each slot's enemy and its entry, kept while the slot holds that enemy:
    // both passes of a frame find the states without hashing (entries stay
    // where they are until Dispose, which forgets the slots too).
    struct Slot {
        const Enemy* enemy = nullptr;
        EnemyState* state = nullptr;
    };
    std::vector<Slot> _slots;
    // The spawn system's live entities as enemies, cast once per object.
    Engine::CastList<EntitiesSpawnSystem::ISpawnableEntity, Enemy> _liveEnemies;
    const std::vector<Enemy*> _noEnemies;
    int _visibleCount = 0;
    bool _enabled = true;
    Engine::GeometryUtility::FrustumPlanes _enablePlanes{};
    Engine::GeometryUtility::FrustumPlanes _disablePlanes{};
    PlanesStamp _enablePlanesStamp;
    PlanesStamp _disablePlanesStamp;
    int _planeComputations = 0;
    bool _planesDue = false;
    // Whether the visibility pass raised an event (whose listeners may change the live list).
    bool _eventsRaised = false;
};

}  // namespace Tundralis::Gameplay::Enemies
