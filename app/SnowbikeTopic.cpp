/*
 * Reports mesh changes of the bike and its preview by comparing them with what was printed last.
 * Listen picks the objects and polls at once, and Frame polls again after the base class has had
 * its turn. Unlisten clears all of it, so the next Listen reports afresh.
 */
#include "app/SnowbikeTopic.h"

#include <string>
#include <vector>

#include "app/StateModelTopicFind.h"
#include "platform/camera/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/snowbike/SnowbikeHandler.h"
#include "player/snowbike/SnowbikePreviewHandler.h"
#include "player/snowbike/SnowbikeVisualModel.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Host {

// Instantiated here, where the full model type is included.
template class StateModelTopic<Gameplay::SnowbikeVisualModel>;

namespace {

// Null for a missing renderer as well as a missing mesh, so both count as the same state.
const Engine::Mesh* MeshOf(const Engine::SkinnedMeshRenderer* renderer) {
    return renderer != nullptr ? renderer->GetSharedMesh().get() : nullptr;
}

std::string NameOf(const Engine::SkinnedMeshRenderer* renderer) {
    const Engine::Mesh* mesh = MeshOf(renderer);
    return mesh != nullptr ? mesh->GetName() : std::string("none");
}

}  // namespace

bool SnowbikeTopic::IsReady(const Gameplay::SnowbikeVisualModel& model) const { return model.IsLoaded(); }

// The first of each, as the bike's model and the preview windows take them.
void SnowbikeTopic::Listen(Gameplay::SnowbikeVisualModel&, GameStateBase&) {
    const std::vector<Gameplay::SnowbikeHandler*> bikes = SceneObjectsRegistry::GetAllIdLess<Gameplay::SnowbikeHandler>();
    // With no bike registered, `_bike` stays empty and Poll skips it; the search is not repeated
    // until the next Listen.
    if (!bikes.empty()) _bike = bikes.front();
    const std::vector<Gameplay::SnowbikePreviewHandler*> rigs =
        SceneObjectsRegistry::GetAllIdLess<Gameplay::SnowbikePreviewHandler>();
    if (!rigs.empty()) _rig = rigs.front();
    Poll();
}

// Polled through weak references: the bike and the rig leave with their scene.
void SnowbikeTopic::Frame() {
    StateModelTopic::Frame();
    Poll();
}

void SnowbikeTopic::Poll() {
    if (const Gameplay::SnowbikeHandler* bike = _bike.Get()) {
        const Engine::SkinnedMeshRenderer* renderer = bike->Renderer();
        // The remembered mesh starts as null, so a bike without one prints nothing until it gets
        // one.
        if (MeshOf(renderer) != _bikeMesh) {
            _bikeMesh = MeshOf(renderer);
            Print("bike " + NameOf(renderer));
        }
    }
    const Gameplay::SnowbikePreviewHandler* rig = _rig.Get();
    if (rig == nullptr) return;
    const Engine::Camera* camera = rig->PreviewCamera();
    const bool shown = camera != nullptr && camera->IsEnabled();
    const Engine::SkinnedMeshRenderer* renderer = rig->Renderer();
    if (shown != _previewShown) {
        _previewShown = shown;
        // Remembered along with the change, so the mesh just named is not reported again as a new
        // skin.
        _previewMesh = MeshOf(renderer);
        Print(shown ? "preview shown " + NameOf(renderer) : std::string("preview hidden"));
        return;
    }
    // Skin changes while hidden are passed over; the next "preview shown" names the mesh of that
    // moment.
    if (!shown || MeshOf(renderer) == _previewMesh) return;
    _previewMesh = MeshOf(renderer);
    Print("preview skin " + NameOf(renderer));
}

// Clearing the meshes matters too: a kept address could match the next bike's mesh and suppress
// its first line.
void SnowbikeTopic::Unlisten() {
    _bike = nullptr;
    _rig = nullptr;
    _bikeMesh = nullptr;
    _previewMesh = nullptr;
    _previewShown = false;
}

}  // namespace Tundralis::Host
