/*
 * Gives three JSON readers documents they cannot read or convert and checks the exact error texts.
 * A shared table pairs each unreadable document with its reason; the readers put their own prefix
 * before that reason, and the configuration logs it where the serializer and the snapshot throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/JsonSerializer.h"
#include "framework/RemoteGameConfig.h"
#include "framework/save/DataByGroups.h"
#include "platform/core/Log.h"

namespace UntrustedJsonReadersTestsLocal {

using Engine::LogLevel;

// The brackets balance, so depth is the one thing that can make the result unreadable: Nested(2)
// is "[[]]".
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct ReaderCase {
    const char* name;
    std::string document;
    std::string reason;
};

const std::vector<ReaderCase>& UnreadableDocuments() {
    // Byte 526 follows from the limit: the text before the arrays takes 14 bytes and the object is
    // level 1, so the 512th bracket opens level 513 at byte 14 + 512.
    static const std::vector<ReaderCase> cases = {
        {"a number beyond the double range", R"({"energyMax": 1e400})", "number overflow parsing '1e400'"},
        {"a hundred thousand levels", R"({"energyMax": )" + Nested(100000) + "}",
         "nested deeper than 512 levels at byte 526"},
    };
    return cases;
}

TEST(UntrustedJsonReaders, TheGameConfigurationLogsWhatItCannotReadAndKeepsItsDefaults) {
    for (const auto& test : UnreadableDocuments()) {
        SCOPED_TRACE(test.name);
        Brask::RemoteGameConfig config;
        // A new capture for each document, so the list compared below holds this document's
        // messages alone.
        Engine::LogCapture log;
        ASSERT_NO_THROW(config.Populate(test.document));
        EXPECT_EQ(config.energyMax, Brask::RemoteGameConfig().energyMax);
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  std::vector<std::string>{"RemoteGameConfig: the game configuration is not valid JSON: " + test.reason});
    }
}

TEST(UntrustedJsonReaders, AValueThatDoesNotConvertIsQuotedOnlyByItsPrefix) {
    Brask::RemoteGameConfig config;
    Engine::LogCapture log;
    // 400 levels stay under the limit of 512, so the text parses and the failure comes from the
    // conversion to int.
    config.Populate(R"({"energyMax": )" + Nested(400) + "}");
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"RemoteGameConfig: error converting value " + std::string(80, '[') +
                                       "... to type 'int'. Path 'energyMax'."});
}

TEST(UntrustedJsonReaders, TheSerializerAndTheSnapshotRefuseWithTheirOwnErrors) {
    for (const auto& test : UnreadableDocuments()) {
        SCOPED_TRACE(test.name);
        std::vector<int> values;
        try {
            Brask::JsonSerializer().Deserialize(test.document, values);
            ADD_FAILURE() << "read";
        } catch (const Brask::JsonSerializationError& error) {
            EXPECT_EQ(std::string(error.what()), "Unreadable JSON: " + test.reason);
        }
        try {
            (void)Brask::DataByGroups::FromJson(test.document);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "JSON " + test.reason);
        }
    }
}

}  // namespace UntrustedJsonReadersTestsLocal
