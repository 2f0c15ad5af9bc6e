#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

// Base of every paginator page template; the owner of the paginator fills it.
class PaginatorPageBase : public Engine::Component {
public:
    ENGINE_CLASS(PaginatorPageBase, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::RectTransform* RectTransform() const { return _root.Get(); }
    void SetRoot(Engine::RectTransform* root) { _root = root; }

private:
    Engine::Ref<Engine::RectTransform> _root;
};

}  // namespace Brask::UICore
