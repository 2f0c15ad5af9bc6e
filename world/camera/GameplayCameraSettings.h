#pragma once

#include "platform/core/ClassBase.h"

#include <glm/glm.hpp>

#include "platform/assets/ScriptableObject.h"
#include "world/camera/FocusCameraRouteConfig.h"

namespace Tundralis::Gameplay {

// Where a camera placed on a target stands: a world offset and Euler degrees.
struct GameplayCameraTargetSettings {
    glm::vec3 PositionOffset{0.0f, 10.0f, -10.0f};
    glm::vec3 Rotation{45.0f, 0.0f, 0.0f};
};

// The gameplay camera's settings asset.
class GameplayCameraSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(GameplayCameraSettings, Engine::ScriptableObject)
    static constexpr float DefaultFadeDuration = 1.0f;

    GameplayCameraTargetSettings Character;
    GameplayCameraTargetSettings CurrentTaskTarget;
    FocusCameraRouteConfig CameraRouteConfig;
    float FadeDuration = DefaultFadeDuration;

    void ReadFields(Engine::FieldReader& fields) override;
};

}  // namespace Tundralis::Gameplay
