#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/windows/UIVideoPlayer.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis {
class IProgressViewModel;
}

namespace Tundralis::UI {

// The progress panel of a running timer: the plain look (icon, fill, time
// left, optional tier badge and count) or, for a milestone, the milestone look
// (its own fill and time label, the milestone's name, the video area moved to
// the view model's offset, playing the milestone's clip). The fill and the
// time follow the view model.
class ProgressView : public Engine::Component {
public:
    ENGINE_CLASS(ProgressView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IProgressViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

    Engine::Image* CurrentFill() const { return _currentFill.Get(); }
    Engine::Text* CurrentTimeLabel() const { return _currentTimeLabel.Get(); }

protected:
    void OnEnable() override;

private:
    void ApplyMilestoneLook();

    Engine::Ref<Engine::GameObject> _basicContent;
    Engine::Ref<Engine::Image> _objectIcon;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    Engine::Ref<Engine::Image> _tierIcon;
    Engine::Ref<Engine::Text> _countLabel;
    Engine::Ref<Engine::GameObject> _milestone;
    Engine::Ref<Engine::Text> _milestoneText;
    Engine::Ref<Engine::RectTransform> _videoContent;
    Engine::Ref<UIVideoPlayer> _videoPlayer;
    Engine::Ref<Engine::Image> _progressImageWithMilestone;
    Engine::Ref<Engine::Text> _timeLeftLabelWithMilestone;
    Engine::Ref<Engine::Image> _currentFill;
    Engine::Ref<Engine::Text> _currentTimeLabel;
    std::shared_ptr<IProgressViewModel> _viewModel;
};

}  // namespace Tundralis::UI
