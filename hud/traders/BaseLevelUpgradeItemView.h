#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "hud/traders/TraderRowView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

class BaseLevelUpgradeCraftItemView;

// One row of the base-level upgrades trader over the shared row (required
// cells, one container per craft state and a locked one, the start, skip and
// claim buttons): the product cell, the focus button, the start button's
// label, the upgrade arrow, the new-upgrade badge and the max-level text; the
// background takes the claim colour while the craft waits for its claim.
class BaseLevelUpgradeItemView : public TraderRowView {
public:
    ENGINE_CLASS(BaseLevelUpgradeItemView, TraderRowView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

protected:
    void UpdateState(State state) override;
    Engine::Image* ProductIcon() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateMaxLevel(bool reached);
    void HandleFocusClick();

    Engine::Ref<BaseLevelUpgradeCraftItemView> _resultingItem;
    Engine::Ref<Engine::GameObject> _newUpgradeNotification;
    Engine::Ref<Engine::GameObject> _maxLevelText;
    Engine::Ref<Engine::Text> _startButtonLabel;
    Engine::Ref<Engine::Image> _startButtonImage;
    Engine::Ref<Engine::GameObject> _upgradeArrow;
    Engine::Ref<Brask::UICore::UIButton> _focusButton;
    Engine::Ref<Engine::Image> _background;
    Engine::Color _defaultColor = Engine::Color::White();
    Engine::Color _claimColor = Engine::Color::White();
};

}  // namespace Tundralis::UI
