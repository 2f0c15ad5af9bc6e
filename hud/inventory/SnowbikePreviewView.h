#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "hud/anim/RotatingElement.h"
#include "hud/inventory/SnowbikePreviewViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

// Shows a snowbike skin on the preview rig: the bike's name, the bike put at
// its initial local pose, and the rig's camera at this view's pose.
class SnowbikePreviewView : public Engine::Component {
public:
    ENGINE_CLASS(SnowbikePreviewView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISnowbikePreviewViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // Puts the previewed bike back at its initial pose.
    void ResetPreviewSpaceSetup();
    // The drag that turns the bike (the scavenge pass pauses and resumes it); may be none.
    RotatingElement* SnowbikePreviewRotator() const { return _snowbikePreviewRotator.Get(); }
    Gameplay::PreviewContext Context() const;

private:
    Engine::Ref<Engine::Text> _bikeName;
    Engine::Ref<RotatingElement> _snowbikePreviewRotator;
    glm::vec3 _initialPreviewLocalRotation{0.0f};
    glm::vec3 _initialPreviewLocalPosition{0.0f};
    glm::vec3 _cameraInitialPosition{0.0f};
    glm::vec3 _cameraInitialRotation{0.0f};
    float _cameraFov = 0.0f;
    std::shared_ptr<ISnowbikePreviewViewModel> _viewModel;
};

}  // namespace Tundralis::UI
