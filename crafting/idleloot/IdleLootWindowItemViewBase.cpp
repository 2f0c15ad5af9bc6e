/*
 * Reads the cell template and holder, then draws an entry's item cells by copying the reactive
 * list into a plain vector that the cell row takes.
 */
#include "crafting/idleloot/IdleLootWindowItemViewBase.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis {

void IdleLootWindowItemViewBase::ReadFields(Engine::FieldReader& fields) {
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void IdleLootWindowItemViewBase::DrawItems(
    const Brask::Reactive::IReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>>& viewModels,
    Brask::Reactive::IReactivePropertyObserver& observer) {
    // Refilled from scratch on each call, so an empty list still reaches the row as an empty draw.
    _drawn.clear();
    _drawn.reserve(static_cast<size_t>(viewModels.Count()));
    for (int i = 0; i < viewModels.Count(); ++i) _drawn.push_back(viewModels[i]);
    _cells.Draw(_drawn, _itemPrototype, _itemsHolder.Get(), observer);
}

}  // namespace Tundralis
