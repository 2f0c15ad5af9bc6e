/*
 * Binds the requirements view model to the price label, the start button and a growing set of line
 * views. Init connects the sources, and after that the view redraws only from what they report:
 * the two flags recolour the button and price, while a list change rewrites the price and runs
 * SetRequiredItems. Input goes the other way, as a click or a line's callback is passed to the
 * view model, which makes every decision.
 */
#include "scavenges/huntress/HuntressScavengeWindowRequirementsView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scavenges/huntress/HuntressScavengeWindowRequirementsViewModel.h"
#include "scavenges/huntress/IExpeditionRequirementItemView.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"

namespace Tundralis {

void HuntressScavengeWindowRequirementsView::ReadFields(Engine::FieldReader& fields) {
    _requirementItemViewPrototype = fields.TemplateRef("_requirementItemViewPrototype");
    fields.Reference("_requirementItemsContainer", _requirementItemsContainer);
    fields.Reference("_requirementsScrollRect", _requirementsScrollRect);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_startButtonLabel", _startButtonLabel);
    fields.Reference("_startButtonCostLabel", _startButtonCostLabel);
    _startButtonDisabledColor = fields.ColorValue("_startButtonDisabledColor", _startButtonDisabledColor);
}

// The argument is moved into the registration, so the code below reads _viewModel and not
// viewModel. A null view model ends here with nothing subscribed. The price is written once
// directly, so the label does not have to wait for the first list change.
void HuntressScavengeWindowRequirementsView::Init(std::shared_ptr<HuntressScavengeWindowRequirementsViewModel> viewModel,
                                                  Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    HuntressScavengeWindowRequirementsViewModel& vm = *_viewModel;
    ViewBindings::SetText(_startButtonCostLabel.Get(), Brask::TextFormat::Format("{0}", vm.ScavengeCost()));
    observer.Subscribe(&vm.AreRequirementsMet(), this, [this](const bool& allowed) { ValidateScavengeStart(allowed); });
    observer.Subscribe(&vm.HasEnoughFuel(), this, [this](const bool& enough) { ValidatePriceLabel(enough); });
    using Lines = Brask::Reactive::IReactiveListProperty<HuntressScavengeWindowRequirementsViewModel::Line>;
    observer.Subscribe(&vm.Requirements(), this, [this](const Lines&) {
        // The price belongs to the event the lines are of.
        if (_viewModel != nullptr)
            ViewBindings::SetText(_startButtonCostLabel.Get(), Brask::TextFormat::Format("{0}", _viewModel->ScavengeCost()));
        SetRequiredItems();
    });
}

void HuntressScavengeWindowRequirementsView::ValidateScavengeStart(bool allowed) {
    if (Engine::Text* label = _startButtonLabel.Get()) label->SetColor(allowed ? Engine::Color::White() : _startButtonDisabledColor);
    if (Brask::UICore::UIButtonWithVisuals* start = _startButton.Get()) start->ToggleVisualState(allowed);
}

// The flag behind this also needs every requirement met, so the price takes the disabled colour
// while one is open, even with plenty of fuel held.
void HuntressScavengeWindowRequirementsView::ValidatePriceLabel(bool enough) {
    if (Engine::Text* cost = _startButtonCostLabel.Get()) cost->SetColor(enough ? Engine::Color::White() : _startButtonDisabledColor);
}

// Gives null for an index past the end, for a reference that no longer resolves and for a
// component without the line interface, so callers check the result.
Gameplay::IExpeditionRequirementItemView* HuntressScavengeWindowRequirementsView::LineViewAt(size_t index) const {
    Engine::Component* component = index < _requirementItems.size() ? _requirementItems[index].Get() : nullptr;
    return dynamic_cast<Gameplay::IExpeditionRequirementItemView*>(component);
}

// Walks the longer of the two lists, so one pass both binds and hides. With 3 lines and 5 views, 0
// to 2 are bound and 3 and 4 are hidden; with 3 lines and 2 views, a third is made.
void HuntressScavengeWindowRequirementsView::SetRequiredItems() {
    if (_viewModel == nullptr) return;
    const auto& lines = _viewModel->Requirements();
    const size_t count = static_cast<size_t>(lines.Count());
    const size_t views = std::max(count, _requirementItems.size());
    for (size_t i = 0; i < views; ++i) {
        if (i >= count) {
            if (Engine::Component* surplus = _requirementItems[i].Get()) surplus->GetGameObject()->SetActive(false);
            continue;
        }
        // Indexes are visited in order, so i equals the size here and the appended view lands at
        // i, which LineViewAt(i) relies on below. Without a template or container the pass ends,
        // leaving the earlier lines bound.
        if (i >= _requirementItems.size()) {
            Engine::RectTransform* container = _requirementItemsContainer.Get();
            if (_requirementItemViewPrototype == nullptr || container == nullptr) return;
            Engine::GameObject* made = Engine::Instantiate(*_requirementItemViewPrototype, container->GetTransform());
            auto* lineView = made != nullptr ? made->GetComponent<Gameplay::IExpeditionRequirementItemView>() : nullptr;
            auto* component = dynamic_cast<Engine::Component*>(lineView);
            // The instance already sits in the container, so one without a line view is destroyed
            // before leaving; otherwise each later pass would add another stray object.
            if (component == nullptr) {
                Engine::Log::Error("[HuntressScavengeWindow] The requirement template has no requirement line view");
                if (made != nullptr) Engine::Destroy(made);
                return;
            }
            _requirementItems.emplace_back(component);
        }
        // The callback lets a line ask for a new check of the start button. It looks up _viewModel
        // when called instead of holding on to the one bound now.
        if (Gameplay::IExpeditionRequirementItemView* view = LineViewAt(i))
            view->Init(lines[static_cast<int>(i)], [this] {
                if (_viewModel != nullptr) _viewModel->RefreshStartButton();
            });
    }
    // Scrolling starts with the fifth line: a count of 4 is not above the limit of 4, a count of 5
    // is.
    if (Engine::ScrollRect* scroll = _requirementsScrollRect.Get())
        scroll->SetEnabled(static_cast<int>(count) > RequirementCountToEnableScrollRect);
}

void HuntressScavengeWindowRequirementsView::HandleStartButtonClick() {
    if (_viewModel != nullptr) _viewModel->OnStartButton();
}

// Paired with OnDisable, which removes the same object and method, so turning the view off and on
// does not stack up listeners and run one click several times.
void HuntressScavengeWindowRequirementsView::OnEnable() {
    Brask::UICore::UIButtonWithVisuals* start = _startButton.Get();
    if (start != nullptr) start->onClick().AddListener({this, &HuntressScavengeWindowRequirementsView::HandleStartButtonClick});
}

void HuntressScavengeWindowRequirementsView::OnDisable() {
    Brask::UICore::UIButtonWithVisuals* start = _startButton.Get();
    if (start != nullptr) start->onClick().RemoveListener({this, &HuntressScavengeWindowRequirementsView::HandleStartButtonClick});
}

}  // namespace Tundralis
