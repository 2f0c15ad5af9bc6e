/*
 * Reads a server settings record from JSON fields and checks which of its server entries the
 * record hands out. The production entry is returned even when the local flag is set, and a record
 * without fields keeps its defaults.
 */
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/kit/ServerRecord.h"
#include "platform/core/FieldReader.h"

namespace ServerRecordTestsLocal {

using Korvane::Ormavel::Settings::ServerRecord;

// Builds a fresh record for each call, so fields that the JSON leaves out show the record's
// defaults.
std::unique_ptr<ServerRecord> Read(const nlohmann::json& fields) {
    auto record = std::make_unique<ServerRecord>();
    Engine::FieldReader reader(&fields, nullptr, "CloudServerSettings");
    record->ReadFields(reader);
    return record;
}

TEST(ServerRecord, ConfigIsProductionWhateverUseLocalSays) {
    const nlohmann::json fields = {
        {"Local", {{"Protocol", "http"}, {"Host", "127.0.0.1"}, {"Port", 7350}, {"Key", "local-key"}}},
        {"Development", {{"Host", "dev.example"}, {"Port", 80}}},
        {"Production", {{"Protocol", "https"}, {"Host", "prod.example"}, {"Port", 443}, {"Key", "prod-key"}}},
        {"UseLocal", true},
    };
    const auto record = Read(fields);
    // The flag is read and stored, yet Config() below still gives the production values.
    EXPECT_TRUE(record->UseLocal);
    EXPECT_EQ(record->Local.Host, "127.0.0.1");
    EXPECT_EQ(record->Config().Host, "prod.example");
    EXPECT_EQ(record->Config().Protocol, "https");
    EXPECT_EQ(record->Config().Port, 443);
    EXPECT_EQ(record->Config().Key, "prod-key");
}

TEST(ServerRecord, AnUnauthoredRecordNamesNoServer) {
    // An empty object supplies nothing, so the host stays empty, the port 0 and the protocol
    // "http".
    const auto record = Read(nlohmann::json::object());
    EXPECT_EQ(record->Config().Host, "");
    EXPECT_EQ(record->Config().Port, 0);
    EXPECT_EQ(record->Config().Protocol, "http");
}

}  // namespace ServerRecordTestsLocal
