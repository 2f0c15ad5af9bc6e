/*
 * Declares a component that holds a panel's root, button and canvas group and hands them out as
 * plain pointers.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::UICore {

// The references of a clickable panel, gathered for the scenes; no behaviour.
class ClickablePanel : public Engine::Component {
public:
    ENGINE_CLASS(ClickablePanel, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Each getter asks its reference anew. A reference that was not filled in gives no object, so
    // callers should test the result before using it.
    Engine::RectTransform* Root() const { return _root.Get(); }
    UIButton* Button() const { return _button.Get(); }
    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<UIButton> _button;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Brask::UICore
