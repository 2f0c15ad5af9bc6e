#pragma once

#include "platform/core/ClassBase.h"
#include "ui_framework/transitions/UITransitionMovieBase.h"

namespace Brask::UICore {

// Puts the bars in place at once and reports its end at once; the header
// goes on fading in afterwards, on the game's scaled time.
class UITransitionMovieInstantAppearance : public UITransitionMovieBase {
public:
    ENGINE_CLASS(UITransitionMovieInstantAppearance, UITransitionMovieBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;
    void ShowDecorations(bool show);

    void SetTextFadeInDuration(float duration) { _textFadeInDuration = duration; }

private:
    float _textFadeInDuration = 1.0f;
};

}  // namespace Brask::UICore
