#pragma once

#include <memory>

#include "crafting/idleloot/IdleLootWindowItemViewBase.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class RectTransform;
class Template;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

class IIdleLootWindowItemViewModelBase;

// The huntress's loot-hunt entry: its title and a row of item cells, redrawn
// whenever the entry's cells change; the claim flies from the cells' icons.
class HuntressIdleLootWindowItemView : public IdleLootWindowItemViewBase {
public:
    ENGINE_CLASS(HuntressIdleLootWindowItemView, IdleLootWindowItemViewBase)
    // `_title`, `_itemPrototype` (a cell template), `_itemsHolder`.
    void ReadFields(Engine::FieldReader& fields) override;

    // The observer owns the view model and the cells' view models.
    void Init(std::shared_ptr<IIdleLootWindowItemViewModelBase> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer) override;
    Engine::Text* Title() const { return _title.Get(); }

private:
    Engine::Ref<Engine::Text> _title;
    std::shared_ptr<IIdleLootWindowItemViewModelBase> _viewModel;
    Brask::Reactive::IReactivePropertyObserver* _observer = nullptr;
};

}  // namespace Tundralis
