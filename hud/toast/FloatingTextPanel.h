#pragma once

#include <memory>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::UI {

class IFloatingTextPanelViewModel;

// A toast: a line of text that fades and grows in, rises and fades out over
// 2.5 s (one out-sine timeline), then hides itself. Every toast is a panel of
// its own, so several can be on screen at once.
class FloatingTextPanel : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(FloatingTextPanel, UIEntity)
    static constexpr float Duration = 2.5f;
    static constexpr float FadeDuration = 0.8333333f;
    static constexpr float RiseY = 420.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IFloatingTextPanelViewModel> viewModel);

    IFloatingTextPanelViewModel* ViewModel() const { return _viewModel.get(); }
    bool IsAnimating() const { return _sequence.IsActive() && !_sequence.IsComplete(); }

    // What the template authors, for panels built in code.
    void SetViews(Engine::RectTransform* panelRect, Engine::Text* informationText, Engine::CanvasGroup* canvasGroup);

protected:
    void OnHidingStarted() override;
    void OnDestroy() override;

private:
    void StartToast(const std::string& text);
    void StopSequence();

    Engine::Ref<Engine::RectTransform> _panelRect;
    Engine::Ref<Engine::Text> _informationText;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<IFloatingTextPanelViewModel> _viewModel;
    Engine::Sequence _sequence;
    bool _completing = false;
};

}  // namespace Tundralis::UI
