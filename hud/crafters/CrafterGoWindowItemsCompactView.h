#pragma once

#include <memory>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/crafters/ICrafterGoWindowItemsCompactViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class CrafterGoWindowItemCompactView;

// A crafter's strip of items in work: one item view per item, made from the
// template only when more are wanted than exist; the surplus is hidden.
class CrafterGoWindowItemsCompactView : public Engine::Component {
public:
    ENGINE_CLASS(CrafterGoWindowItemsCompactView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICrafterGoWindowItemsCompactViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);
    // Passed on to every item view made so far.
    void HandleVisibilityChanged(bool visible);
    const std::vector<Engine::Ref<CrafterGoWindowItemCompactView>>& ItemViews() const { return _items; }

private:
    void Redraw(const ICrafterGoWindowItemsCompactViewModel::Items& items);

    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    std::vector<Engine::Ref<CrafterGoWindowItemCompactView>> _items;
    Brask::Reactive::IReactivePropertyObserver* _observer = nullptr;
    std::shared_ptr<ICrafterGoWindowItemsCompactViewModel> _viewModel;
};

}  // namespace Tundralis::UI
