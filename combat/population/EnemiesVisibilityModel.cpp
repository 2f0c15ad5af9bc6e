/*
 * Tests live enemies' bounds against two widened camera frustums each update, in two passes. The
 * first keeps a per-enemy seen flag and a running count and raises events on changes; the second,
 * run only while enabled, switches the enemies' logic on or off. Both share the per-enemy states,
 * reached through slots that mirror the live list's order, and the two plane sets, which are
 * recomputed on first need. Events from the first pass may alter the live list, so the second then
 * fetches it again.
 */
#include "combat/population/EnemiesVisibilityModel.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/Time.h"

namespace Tundralis::Gameplay::Enemies {

using EntitiesSpawnSystem::ISpawnableEntity;
using Planes = Engine::GeometryUtility::FrustumPlanes;

EnemiesVisibilityModel::EnemiesVisibilityModel(EntitiesSpawnSystem::EntitiesSpawnModel* spawnModel,
                                               Engine::Camera* mainCamera)
    : _spawnModel(spawnModel), _mainCamera(mainCamera) {}

void EnemiesVisibilityModel::CalculateViewportPlanes(const Engine::Camera& camera, float margin, Planes& planes) {
    glm::mat4 projection = camera.GetProjectionMatrix();
    if (margin > 0.0f) {
        // The view reaches `margin` of the viewport beyond each edge.
        const float widen = 1.0f / (1.0f + 2.0f * margin);
        // Scaling x and y by 1 / (1 + 2 * margin) moves the side planes outwards: for 0.12 the
        // factor is 1 / 1.24, about 0.806, so a point at 1.24 times the old half-width now lies on
        // the edge. Near and far planes stay put.
        projection[0][0] *= widen;
        projection[1][1] *= widen;
    }
    Engine::GeometryUtility::CalculateFrustumPlanes(projection * camera.GetWorldToCameraMatrix(), planes);
}

void EnemiesVisibilityModel::EnsureViewportPlanes(float margin, Planes& planes, PlanesStamp& stamp) {
    // A frame keeps the planes of its first ask; a later frame whose camera
    // view is still the one they were worked out from keeps them too.
    const std::int64_t frame = Engine::Time::FrameCount();
    if (stamp.frame == frame) return;
    const Engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) return;
    const std::uint64_t view = camera->ViewVersion();
    stamp.frame = frame;
    if (stamp.view == view) return;
    CalculateViewportPlanes(*camera, margin, planes);
    stamp.view = view;
    ++_planeComputations;
}

bool EnemiesVisibilityModel::Inside(const Planes& planes, const Engine::Renderer& renderer) const {
    return Engine::GeometryUtility::TestPlanesAABB(planes, renderer.GetBounds());
}

// Answers from the narrower set alone, without the hysteresis: an enemy seen earlier and now
// between the two margins is still counted visible but gets false here.
bool EnemiesVisibilityModel::IsEnemyVisible(Enemy& enemy) {
    Engine::Renderer* renderer = enemy.MainRenderer();
    if (!_mainCamera || renderer == nullptr) return false;
    EnsureViewportPlanes(ViewportMarginToEnable, _enablePlanes, _enablePlanesStamp);
    return Inside(_enablePlanes, *renderer);
}

void EnemiesVisibilityModel::Update() {
    if (!_mainCamera || _spawnModel == nullptr) return;
    // The plane sets are brought up to date at their first test of the
    // update (enemies without a renderer need none), and only by an update
    // that began enabled: a disabled one tests against the planes it has.
    _planesDue = _enabled;
    _eventsRaised = false;
    const auto* live = _spawnModel->GetEntitiesByType(typeid(Enemy));
    // With no live list the pass still runs on an empty one, so a leftover visible count is reset.
    const std::vector<Enemy*>& enemies = live != nullptr ? _liveEnemies.Of(*live) : _noEnemies;
    CheckEnemiesVisibilityOnScreen(enemies);
    // The live list read once, unless a listener of the events raised may have changed it.
    if (_enabled) {
        if (live != nullptr && !_eventsRaised) ManageEnemiesLogicOffScreen(enemies);
        else if (const auto* now = _spawnModel->GetEntitiesByType(typeid(Enemy)))
            ManageEnemiesLogicOffScreen(_liveEnemies.Of(*now));
    }
    _planesDue = false;
}

const Planes& EnemiesVisibilityModel::EnablePlanes() {
    if (_planesDue) EnsureViewportPlanes(ViewportMarginToEnable, _enablePlanes, _enablePlanesStamp);
    return _enablePlanes;
}

const Planes& EnemiesVisibilityModel::DisablePlanes() {
    if (_planesDue) EnsureViewportPlanes(ViewportMarginToDisable, _disablePlanes, _disablePlanesStamp);
    return _disablePlanes;
}

bool EnemiesVisibilityModel::IsCountedVisible(const Enemy& enemy) const {
    auto found = _states.find(&enemy);
    return found != _states.end() && found->second.visible;
}

// Call only while state.visible is true, or the count drifts. The count is settled before the
// events go out. The first event fires at each change, not just when the last enemy goes: with
// three seen and one leaving it raises true.
void EnemiesVisibilityModel::Leave(Enemy& enemy, EnemyState& state) {
    _eventsRaised = true;
    state.visible = false;
    --_visibleCount;
    OnVisibilityChanged.Raise(_visibleCount > 0);
    OnEnemyVisibilityChanged.Raise(enemy, false);
}

void EnemiesVisibilityModel::Enter(Enemy& enemy, EnemyState& state) {
    _eventsRaised = true;
    state.visible = true;
    ++_visibleCount;
    OnVisibilityChanged.Raise(_visibleCount > 0);
    OnEnemyVisibilityChanged.Raise(enemy, true);
}

void EnemiesVisibilityModel::CheckEnemiesVisibilityOnScreen(const std::vector<Enemy*>& enemies) {
    bool considered = false;
    // By index: the events raised below may change the list.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (Enemy* enemy = enemies[i]) {
            Engine::Renderer* renderer = enemy->MainRenderer();
            EnemyState& state = StateAt(i, *enemy);
            // A disabled renderer takes an enemy out of consideration, whereas dead enemies and
            // those without a renderer still count as considered and so hold off the reset after
            // the loop.
            if (renderer != nullptr && !renderer->IsEnabled()) {
                if (state.visible) Leave(*enemy, state);
                continue;
            }
            considered = true;
            if (!enemy->IsAlive()) {
                if (state.visible) Leave(*enemy, state);
                continue;
            }
            if (renderer == nullptr) continue;
            // Bounds that begin 0.15 of the viewport past an edge keep a seen enemy in (limit
            // 0.18) but do not let an unseen one enter (limit 0.12), so small camera moves cause
            // no flicker.
            if (state.visible) {
                if (!Inside(DisablePlanes(), *renderer)) Leave(*enemy, state);
            } else if (Inside(EnablePlanes(), *renderer)) {
                Enter(*enemy, state);
            }
        }
    // Enemies gone from the spawn system while seen are forgotten once none is left to consider.
    if (!considered && _visibleCount > 0) {
        for (auto& entry : _states) entry.second.visible = false;
        _visibleCount = 0;
        _eventsRaised = true;
        OnVisibilityChanged.Raise(false);
    }
}

EnemyViewHandler* EnemiesVisibilityModel::ViewHandlerOf(Enemy& enemy, EnemyState& state) {
    if (!state.view) state.view = enemy.GetEnemyComponentOfType<EnemyViewHandler>();
    return state.view.Get();
}

void EnemiesVisibilityModel::ManageEnemiesLogicOffScreen(const std::vector<Enemy*>& enemies) {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Enemy* enemy = enemies[i];
        if (enemy == nullptr) continue;
        EnemyState& state = StateAt(i, *enemy);
        // If a logic state of 0 were kept from the last life, an enemy respawned off screen would
        // match the wanted 0 and HandleEnemyOffScreen would be skipped.
        if (!enemy->IsAlive()) {
            // A pooled enemy spawned again starts afresh.
            state.logic = -1;
            state.view = nullptr;
            continue;
        }
        EnemyViewHandler* view = ViewHandlerOf(*enemy, state);
        if (view != nullptr && view->IgnoreOffScreenOptimization()) {
            SetEnemyLogicEnabledState(*enemy, state, true);
            continue;
        }
        Engine::Renderer* renderer = enemy->MainRenderer();
        if (renderer == nullptr) continue;
        // Between the two margins neither branch applies and the logic stays as it was; the same
        // goes for an enemy off screen that may not be disabled.
        if (Inside(EnablePlanes(), *renderer)) SetEnemyLogicEnabledState(*enemy, state, true);
        else if (!Inside(DisablePlanes(), *renderer) && enemy->CanDisableOffScreen())
            SetEnemyLogicEnabledState(*enemy, state, false);
    }
}

EnemiesVisibilityModel::EnemyState& EnemiesVisibilityModel::StateAt(std::size_t slot, const Enemy& enemy) {
    if (slot < _slots.size())
        if (const Slot& kept = _slots[slot]; kept.enemy == &enemy && kept.state != nullptr) return *kept.state;
    return Remember(slot, enemy);
}

EnemiesVisibilityModel::EnemyState& EnemiesVisibilityModel::Remember(std::size_t slot, const Enemy& enemy) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    Slot& kept = _slots[slot];
    // Holding a raw pointer into the map works because unordered_map keeps element addresses
    // through rehashing; a new enemy gets a default entry here.
    kept = Slot{&enemy, &_states[&enemy]};
    return *kept.state;
}

void EnemiesVisibilityModel::SetEnemyLogicEnabledState(Enemy& enemy, bool enabled) {
    SetEnemyLogicEnabledState(enemy, _states[&enemy], enabled);
}

void EnemiesVisibilityModel::SetEnemyLogicEnabledState(Enemy& enemy, EnemyState& state, bool enabled) {
    const signed char wanted = enabled ? 1 : 0;
    // The initial -1 matches neither value, so the first decision gets through.
    if (state.logic == wanted) return;
    state.logic = wanted;
    enemy.HandleEnemyOffScreen(enabled);
}

void EnemiesVisibilityModel::SetEnabled(bool enabled) {
    // Update skips the logic pass while disabled, so enemies switched off by then would stay off;
    // they are switched on once here.
    if (_enabled && !enabled && _spawnModel != nullptr)
        if (const auto* live = _spawnModel->GetEntitiesByType(typeid(Enemy)))
            for (Enemy* enemy : _liveEnemies.Of(*live))
                if (enemy != nullptr && enemy->IsAlive())
                    SetEnemyLogicEnabledState(*enemy, true);
    _enabled = enabled;
}

void EnemiesVisibilityModel::Dispose() {
    // Slots point into the states map, so the two are cleared together.
    _slots.clear();
    _states.clear();
    _visibleCount = 0;
}

}  // namespace Tundralis::Gameplay::Enemies
