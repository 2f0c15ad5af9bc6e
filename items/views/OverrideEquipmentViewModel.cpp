/*
 * Binds the two images and copies the view model's pictures into them once, skipping an image that
 * is not set and keeping no hold on the view model.
 */
#include "items/views/OverrideEquipmentViewModel.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void OverrideEquipmentView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_icon", _icon);
    fields.Reference("_background", _background);
}

void OverrideEquipmentView::Init(const IOverrideEquipmentViewModel& viewModel) {
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(viewModel.Icon());
    if (Engine::Image* background = _background.Get()) background->SetSprite(viewModel.Background());
}

}  // namespace Tundralis
