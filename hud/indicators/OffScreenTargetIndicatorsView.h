#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/IReactiveListProperty.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Engine {
class Template;
}

namespace Tundralis::UI {

class OffScreenTargetIndicatorView;

// Draws both indicator lists into one holder, each with its own views made
// from the template: reused in order, never destroyed, the surplus hidden.
// Features that find the layer in the HUD's hierarchy reach its bound view
// model through ViewModel() (null before Init).
class OffScreenTargetIndicatorsView : public Engine::Component {
public:
    ENGINE_CLASS(OffScreenTargetIndicatorsView, Component)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IOffScreenTargetIndicatorsViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);

    void SetViews(const Engine::Template* indicatorViewPrototype, Engine::RectTransform* holder);
    IOffScreenTargetIndicatorsViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<OffScreenTargetIndicatorView>>& GlobalViews() const { return _globalViews; }
    const std::vector<Engine::Ref<OffScreenTargetIndicatorView>>& DistanceBasedViews() const {
        return _distanceBasedViews;
    }

private:
    using List = Brask::Reactive::IReactiveListProperty<IOffScreenTargetIndicatorsViewModel::Indicator>;
    void Redraw(const List& list, std::vector<Engine::Ref<OffScreenTargetIndicatorView>>& views);

    const Engine::Template* _indicatorViewPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _holder;
    std::vector<Engine::Ref<OffScreenTargetIndicatorView>> _globalViews;
    std::vector<Engine::Ref<OffScreenTargetIndicatorView>> _distanceBasedViews;
    std::shared_ptr<IOffScreenTargetIndicatorsViewModel> _viewModel;
    Brask::Reactive::IReactivePropertyObserver* _observer = nullptr;
};

}  // namespace Tundralis::UI
