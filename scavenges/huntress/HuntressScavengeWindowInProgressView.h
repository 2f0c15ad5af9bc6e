#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class HuntressIdleLootWindowItemView;
class HuntressScavengeWindowInProgressViewModel;

// The running hunt's section: progress bar, time left or the completed mark,
// skip and claim; the claim flies from the loot-hunt entry's cells.
class HuntressScavengeWindowInProgressView : public Engine::Component {
public:
    ENGINE_CLASS(HuntressScavengeWindowInProgressView, Component)
    // `_skipButton`, `_claimButton`, `_progressBar`, `_completedText`,
    // `_progressValue`, `_notificationIcon`, `_scavengeItemView`.
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<HuntressScavengeWindowInProgressViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);
    HuntressScavengeWindowInProgressViewModel* ViewModel() const { return _viewModel.get(); }

    void HandleClaimButtonClick();
    void HandleSkipButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::GameObject> _completedText;
    Engine::Ref<Engine::Text> _progressValue;
    Engine::Ref<Engine::GameObject> _notificationIcon;
    Engine::Ref<HuntressIdleLootWindowItemView> _scavengeItemView;
    std::shared_ptr<HuntressScavengeWindowInProgressViewModel> _viewModel;
};

}  // namespace Tundralis
