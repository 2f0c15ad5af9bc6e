/*
 * Fills the NPC map window from a view model and passes back clicks on to it. Init binds the view
 * model and draws one item view per entry. OnEnable and OnDisable start and stop the click
 * listening, so a click has an effect only once Init has supplied a view model.
 */
#include "scavenges/npcmap/NpcMapWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "scavenges/npcmap/NpcMapItemView.h"

namespace Tundralis::UI {

void NpcMapWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    _crafterItem = fields.TemplateRef("_crafterItem");
    fields.Reference("_content", _content);
    fields.Reference("_scrollRect", _scrollRect);
    fields.Reference("_backButton", _backButton);
}

void NpcMapWindow::Init(std::shared_ptr<INpcMapWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    const INpcMapWindowViewModel::Items& entries = _viewModel->MapItems();
    // Four entries leave scrolling off and a fifth turns it on.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(entries.size() > MaxEntriesWithoutScrolling);
    ViewBindings::Draw(_items, entries.size(), _crafterItem, _content.Get(),
                       "[NpcMapWindow] The entry template has no NpcMapItemView",
                       [&](NpcMapItemView& item, size_t i) { item.Init(entries[i].second, *this); });
}

void NpcMapWindow::HandleBackClick() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void NpcMapWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_backButton, this, &NpcMapWindow::HandleBackClick, true);
}

void NpcMapWindow::OnDisable() {
    // Undoes OnEnable in reverse, ending the listening before the base class is disabled.
    ViewBindings::Listen(_backButton, this, &NpcMapWindow::HandleBackClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
