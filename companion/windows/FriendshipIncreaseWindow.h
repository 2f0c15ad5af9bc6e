#pragma once

#include <functional>
#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {
class FloatWithFadeAnimation;
}

namespace Tundralis {

class ICompanionFriendshipIncreaseViewModel;
class ProgressBarViewAnimated;

// Shown over the dog after a petting: the bar fills by the points just
// earned while "+N" with a heart floats up. Fields `_pointsLabel`,
// `_pointsAnimation` (a FloatWithFadeAnimation), `_progressBarView` (paths).
class FriendshipIncreaseWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(FriendshipIncreaseWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetParts(Engine::Text* pointsLabel, UI::FloatWithFadeAnimation* pointsAnimation,
                  ProgressBarViewAnimated* progressBar);

    void Init(std::shared_ptr<ICompanionFriendshipIncreaseViewModel> viewModel);
    // The label floats as the bar starts filling; `started` then, `ended` when the bar is full.
    void AnimateIncrease(int pointsToAdd, std::function<void()> started, std::function<void()> ended);

    ICompanionFriendshipIncreaseViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::Text> _pointsLabel;
    Engine::Ref<UI::FloatWithFadeAnimation> _pointsAnimation;
    Engine::Ref<ProgressBarViewAnimated> _progressBarView;
    std::shared_ptr<ICompanionFriendshipIncreaseViewModel> _viewModel;
};

}  // namespace Tundralis
