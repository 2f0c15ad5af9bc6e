#pragma once

#include "platform/core/ClassBase.h"
#include "platform/tween/Sequence.h"
#include "ui_framework/transitions/UITransitionMovieBase.h"

namespace Brask::UICore {

// Takes the film dressing away: the bars slide 300 units off screen (top up,
// bottom down) while the header fades out over the second half, on unscaled
// time; the bars end inactive.
class UITransitionMovieDisappearance : public UITransitionMovieBase {
public:
    ENGINE_CLASS(UITransitionMovieDisappearance, UITransitionMovieBase)
    ~UITransitionMovieDisappearance() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;
    void ShowDecorations(bool show);

    void SetDuration(float duration) { _duration = duration; }

private:
    float _duration = 1.0f;
    Engine::Sequence _decorationDisAppearanceAnimation;
};

}  // namespace Brask::UICore
