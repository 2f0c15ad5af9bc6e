#pragma once

#include <memory>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
class Template;
}

namespace Tundralis {

class IApplyItemsViewModel;
class ItemView;

// The hand-over section: the title and the cells. One item uses the single
// cell; two or more use cells made from the template under the holder, kept
// and hidden for reuse when fewer are needed later.
class ApplyItemsView : public Engine::Component {
public:
    ENGINE_CLASS(ApplyItemsView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const std::shared_ptr<IApplyItemsViewModel>& viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

    ItemView* SingleItemView() const { return _singleItemView.Get(); }
    const std::vector<Engine::Ref<ItemView>>& ItemViewsInstances() const { return _itemViewsInstances; }

private:
    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    Engine::Ref<ItemView> _singleItemView;
    const Engine::Template* _manyItemsViewPrototype = nullptr;
    std::vector<Engine::Ref<ItemView>> _itemViewsInstances;
};

}  // namespace Tundralis
