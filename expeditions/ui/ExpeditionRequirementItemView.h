#pragma once

#include <functional>
#include <memory>

#include "crafting/views/IResourcesFlightDestination.h"
#include "expeditions/ui/ExpeditionRequirementButton.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scavenges/huntress/IExpeditionRequirementItemView.h"
#include "scavenges/huntress/IExpeditionRequirementItemViewModel.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::Gameplay {

// One requirement line: name, "have/need" text coloured by state, the
// checkmark or the find icon, the add button of resource lines and the
// search button; a resource's icons fly to its item image.
class ExpeditionRequirementItemView : public Engine::Component,
                                     public IExpeditionRequirementItemView,
                                     public UI::IResourcesFlightDestination {
public:
    ENGINE_CLASS(ExpeditionRequirementItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IExpeditionRequirementItemViewModel> viewModel,
              std::function<void()> onRequirementUpdated) override;
    void Redraw();
    void OnSearchClicked();
    void OnAddClicked();
    Engine::RectTransform* GetDestination(ItemId id) override;

    IExpeditionRequirementItemViewModel* ViewModel() const { return _viewModel.get(); }
    Engine::Text* InfoText() const { return _requirementInfoText.Get(); }
    Engine::GameObject* Checkmark() const { return _checkmark.Get(); }
    Brask::UICore::UIButton* AddButton() const { return _addButton.Get(); }
    ExpeditionRequirementButton* SearchButton() const { return _searchButton.Get(); }
    // The appear animation, when a line is bound or shown again: scales the
    // content up from zero after a delay by the view's place among its
    // siblings, unless the line is met or has played it for its segment before.
    void PlayAppearAnimation();
    void PlayAttentionAnimation();
    bool IsAnimating() const { return _sequence.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ListenForAttention();
    void Scale(float delay, float duration, Engine::Ease ease);

    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _requirementInfoText;
    Engine::Color _textRedColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    Engine::Color _textGreenColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Brask::UICore::UIButton> _addButton;
    Engine::Ref<Engine::Image> _addButtonImage;
    std::string _addButtonActiveSprite;
    std::string _addButtonInactiveSprite;
    Engine::Ref<ExpeditionRequirementButton> _searchButton;
    Engine::Ref<Engine::GameObject> _checkmark;
    Engine::Ref<Engine::GameObject> _findIcon;
    Engine::Ref<Engine::Transform> _animationContent;
    float _animationDelay = 0.05f;
    float _animationDuration = 0.25f;
    Engine::Ease _animationEase = Engine::Ease::OutBack;
    float _attentionAnimationDuration = 0.3f;
    Engine::Ease _attentionAnimationEase = Engine::Ease::OutBack;

    std::shared_ptr<IExpeditionRequirementItemViewModel> _viewModel;
    std::function<void()> _onRequirementUpdated;
    Engine::Subscription _refresh;
    Engine::Subscription _attention;
    Engine::Sequence _sequence;
    Brask::UICore::ButtonClickListening _search;
    Brask::UICore::ButtonClickListening _add;
};

}  // namespace Tundralis::Gameplay
