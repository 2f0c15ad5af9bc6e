#pragma once

#include "platform/core/Object.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Brask::UICore {

// Puts the bars in place at once and reports its end at once; the header
// goes on fading in afterwards, on the game's scaled time.
class UITransitionMovieInstantAppearance : public UITransitionBase {
public:
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;
    void ShowDecorations(bool show);

    void SetDecorations(Engine::RectTransform* top, Engine::RectTransform* bottom, Engine::Text* header);
    void SetTextFadeInDuration(float duration) { _textFadeInDuration = duration; }

private:
    float _textFadeInDuration = 1.0f;
    Engine::Ref<Engine::RectTransform> _topDecoration;
    Engine::Ref<Engine::RectTransform> _bottomDecoration;
    Engine::Ref<Engine::Text> _headerText;
};

}  // namespace Brask::UICore
