/*
 * Copies an NPC card's values from its view model into the widgets. ReadFields resolves the widget
 * references by field name, and Init then writes through them. Init neither keeps the view model
 * nor subscribes to it, so a later change appears only when Init is called again.
 */
#include "scavenges/npcmap/NpcCardView.h"

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "scavenges/npcmap/INpcCardViewModel.h"

namespace Tundralis::UI {

void NpcCardView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_iconImage", _iconImage);
    fields.Reference("_level", _level);
    fields.Reference("_title", _title);
    fields.Reference("_name", _name);
    fields.Reference("_information", _information);
    fields.Reference("_newTag", _newTag);
}

void NpcCardView::Init(const INpcCardViewModel& viewModel) {
    ViewBindings::SetSprite(_iconImage.Get(), viewModel.Icon());
    ViewBindings::SetText(_level.Get(), viewModel.Level());
    ViewBindings::SetText(_title.Get(), viewModel.Title());
    ViewBindings::SetText(_name.Get(), viewModel.Name());
    ViewBindings::SetText(_information.Get(), viewModel.Information());
    ViewBindings::SetActive(_newTag.Get(), viewModel.IsNew());
}

}  // namespace Tundralis::UI
