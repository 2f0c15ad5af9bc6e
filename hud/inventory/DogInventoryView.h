#pragma once

#include <memory>
#include <vector>

#include "hud/inventory/DogInventoryViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

// The preview dog: the scene dog's mesh and materials, shown only once the
// dog may be spawned, hidden whenever the view is disabled.
class DogInventoryView : public Engine::Component {
public:
    ENGINE_CLASS(DogInventoryView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IDogInventoryViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // Nothing changes when neither is given.
    void SetDogMesh(std::shared_ptr<const Engine::Mesh> mesh, const std::vector<std::shared_ptr<Engine::Material>>& materials);
    void SetDogVisibility(bool visible);
    Engine::SkinnedMeshRenderer* Renderer() const { return _skinnedMeshRenderer.Get(); }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::shared_ptr<IDogInventoryViewModel> _viewModel;
};

}  // namespace Tundralis::UI
