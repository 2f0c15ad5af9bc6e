#pragma once

#include <cstdint>

#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay {

// The highest tool levels usable in one scene.
struct GatheringToolCapSettings {
    Tundralis::Scene Scene = Tundralis::Scene::None;
    std::int32_t MaxGatheringToolLevel = 0;
    std::int32_t MaxShovelLevel = 0;
};

}  // namespace Tundralis::Gameplay
