#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/WorldWindow.h"
#include "upgrades/windows/IUpgradeObjectGoWindowViewModel.h"

namespace Tundralis::UI {
class CompleteView;
class ProgressView;
}  // namespace Tundralis::UI

namespace Tundralis {

class ApplyItemsView;
class ItemsForAdView;

// The world window over an upgradable object (and the timed state-changeable
// objects): the hand-over, running and finished sections and the upgrade,
// claim and skip buttons, each following its flag with the appear animation;
// the advert offer where the template has one.
class UpgradeObjectGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(UpgradeObjectGoWindow, WorldWindow)
    static constexpr float AppearDuration = 0.35f;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IUpgradeObjectGoWindowViewModel> viewModel);
    IUpgradeObjectGoWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnBecomeVisible() override;
    void OnBecomeInvisible() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Appear(Engine::Component* part, bool visible);
    void OnUpgradeClick();
    void OnClaimClick();
    void OnSkipClick();

    Engine::Ref<ApplyItemsView> _applyItemsView;
    Engine::Ref<UI::ProgressView> _progressView;
    Engine::Ref<UI::CompleteView> _completeView;
    Engine::Ref<Brask::UICore::UIButton> _upgradeButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Brask::UICore::UIButton> _skipTimeButton;
    Engine::Ref<ItemsForAdView> _itemsForAdView;
    std::shared_ptr<IUpgradeObjectGoWindowViewModel> _viewModel;
};

}  // namespace Tundralis
