#pragma once

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tundralis {

// The context object of a scene: the root object the scenes model looks for
// when the scene becomes active. Every scene's own context (gameplay,
// cinematic, ...) derives from it and adds the scene references its features
// need.
class SceneContext : public Engine::Component {
public:
    ENGINE_CLASS(SceneContext, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Scene objects whose shaders are prepared ahead.
    const std::vector<Engine::Ref<Engine::GameObject>>& ObjectsToPrewarmShaders() const {
        return _objectsToPrewarmShaders;
    }

    // The scene's base cameras, which the UI camera is stacked on (may be empty).
    const std::vector<Engine::Ref<Engine::Camera>>& BaseCamerasData() const { return _baseCamerasData; }

    // Called by a gameplay state when the game has loaded; nothing here.
    virtual void OnGameLoaded() {}

protected:
    std::vector<Engine::Ref<Engine::GameObject>> _objectsToPrewarmShaders;
    std::vector<Engine::Ref<Engine::Camera>> _baseCamerasData;
};

}  // namespace Tundralis
