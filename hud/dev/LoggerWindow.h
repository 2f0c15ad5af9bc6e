#pragma once

#include <string_view>

#include "hud/dev/DebugReferences.h"
#include "platform/core/ClassBase.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::Debug {

// An empty logger window shell: its designer references only; it has no behaviour here.
class LoggerWindow : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(LoggerWindow, UIEntity)
    void ReadFields(Engine::FieldReader& fields) override;
    const DebugReferences& References() const { return _references; }

private:
    DebugReferences _references;
};

}  // namespace Tundralis::Debug
