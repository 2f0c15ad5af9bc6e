#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/EnumTraits.h"

namespace Brask {

// Reading a saved text written as a record's JSON: a member that is missing or of the wrong kind throws
// NotRecord, which Read turns into one logged line naming the key. Every nlohmann exception is caught too.
class SavedRecordReader {
public:
    struct NotRecord : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static const nlohmann::json& Member(const nlohmann::json& object, const char* name);
    static std::int64_t Long(const nlohmann::json& object, const char* name);
    static int Int(const nlohmann::json& object, const char* name);
    static const nlohmann::json& Array(const nlohmann::json& object, const char* name);
    // An integer naming a member of E.
    template <NamedEnum E>
    static E Enum(const nlohmann::json& object, const char* name) {
        const auto value = static_cast<E>(Int(object, name));
        if (!IsDefined(value))
            throw NotRecord(std::string("'") + name + "' names no " + std::string(EnumTraits<E>::Name));
        return value;
    }

    // Parses `text` and hands the document to `read`. False, logged as "Saved <key> is not <what> (<reason>)"
    // followed by "; <consequence>" when one is given, when the text does not parse or `read` throws. An
    // empty text is no failure: false, nothing logged.
    static bool Read(const std::string& key, const std::string& text, const std::string& what,
                     const std::function<void(const nlohmann::json&)>& read, const std::string& consequence = {});
};

}  // namespace Brask
