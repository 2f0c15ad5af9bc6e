/*
 * Copies a finished-work view model into the panel's icon, texts and tier badge in a single pass.
 * The view model is not kept, so a later change shows up only after another Init.
 */
#include "hud/windows/CompleteView.h"

#include "crafting/views/ViewBindings.h"
#include "hud/ICompleteViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CompleteView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_objectIcon", _objectIcon);
    fields.Reference("_tierIcon", _tierIcon);
    fields.Reference("_label", _label);
    fields.Reference("_countLabel", _countLabel);
}

void CompleteView::Init(const ICompleteViewModel& viewModel) {
    SetSprite(_objectIcon.Get(), viewModel.ObjectIcon());
    SetText(_label.Get(), viewModel.LabelText());
    SetText(_countLabel.Get(), viewModel.CountText());
    if (Engine::Image* tier = _tierIcon.Get()) {
        // The badge's whole object is switched, so it stays hidden whatever sprite it is given
        // next.
        tier->GetGameObject()->SetActive(viewModel.ShowTierIcon());
        tier->SetSprite(viewModel.TierIcon());
    }
}

}  // namespace Tundralis::UI
