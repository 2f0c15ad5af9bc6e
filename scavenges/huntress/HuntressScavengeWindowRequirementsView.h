#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class RectTransform;
class ScrollRect;
class Template;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButtonWithVisuals;
}

namespace Tundralis::Gameplay {
class IExpeditionRequirementItemView;
}

namespace Tundralis {

class HuntressScavengeWindowRequirementsViewModel;

// The requirements section: a line view per requirement (made from the line
// template only when more are wanted, the surplus hidden), the fuel price
// and the start button, which stays clickable when it looks disabled.
class HuntressScavengeWindowRequirementsView : public Engine::Component {
public:
    ENGINE_CLASS(HuntressScavengeWindowRequirementsView, Component)
    static constexpr int RequirementCountToEnableScrollRect = 4;

    // `_requirementItemViewPrototype` (a line template), `_requirementItemsContainer`,
    // `_requirementsScrollRect`, `_startButton`, `_startButtonLabel`,
    // `_startButtonCostLabel`, `_startButtonDisabledColor`.
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<HuntressScavengeWindowRequirementsViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);
    HuntressScavengeWindowRequirementsViewModel* ViewModel() const { return _viewModel.get(); }
    // The line views made so far, in list order.
    const std::vector<Engine::Ref<Engine::Component>>& LineViews() const { return _requirementItems; }

    void HandleStartButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ValidateScavengeStart(bool allowed);
    void ValidatePriceLabel(bool enough);
    void SetRequiredItems();
    Gameplay::IExpeditionRequirementItemView* LineViewAt(size_t index) const;

    const Engine::Template* _requirementItemViewPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _requirementItemsContainer;
    Engine::Ref<Engine::ScrollRect> _requirementsScrollRect;
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _startButton;
    Engine::Ref<Engine::Text> _startButtonLabel;
    Engine::Ref<Engine::Text> _startButtonCostLabel;
    Engine::Color _startButtonDisabledColor = Engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
    std::shared_ptr<HuntressScavengeWindowRequirementsViewModel> _viewModel;
    // The line views' components (each an IExpeditionRequirementItemView).
    std::vector<Engine::Ref<Engine::Component>> _requirementItems;
};

}  // namespace Tundralis
