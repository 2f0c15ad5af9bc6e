/*
 * Declares the list component of the snowbike skins tab and its row component. ReadFields binds
 * the references that Init then uses, and Init may run again with another view model. Both share
 * ownership of their view model, while the observer and the row template are only borrowed.
 */
#pragma once

#include <memory>
#include <vector>

#include "items/views/EquipmentItemView.h"
#include "items/views/InventoryListView.h"
#include "items/views/SnowbikeSkinsViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyRootObserver;
}
namespace Engine {
class Template;
}

namespace Tundralis {

// One row of the snowbike skins tab: the title and the one cell.
class SnowbikeSkinSetView : public Engine::Component {
public:
    ENGINE_CLASS(SnowbikeSkinSetView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISnowbikeSkinsSetViewModel> viewModel,
              Brask::Reactive::IReactivePropertyRootObserver& observer, Engine::ScrollRect* scrollRect);
    EquipmentItemView* SkinView() const { return _skinView.Get(); }
    // Null until Init has received a view model.
    ISnowbikeSkinsSetViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<EquipmentItemView> _skinView;
    // Set by Init and read later by the cell callback, together with the scroll rect, which is why
    // both are stored.
    Brask::Reactive::IReactivePropertyRootObserver* _reactivePropertyObserver = nullptr;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::shared_ptr<ISnowbikeSkinsSetViewModel> _viewModel;
};

// The tab's rows, reused by index, made from the row template when missing,
// the surplus deactivated.
class SnowbikeSkinsView : public InventoryListView {
public:
    ENGINE_CLASS(SnowbikeSkinsView, InventoryListView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISnowbikeSkinsViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer,
              Engine::ScrollRect* scrollRect);
    // Includes the deactivated surplus, so there can be more entries here than skins.
    const std::vector<Engine::Ref<SnowbikeSkinSetView>>& Rows() const { return _snowbikeSkinsViews; }

private:
    // When null, no rows are made and only those already present are filled.
    const Engine::Template* _setPrototype = nullptr;
    Engine::Ref<Engine::GameObject> _setsHolder;
    // Entry i shows row view model i; the vector grows but does not shrink.
    std::vector<Engine::Ref<SnowbikeSkinSetView>> _snowbikeSkinsViews;
    std::shared_ptr<ISnowbikeSkinsViewModel> _viewModel;
};

}  // namespace Tundralis
