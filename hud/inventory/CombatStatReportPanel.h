#pragma once

#include <memory>

#include "items/views/ICombatStatReportPanelViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "ui_framework/entity/UIEntity.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis {
class StatView;
}

namespace Tundralis::UI {

// The overlaying panel that reports a combat stat's change: the value counts
// from the old to the new one in the gain or loss colour with a tick per
// update, settles and fades out; then the view model hears it is done. A new
// value during the count restarts it from the last reported value.
class CombatStatReportPanel : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(CombatStatReportPanel, UIEntity)
    void ReadFields(Engine::FieldReader& fields) override;

    static constexpr float ScaleUp = 1.2f;
    static constexpr float ScaleUpDuration = 0.1f;
    static constexpr float CountDuration = 1.0f;
    static constexpr float ScaleDownDuration = 0.2f;
    static constexpr float FadeDuration = 0.25f;

    // The panel owns the view model from now on and disposes it when released.
    void Init(std::shared_ptr<ICombatStatReportPanelViewModel> viewModel);
    ICombatStatReportPanelViewModel* ViewModel() const { return _viewModel.get(); }
    bool IsAnimating() const { return _animation.IsActive(); }
    // The tick of the running count: the audio's CpUp or CpDown, else the previous one.
    KorvaneAudio::SoundEffect* TextUpdateSfx() const { return _textUpdateSfx; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCombatStatChange(int newValue);
    void CreateAnimation(int from, int to);
    void SetValueColor(const Engine::Color& color);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Transform> _animatableHolder;
    Engine::Ref<StatView> _combatStatView;
    Engine::Color _statGainColor = Engine::Color::White();
    Engine::Color _statLossColor = Engine::Color::White();
    KorvaneAudio::SoundEffect* _textUpdateSfx = nullptr;
    Engine::Sequence _animation;
    std::shared_ptr<ICombatStatReportPanelViewModel> _viewModel;
    float _count = 0.0f;
};

}  // namespace Tundralis::UI
