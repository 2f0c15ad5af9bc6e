/*
 * Ties the blocker image's alpha to a view model's opacity, with Init registering the view model
 * and subscribing to that value.
 */
#include "hud/strips/VisionBlockPanel.h"

#include <utility>

#include "hud/strips/VisionBlockPanelViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/Image.h"

namespace Tundralis::UI {

void VisionBlockPanel::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_visionBlock", _visionBlock);
}

void VisionBlockPanel::Init(std::shared_ptr<IVisionBlockPanelViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->VisionBlockOpacity(), this, [this](float opacity) {
        // Looked up again on each change, so without an image the opacity is dropped.
        if (Engine::Image* image = _visionBlock.Get()) image->SetAlpha(opacity);
    });
}

}  // namespace Tundralis::UI
