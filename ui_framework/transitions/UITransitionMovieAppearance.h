#pragma once

#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Brask::UICore {

// Dresses a window as a film scene: both letter-box bars slide to their
// resting place (anchored y 0) from wherever they are while the header fades
// in, on unscaled time.
class UITransitionMovieAppearance : public UITransitionBase {
public:
    ~UITransitionMovieAppearance() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;
    // Bars on or off; the header goes transparent either way.
    void ShowDecorations(bool show);

    void SetDecorations(Engine::RectTransform* top, Engine::RectTransform* bottom, Engine::Text* header);
    void SetDuration(float duration) { _duration = duration; }

private:
    float _duration = 1.0f;
    Engine::Ref<Engine::RectTransform> _topDecoration;
    Engine::Ref<Engine::RectTransform> _bottomDecoration;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Sequence _decorationAppearanceAnimation;
};

}  // namespace Brask::UICore
