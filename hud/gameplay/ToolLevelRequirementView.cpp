/*
 * Shows one tool requirement as an icon with either a label or a check mark. Init draws the icon
 * and text once, while the completed flag is followed through the observer and switches the two
 * parts.
 */
#include "hud/gameplay/ToolLevelRequirementView.h"

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "tasks/view_models/IToolLevelRequirementViewModel.h"

namespace Tundralis::UI {

namespace {

void SetPartActive(Engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

}  // namespace

void ToolLevelRequirementView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_toolIcon", _toolIcon);
    fields.Reference("_requirementLabel", _requirementLabel);
    fields.Reference("_checkmark", _checkmark);
}

void ToolLevelRequirementView::Setup(Engine::Image* toolIcon, Engine::Text* requirementLabel,
                                     Engine::RectTransform* checkmark) {
    _toolIcon = toolIcon;
    _requirementLabel = requirementLabel;
    _checkmark = checkmark;
}

void ToolLevelRequirementView::Init(Tasks::IToolLevelRequirementViewModel* viewModel,
                                    Brask::Reactive::IReactivePropertyObserver& observer,
                                    Brask::Reactive::ReactiveView owner) {
    // A null model is stored, but the drawn content and an earlier subscription stay as they were.
    _viewModel = viewModel;
    if (viewModel == nullptr) return;
    // The callback captures this row while the subscription is filed under the owner, so the row
    // must live as long as that binding.
    observer.Subscribe(&viewModel->IsCheckmarkVisible(), owner, [this](bool completed) { SetCompleted(completed); });
    if (Engine::Image* icon = _toolIcon.Get()) icon->SetSprite(viewModel->ToolIcon());
    if (Engine::Text* label = _requirementLabel.Get()) label->SetText(viewModel->RequirementText());
}

// The two parts are opposites: true shows the mark and hides the label, false the reverse.
void ToolLevelRequirementView::SetCompleted(bool completed) {
    SetPartActive(_checkmark.Get(), completed);
    SetPartActive(_requirementLabel.Get(), !completed);
}

}  // namespace Tundralis::UI
