#pragma once

#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::Gameplay {

class IExpeditionRadarViewModel;

// The navigation window's radar: the clock, stage and coordinates texts, the
// camp and target labels by the target's side, the progress bar turned
// toward the target and the grid moved under it.
class ExpeditionRadarView : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionRadarView, Component)
    static constexpr float DefaultRadarScale = 80.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(IExpeditionRadarViewModel& viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer);
    void SetProgress(float progress);

private:
    float _radarScale = DefaultRadarScale;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _segmentText;
    Engine::Ref<Engine::Text> _coordinatesText;
    Engine::Ref<Engine::GameObject> _campUpLabel;
    Engine::Ref<Engine::GameObject> _campDownLabel;
    Engine::Ref<Engine::GameObject> _targetLeftLabel;
    Engine::Ref<Engine::GameObject> _targetRightLabel;
    Engine::Ref<Engine::RectTransform> _progressDoneImage;
    Engine::Ref<Engine::RectTransform> _anchorTransform;
    Engine::Ref<Engine::RectTransform> _progressBgTransform;
    Engine::Ref<Engine::RectTransform> _progressFillerTransform;
    Engine::Ref<Engine::RectTransform> _radarGridTransform;
    IExpeditionRadarViewModel* _viewModel = nullptr;
};

}  // namespace Tundralis::Gameplay
