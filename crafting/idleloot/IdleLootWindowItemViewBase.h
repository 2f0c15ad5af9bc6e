#pragma once

#include <memory>
#include <vector>

#include "crafting/idleloot/IIdleLootWindowItemViewModelBase.h"
#include "crafting/idleloot/IdleLootItemsRow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class RectTransform;
class Template;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

class IdleLootItemView;

// The base of an entry view with a row of item cells (the idle-loot window's
// entries, the huntress's loot hunt): draws the cells from `_itemPrototype`
// under `_itemsHolder` and keeps the icons the claim buttons fly from.
class IdleLootWindowItemViewBase : public Engine::Component {
public:
    ENGINE_CLASS(IdleLootWindowItemViewBase, Component)
    // `_itemPrototype` (a cell template), `_itemsHolder`.
    void ReadFields(Engine::FieldReader& fields) override;

    // The observer owns the view model and the cells' view models.
    virtual void Init(std::shared_ptr<IIdleLootWindowItemViewModelBase> viewModel,
                      Brask::Reactive::IReactivePropertyObserver& observer) = 0;

    const IdleLootItemsRow& Cells() const { return _cells; }
    // The cell views made so far, in draw order (surplus ones deactivated).
    const std::vector<Engine::Ref<IdleLootItemView>>& Items() const { return _cells.Items(); }
    // The drawn cells' items and icon images.
    const IdleLootItemsRow::IconMap& ItemIcons() const { return _cells.ItemIcons(); }

protected:
    void DrawItems(const Brask::Reactive::IReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>>& viewModels,
                   Brask::Reactive::IReactivePropertyObserver& observer);

private:
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    IdleLootItemsRow _cells;
    // Kept between draws so a redraw reuses its storage.
    std::vector<std::shared_ptr<IIdleLootItemViewModel>> _drawn;
};

}  // namespace Tundralis
