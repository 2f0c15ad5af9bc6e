#pragma once

#include <string_view>

#include "hud/dev/DebugReferences.h"
#include "platform/core/ClassBase.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::Debug {

// The developer window: its tabs, buttons, toggles, fields and views as the
// designer references them. Its logic is not part of the game: it only keeps
// the references.
class DebugWindow : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(DebugWindow, UIEntity)
    static constexpr std::string_view DefaultAllInputValue = "100";
    void ReadFields(Engine::FieldReader& fields) override;

    const DebugReferences& References() const { return _references; }
    bool IsInitialized() const { return _initialized; }

private:
    DebugReferences _references;
    bool _initialized = false;
};

}  // namespace Tundralis::Debug
