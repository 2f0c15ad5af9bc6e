/*
 * Extends the one-button prompt with a name label, filled only when the view model also offers an
 * NPC name. The base Init runs first, because the label is filled from the view model it stores.
 */
#include "hud/windows/SimpleNpcGoWindow.h"

#include <utility>

#include "hud/windows/ISimpleNpcGoWindowViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void SimpleNpcGoWindow::ReadFields(Engine::FieldReader& fields) {
    SimpleButtonGoWindow::ReadFields(fields);
    fields.Reference("_npcName", _npcName);
}

void SimpleNpcGoWindow::Init(std::shared_ptr<ISimpleButtonGoWindowViewModel> viewModel) {
    SimpleButtonGoWindow::Init(std::move(viewModel));
    Engine::Text* label = _npcName.Get();
    if (label == nullptr) return;
    // A plain prompt view model fails this cast, which hides the label's whole object.
    const auto* npc = dynamic_cast<const ISimpleNpcGoWindowViewModel*>(ViewModel());
    label->GetGameObject()->SetActive(npc != nullptr);
    if (npc != nullptr) label->SetText(npc->NpcName());
}

}  // namespace Tundralis::UI
