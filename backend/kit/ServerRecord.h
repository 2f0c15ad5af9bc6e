#pragma once

#include "backend/kit/ServerConfigRecord.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Korvane::Ormavel::Settings {

// The back-end servers of the game (the CloudServerSettings entry of the
// local settings collection). The client is always built from Production;
// Local, Development and UseLocal are kept as authored and select nothing.
class ServerRecord : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ServerRecord, ScriptableObject)
    static constexpr const char* kTypeName = "Korvane.Ormavel.Settings.ServerRecord";

    void ReadFields(Engine::FieldReader& fields) override;

    const ServerConfigRecord& Config() const { return Production; }

    ServerConfigRecord Local;
    ServerConfigRecord Development;
    ServerConfigRecord Production;
    bool UseLocal = false;
};

}  // namespace Korvane::Ormavel::Settings
