/*
 * Declares the navigation window, which keeps its widget references, the views it has made and a
 * shared view model side by side. ReadFields fills the references, Init supplies the view model
 * and fills the views, and the enable and disable pair turns the button listeners on and off.
 * Until Init the view model is null, and the click handlers and the price refresh allow for that.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "expeditions/ui/ExpeditionNpcView.h"
#include "expeditions/ui/ExpeditionRadarView.h"
#include "expeditions/ui/ExpeditionRequirementItemView.h"
#include "expeditions/ui/ExpeditionRewardItemView.h"
#include "expeditions/ui/IExpeditionsNavigationWindowViewModel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"

namespace Engine {
class Template;
}
namespace Tundralis {
class IModelsHolder;
class VoidEventChannelSO;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The full-screen window of the chosen segment: title, requirement lines,
// rewards, the fuel price (red while short) and the start and close buttons.
class ExpeditionsNavigationWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(ExpeditionsNavigationWindow, Window)
    static constexpr const char* ExpeditionTitleBase = "Expedition";
    // The highest count that still does not scroll, as the comparison is strictly greater; the
    // same holds for the rewards below.
    static constexpr int RequirementCountToEnableScrollRect = 4;
    static constexpr int RewardCountToEnableScrollRect = 6;

    // Opens it on top over the holder's models unless one is open.
    static void Open(IModelsHolder& models, std::function<void()> onBeforeEnter);

    void ReadFields(Engine::FieldReader& fields) override;
    // May be called again: the views already made are reused for the new lines and rewards.
    void Init(std::shared_ptr<IExpeditionsNavigationWindowViewModel> viewModel);
    // Null before Init. The window shares ownership, so callers should not keep the bare pointer
    // beyond it.
    IExpeditionsNavigationWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void OnStartClicked();
    void OnCloseClicked();
    void RefreshStartButton();
    // The channel the close button invokes (the inspect-entrance task listens);
    // a template names it by catalogue address in "_hideWindowEventChannel".
    void SetHideWindowEventChannel(VoidEventChannelSO* channel) { _hideWindowEventChannel = channel; }
    VoidEventChannelSO* HideWindowEventChannel() const { return _hideWindowEventChannel; }

    // Can be longer than the current list of lines, since surplus views are deactivated and not
    // removed, and an entry can be an empty reference.
    const std::vector<Engine::Ref<ExpeditionRequirementItemView>>& RequirementViews() const { return _requirementItems; }
    const std::vector<Engine::Ref<ExpeditionRewardItemView>>& RewardViews() const { return _rewards; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Runs whenever one of the two subscribed states reports, and needs no arguments because it
    // reads both from the view model.
    void SetPriceState();
    void SetRequiredItems();
    void SetRewardItems();
    void SetExpeditionInfo();

    Engine::Ref<Engine::Text> _priceLabel;
    // Opaque red unless the template's fields give another colour.
    Engine::Color _redColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _startButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Image> _npcToSave;
    // A plain pointer to the prototype for the lines; if null, no line views are made and the
    // slots stay empty.
    const Engine::Template* _requirementItem = nullptr;
    Engine::Ref<Engine::RectTransform> _requirementItemContainer;
    Engine::Ref<Engine::ScrollRect> _requirementsScrollRect;
    const Engine::Template* _rewardItem = nullptr;
    Engine::Ref<Engine::RectTransform> _rewardItemContainer;
    Engine::Ref<Engine::ScrollRect> _rewardsScrollRect;
    Engine::Ref<ExpeditionRadarView> _navigationRadarView;
    Engine::Ref<ExpeditionNpcView> _npcView;
    // Comes either from the handle below or from the setter, and the last one to write wins.
    VoidEventChannelSO* _hideWindowEventChannel = nullptr;
    // Stays invalid or unset when the channel was given through the setter alone.
    Engine::AssetHandle _hideWindowEventChannelHandle;

    // Only grows, with index i showing line i; the rewards follow the same rule.
    std::vector<Engine::Ref<ExpeditionRequirementItemView>> _requirementItems;
    std::vector<Engine::Ref<ExpeditionRewardItemView>> _rewards;
    std::shared_ptr<IExpeditionsNavigationWindowViewModel> _viewModel;
    // Both listeners run from OnEnable to OnDisable and call back into this window.
    Brask::UICore::ButtonClickListening _start;
    Brask::UICore::ButtonClickListening _close;
};

}  // namespace Tundralis::Gameplay
