#pragma once

#include "platform/core/ClassBase.h"
#include "platform/tween/Sequence.h"
#include "ui_framework/transitions/UITransitionMovieBase.h"

namespace Brask::UICore {

// Dresses a window as a film scene: both letter-box bars slide to their
// resting place (anchored y 0) from wherever they are while the header fades
// in, on unscaled time.
class UITransitionMovieAppearance : public UITransitionMovieBase {
public:
    ENGINE_CLASS(UITransitionMovieAppearance, UITransitionMovieBase)
    ~UITransitionMovieAppearance() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;
    // Bars on or off; the header goes transparent either way.
    void ShowDecorations(bool show);

    void SetDuration(float duration) { _duration = duration; }

private:
    float _duration = 1.0f;
    Engine::Sequence _decorationAppearanceAnimation;
};

}  // namespace Brask::UICore
