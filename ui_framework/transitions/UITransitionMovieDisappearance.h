#pragma once

#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Brask::UICore {

// Takes the film dressing away: the bars slide 300 units off screen (top up,
// bottom down) while the header fades out over the second half, on unscaled
// time; the bars end inactive.
class UITransitionMovieDisappearance : public UITransitionBase {
public:
    ~UITransitionMovieDisappearance() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;
    void ShowDecorations(bool show);

    void SetDecorations(Engine::RectTransform* top, Engine::RectTransform* bottom, Engine::Text* header);
    void SetDuration(float duration) { _duration = duration; }

private:
    float _duration = 1.0f;
    Engine::Ref<Engine::RectTransform> _topDecoration;
    Engine::Ref<Engine::RectTransform> _bottomDecoration;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Sequence _decorationDisAppearanceAnimation;
};

}  // namespace Brask::UICore
