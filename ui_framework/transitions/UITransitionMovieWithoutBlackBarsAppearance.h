/*
 * Declares a transition that finishes inside Play and whose whole effect is the active state of
 * two bars.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

// A film scene without letter-box bars: hides them and reports at once.
class UITransitionMovieWithoutBlackBarsAppearance : public UITransitionBase {
public:
    ENGINE_CLASS(UITransitionMovieWithoutBlackBarsAppearance, UITransitionBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;
    void ShowDecorations(bool show);

    void SetDecorations(Engine::RectTransform* top, Engine::RectTransform* bottom);

private:
    // This class derives from UITransitionBase directly and keeps its own pair of references,
    // since it has no header text to go with them.
    Engine::Ref<Engine::RectTransform> _topDecoration;
    Engine::Ref<Engine::RectTransform> _bottomDecoration;
};

}  // namespace Brask::UICore
