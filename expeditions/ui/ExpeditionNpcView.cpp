#include "expeditions/ui/ExpeditionNpcView.h"

#include "expeditions/ui/ExpeditionNpcViewModel.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay {

void ExpeditionNpcItemView::ReadFields(Engine::FieldReader& fields) {
    _npcType = EnumField::Read(fields, "_npcType", _npcType);
    fields.Reference("_nameImage", _nameImage);
    fields.Reference("_circleImage", _circleImage);
    fields.Reference("_checkmarkImage", _checkmarkImage);
}

void ExpeditionNpcItemView::Bind(bool enabled, bool target, bool passed) {
    GetGameObject()->SetActive(enabled);
    if (Engine::Image* circle = _circleImage.Get()) circle->GetGameObject()->SetActive(target);
    if (Engine::Image* checkmark = _checkmarkImage.Get()) checkmark->GetGameObject()->SetActive(passed);
}

void ExpeditionNpcItemView::HideMarks() {
    if (Engine::Image* circle = _circleImage.Get()) circle->GetGameObject()->SetActive(false);
    if (Engine::Image* checkmark = _checkmarkImage.Get()) checkmark->GetGameObject()->SetActive(false);
}

void ExpeditionNpcView::ReadFields(Engine::FieldReader& fields) { fields.References("_items", _items); }

void ExpeditionNpcView::Init(const IExpeditionNpcViewModel& viewModel) {
    for (const Engine::Ref<ExpeditionNpcItemView>& reference : _items) {
        ExpeditionNpcItemView* view = reference.Get();
        if (view == nullptr) continue;
        if (const IExpeditionNpcItemViewModel* item = viewModel.Find(view->Type()))
            view->Bind(item->IsEnabled(), item->IsTarget(), item->IsPassed());
    }
}

void ExpeditionNpcView::HideAll() {
    for (const Engine::Ref<ExpeditionNpcItemView>& reference : _items)
        if (ExpeditionNpcItemView* view = reference.Get()) view->HideMarks();
}

}  // namespace Tundralis::Gameplay
