#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "crafting/idleloot/IIdleLootItemViewModel.h"
#include "items/ItemId.h"
#include "platform/core/Object.h"

namespace Engine {
class Image;
class RectTransform;
class Template;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

class IdleLootItemView;

// A row of item cells drawn from a cell template under a holder: views are
// reused across draws, more are made when needed, surplus ones deactivated;
// the icon map the claim buttons fly from follows the drawn cells.
class IdleLootItemsRow {
public:
    using IconMap = std::vector<std::pair<ItemId, Engine::Image*>>;

    void Draw(const std::vector<std::shared_ptr<IIdleLootItemViewModel>>& viewModels, const Engine::Template* prototype,
              Engine::RectTransform* holder, Brask::Reactive::IReactivePropertyObserver& observer);
    const IconMap& ItemIcons() const { return _icons; }
    const std::vector<Engine::Ref<IdleLootItemView>>& Items() const { return _items; }

private:
    std::vector<Engine::Ref<IdleLootItemView>> _items;
    IconMap _icons;
};

}  // namespace Tundralis
