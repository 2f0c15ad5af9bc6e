#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

// One dot of the paginator's row: lit for the current page.
class PaginatorDot : public Engine::Component {
public:
    ENGINE_CLASS(PaginatorDot, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Toggle(bool toggled);
    void SetStates(Engine::RectTransform* toggledState, Engine::RectTransform* untoggledState);

private:
    Engine::Ref<Engine::RectTransform> _toggledState;
    Engine::Ref<Engine::RectTransform> _untoggledState;
};

}  // namespace Brask::UICore
