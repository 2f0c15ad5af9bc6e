#pragma once

#include <string_view>

#include "hud/dev/DebugReferences.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Debug {

// A developer layout: its designer references only; it has no behaviour here.
class DebugSpawnEnemyView : public Engine::Component {
public:
    ENGINE_CLASS(DebugSpawnEnemyView, Component)
    static constexpr std::string_view DefaultInputValue = "1";
    void ReadFields(Engine::FieldReader& fields) override;
    const DebugReferences& References() const { return _references; }

private:
    DebugReferences _references;
};

}  // namespace Tundralis::Debug
