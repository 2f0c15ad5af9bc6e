#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tundralis {

// Reading the saved texts of the upgrades' groups: a member that is missing
// or of the wrong kind throws NotRecord, which Read turns into a logged
// failure naming the key. Every nlohmann exception is caught too.
class SavedRecordJson {
public:
    struct NotRecord : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static const nlohmann::json& Member(const nlohmann::json& object, const char* name);
    static std::int64_t Long(const nlohmann::json& object, const char* name);
    static int Int(const nlohmann::json& object, const char* name);
    static int Int(const nlohmann::json& value);
    static bool Bool(const nlohmann::json& object, const char* name);
    static const nlohmann::json& Array(const nlohmann::json& object, const char* name);

    // Parses `text` and hands the document to `read`. False (logged as
    // "Saved <key> is not <what> (<reason>)") when the text does not parse or
    // `read` throws. An empty text is no failure: false, nothing logged.
    static bool Read(const std::string& key, const std::string& text, const char* what,
                     const std::function<void(const nlohmann::json&)>& read);
};

}  // namespace Tundralis
