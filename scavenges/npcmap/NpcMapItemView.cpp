/*
 * Shows one NPC of the map with its picture, name and buttons. ReadFields resolves the widgets and
 * the button template, then Init fills them and draws one button view per button view model,
 * matched by index. The observer is handed on to each button.
 */
#include "scavenges/npcmap/NpcMapItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "scavenges/npcmap/NpcMapItemButtonView.h"

namespace Tundralis::UI {

void NpcMapItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_npcIcon", _npcIcon);
    fields.Reference("_npcName", _npcName);
    _npcButtonView = fields.TemplateRef("_npcButtonView");
    fields.Reference("_content", _content);
}

void NpcMapItemView::Init(std::shared_ptr<INpcMapItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    // The entry itself holds nothing to release: its buttons are the observer's sources.
    _viewModel = std::move(viewModel);
    // After a null view model the previous picture, name and buttons stay on the view as they
    // were.
    if (_viewModel == nullptr) return;
    ViewBindings::SetSprite(_npcIcon.Get(), _viewModel->NpcIcon());
    ViewBindings::SetText(_npcName.Get(), _viewModel->NpcName());
    const INpcMapItemViewModel::ButtonList& buttons = _viewModel->Buttons();
    ViewBindings::Draw(_buttons, buttons.size(), _npcButtonView, _content.Get(),
                       "[NpcMapItemView] The button template has no NpcMapItemButtonView",
                       [&](NpcMapItemButtonView& button, size_t i) { button.Init(buttons[i], observer); });
}

}  // namespace Tundralis::UI
