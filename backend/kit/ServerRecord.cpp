/*
 * Fills the server settings from authored fields, one child per server.
 */
#include "backend/kit/ServerRecord.h"

#include "platform/core/FieldReader.h"

namespace Korvane::Ormavel::Settings {

void ServerConfigRecord::ReadFields(const Engine::FieldReader& fields) {
    // The present value is passed as the fallback, so a missing field keeps it: Protocol stays
    // "http" on a fresh record.
    Protocol = fields.String("Protocol", Protocol);
    Host = fields.String("Host", Host);
    Port = fields.Int("Port", Port);
    Key = fields.String("Key", Key);
}

void ServerRecord::ReadFields(Engine::FieldReader& fields) {
    Local.ReadFields(fields.Child("Local"));
    Development.ReadFields(fields.Child("Development"));
    Production.ReadFields(fields.Child("Production"));
    UseLocal = fields.Bool("UseLocal", UseLocal);
}

}  // namespace Korvane::Ormavel::Settings
