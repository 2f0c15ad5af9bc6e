#pragma once

#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// A row of the range: its dummies are children of the holder (whose height is
// the row's) and stand between the two boundary points.
struct ShootingRangeRowConfig {
    Engine::Ref<Engine::Transform> Holder;
    Engine::Ref<Engine::Transform> BoundaryPointA;
    Engine::Ref<Engine::Transform> BoundaryPointB;
};

struct ShootingRangeRow {
    int RowIndex = 0;
    ShootingRangeRowConfig Config;
};

}  // namespace Tundralis::Gameplay
