#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "ui_framework/entity/UIEntity.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tundralis::UI {

// The base of the floating texts (toasts, score texts): a panel with a label
// that plays one timeline (2.5 s, out-sine as a whole): the panel centred,
// the label growing from nothing while the text fades in over the first
// 0.83 s, the panel rising to 420 over the whole time and the text fading
// out over the last 0.83 s. Missing parts are left out; the timeline keeps
// its length. A hide by anyone else ends it. Fields: `_panelRect`,
// `_informationText`, `_canvasGroup`.
class TextToastPanel : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(TextToastPanel, UIEntity)
    static constexpr float Duration = 2.5f;
    static constexpr float FadeDuration = 0.8333333f;
    static constexpr float RiseY = 420.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    // What the template authors, for panels built in code.
    void SetViews(Engine::RectTransform* panelRect, Engine::Text* informationText, Engine::CanvasGroup* canvasGroup);
    bool IsAnimating() const { return _sequence.IsActive() && !_sequence.IsComplete(); }

protected:
    // Restarts the timeline; OnToastCompleted runs at its end.
    void PlayToast(bool unscaled);
    virtual void OnToastCompleted() = 0;
    Engine::Text* Label() const { return _informationText.Get(); }
    void OnHidingStarted() override;
    void OnDestroy() override;

private:
    void StopSequence();

    Engine::Ref<Engine::RectTransform> _panelRect;
    Engine::Ref<Engine::Text> _informationText;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Sequence _sequence;
    bool _completing = false;
};

}  // namespace Tundralis::UI
