#pragma once

#include <functional>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Tundralis::UI {

// What the full-screen blocker shows: its opacity, 0 clear, 1 covered.
class IVisionBlockPanelViewModel {
public:
    virtual ~IVisionBlockPanelViewModel() = default;
    virtual Brask::Reactive::IReactiveProperty<float>* VisionBlockOpacity() = 0;
};

// One fade at a time on the game clock: a new fade or SetOpacity drops the
// running one without calling its completion.
class VisionBlockPanelViewModel final : public IVisionBlockPanelViewModel, public Brask::IDisposable {
public:
    VisionBlockPanelViewModel() = default;
    ~VisionBlockPanelViewModel() override;
    VisionBlockPanelViewModel(const VisionBlockPanelViewModel&) = delete;
    VisionBlockPanelViewModel& operator=(const VisionBlockPanelViewModel&) = delete;

    Brask::Reactive::IReactiveProperty<float>* VisionBlockOpacity() override { return &_visionBlockOpacity; }
    float Opacity() const { return _visionBlockOpacity.Value(); }
    bool IsFading() const;

    void SetOpacity(float opacity);
    void Fade(float startValue, float endValue, float duration, Engine::Ease ease, std::function<void()> complete);
    // To 1: the screen becomes covered.
    void FadeOut(float duration, Engine::Ease ease, std::function<void()> complete);
    // To 0: the screen clears.
    void FadeIn(float duration, Engine::Ease ease, std::function<void()> complete);
    void Dispose() override;

private:
    void KillFade();

    Brask::Reactive::ReactiveProperty<float> _visionBlockOpacity{0.0f};
    Engine::Tween _fadeTween;
    float _fadeValue = 0.0f;
    std::function<void()> _fadeComplete;
};

}  // namespace Tundralis::UI
