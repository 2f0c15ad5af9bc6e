#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/async/Routine.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Brask {
class NamedObjectsPool;
class SimplePool;
}  // namespace Brask

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Shows every object that needs its shaders compiled in front of the main
// camera for a few frames while the gameplay state loads, then puts it back.
class ShadersPrewarmModel final : public ModelBase {
public:
    struct PrewarmingObjectInfo {
        glm::vec3 InitialPosition{0.0f};
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool InitialActivityState = false;
    };

    // What the scene context lists; any of it may be missing.
    struct Sources {
        Engine::Camera* mainCamera = nullptr;
        std::vector<Engine::GameObject*> objectsToPrewarm;  // empty entries are logged
        Brask::SimplePool* droppableMaterialsPool = nullptr;
        Brask::NamedObjectsPool* visualEffectsPool = nullptr;
        std::string sceneName;
    };

    explicit ShadersPrewarmModel(Sources sources);

    bool HasAsyncPreparation() const override { return true; }
    Engine::Routine PrepareModelAsync() override;

    // Three frames in three orientations with rotate, one frame without.
    Engine::Routine PrewarmObject(Engine::GameObject* object, bool rotate);
    void ResetObject(Engine::GameObject* object);

    size_t RememberedCount() const { return _sceneObjectsToPrewarm.size(); }
    bool WasCommonShadersPrewarmed() const { return _wasCommonShadersPrewarmed; }

private:
    Sources _sources;
    Engine::Ref<Engine::Camera> _mainCamera;
    std::vector<Engine::Ref<Engine::GameObject>> _order;
    // By instance id; _order keeps the insertion order.
    std::unordered_map<int, PrewarmingObjectInfo> _sceneObjectsToPrewarm;
    bool _wasCommonShadersPrewarmed = false;
};

}  // namespace Tundralis::Gameplay
