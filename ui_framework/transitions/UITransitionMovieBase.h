#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class FieldReader;
class RectTransform;
class Text;
}  // namespace Engine

namespace Brask::UICore {

// The letter-box bars and header every film transition with a header works on.
class UITransitionMovieBase : public UITransitionBase {
public:
    ENGINE_CLASS(UITransitionMovieBase, UITransitionBase)
    void SetDecorations(Engine::RectTransform* top, Engine::RectTransform* bottom, Engine::Text* header);

protected:
    void ReadDecorations(Engine::FieldReader& fields);
    void SetBarsActive(bool active);
    // Header transparent and bars off: where a cut-short transition leaves them.
    void HideDecorations();

    Engine::Ref<Engine::RectTransform> _topDecoration;
    Engine::Ref<Engine::RectTransform> _bottomDecoration;
    Engine::Ref<Engine::Text> _headerText;
};

}  // namespace Brask::UICore
