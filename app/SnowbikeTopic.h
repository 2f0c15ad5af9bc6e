#pragma once

#include "app/StateModelTopic.h"
#include "platform/core/Object.h"

namespace Engine {
class Mesh;
}
namespace Tundralis::Gameplay {
class SnowbikeHandler;
class SnowbikePreviewHandler;
class SnowbikeVisualModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Host {

// "snowbike": the mesh of the scene's bike once its model is up and each
// skin it takes (`snowbike: bike Snowbike_Base`); the preview rig shown with
// its mesh (`snowbike: preview shown Snowbike_Base`), each other skin it
// shows meanwhile (`snowbike: preview skin Snowbike_Survivor`) and hidden
// (`snowbike: preview hidden`).
class SnowbikeTopic : public StateModelTopic<Gameplay::SnowbikeVisualModel> {
public:
    void Frame() override;

private:
    void Listen(Gameplay::SnowbikeVisualModel& model, GameStateBase& state) override;
    void Unlisten() override;
    bool IsReady(const Gameplay::SnowbikeVisualModel& model) const override;
    void Poll();

    Engine::Ref<Gameplay::SnowbikeHandler> _bike;
    Engine::Ref<Gameplay::SnowbikePreviewHandler> _rig;
    // What was printed last; compared by address, never read through.
    const Engine::Mesh* _bikeMesh = nullptr;
    const Engine::Mesh* _previewMesh = nullptr;
    bool _previewShown = false;
};

}  // namespace Tundralis::Host
