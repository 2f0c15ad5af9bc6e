/*
 * Shows a snowbike in the preview space: it binds the name label, places the bike and starts the
 * preview camera. Init poses the bike through the rotator if there is one, or directly on the
 * preview parent otherwise. ResetPreviewSpaceSetup restores that starting pose by the same choice.
 */
#include "hud/inventory/SnowbikePreviewView.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Tundralis::UI {

void SnowbikePreviewView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_bikeName", _bikeName);
    fields.Reference("_snowbikePreviewRotator", _snowbikePreviewRotator);
    _initialPreviewLocalRotation = fields.Vec3("_initialPreviewLocalRotation", _initialPreviewLocalRotation);
    _initialPreviewLocalPosition = fields.Vec3("_initialPreviewLocalPosition", _initialPreviewLocalPosition);
    _cameraInitialPosition = fields.Vec3("_cameraInitialPosition", _cameraInitialPosition);
    _cameraInitialRotation = fields.Vec3("_cameraInitialRotation", _cameraInitialRotation);
    _cameraFov = fields.Float("_cameraFov", _cameraFov);
}

Gameplay::PreviewContext SnowbikePreviewView::Context() const {
    Gameplay::PreviewContext context;
    context.CameraPosition = _cameraInitialPosition;
    // The fields hold Euler angles in degrees and glm expects radians: a turn of 90 becomes about
    // 1.571.
    context.CameraRotation = glm::quat(glm::radians(_cameraInitialRotation));
    context.CameraFOV = _cameraFov;
    return context;
}

void SnowbikePreviewView::Init(std::shared_ptr<ISnowbikePreviewViewModel> viewModel,
                               Brask::Reactive::IReactivePropertyObserver& observer) {
    // A second Init would otherwise leave the name of the earlier bike subscribed.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->BikeName(), this, [this](const std::string& name) {
        if (Engine::Text* text = _bikeName.Get()) text->SetText(name);
    });
    if (RotatingElement* rotator = _snowbikePreviewRotator.Get()) {
        // The target is set first, so the rotator already has the object when Init gives it the
        // starting rotation and position.
        rotator->SetTarget(_viewModel->PreviewParent());
        rotator->Init(_initialPreviewLocalRotation, _initialPreviewLocalPosition);
    } else {
        ResetPreviewSpaceSetup();
    }
    // Comes last, when the bike is already in its pose, and passes on the camera built from the
    // fields.
    _viewModel->EnablePreview(Context());
}

void SnowbikePreviewView::ResetPreviewSpaceSetup() {
    // With a rotator the reset is left to it, since it received the starting pose in Init.
    if (RotatingElement* rotator = _snowbikePreviewRotator.Get()) {
        rotator->ResetTargetState();
        return;
    }
    // Without a rotator the bike still starts at its pose.
    Engine::Transform* parent = _viewModel != nullptr ? _viewModel->PreviewParent() : nullptr;
    // There is no parent before Init or after an Init with null, and then there is nothing to
    // place.
    if (parent == nullptr) return;
    parent->SetLocalEulerAngles(_initialPreviewLocalRotation);
    parent->SetLocalPosition(_initialPreviewLocalPosition);
}

}  // namespace Tundralis::UI
