#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay::Enemies {

class Enemy;
class IEnemiesVisibility;

// The enemies marching to a horde destination: each traverses there through
// its tree while on screen and, with manual movement, slides along its baked
// rail path while off screen (no path queries), from the path point nearest
// to it and never back along the path.
class EnemiesHordeModel final : public ModelBase, public Brask::IDisposable {
public:
    // Without a visibility model every horde enemy counts as off screen.
    explicit EnemiesHordeModel(IEnemiesVisibility* visibilityModel);
    ~EnemiesHordeModel() override;

    void InitializeEnemyInHorde(Enemy& enemy, const glm::vec3& destination, bool manualMovement,
                                std::vector<glm::vec3> path);
    void UnregisterEnemyFromHorde(Enemy& enemy);
    bool IsInHorde(const Enemy& enemy) const { return _enemiesInHorde.contains(&enemy); }

    void Dispose() override;

private:
    void OnEnemyVisibilityChanged(Enemy& enemy, bool visible);
    void OnTraverseEnd(Enemy& enemy);

    IEnemiesVisibility* _visibilityModel;
    std::unordered_set<const Enemy*> _enemiesInHorde;
    std::unordered_map<const Enemy*, Engine::Subscription> _traverseEnds;
    Engine::Subscription _visibilityChanged;
};

}  // namespace Tundralis::Gameplay::Enemies
