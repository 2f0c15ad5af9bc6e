#pragma once

#include <string>
#include <vector>

#include "tests/support/TestHost.h"

namespace SettingsTests {

// One settings asset of a test's catalogue.
struct TestAsset {
    std::string address;
    std::string type;    // the registered class, also the document's "$type"
    std::string fields;  // the document's "fields" object
};

// Writes the assets under settings/ and a catalogue listing them.
inline void WriteSettingsContent(Tests::TestHost& host, const std::vector<TestAsset>& assets) {
    std::string entries;
    for (const TestAsset& asset : assets) {
        const std::string file = "settings/" + asset.address + ".json";
        host.WriteContent(file, R"({"$type": ")" + asset.type + R"(", "fields": )" + asset.fields + "}");
        if (!entries.empty()) entries += ",\n";
        entries += R"({"address": ")" + asset.address + R"(", "type": ")" + asset.type + R"(", "file": ")" + file +
                   R"("})";
    }
    host.WriteContent("catalogue.json", "{\"entries\": [" + entries + "]}");
}

}  // namespace SettingsTests
