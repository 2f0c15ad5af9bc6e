#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tundralis {

// The plain values a JSON text may hold; a value of another kind throws.
void ReadJson(const nlohmann::json& json, bool& value);
void ReadJson(const nlohmann::json& json, int& value);
void ReadJson(const nlohmann::json& json, float& value);
void ReadJson(const nlohmann::json& json, std::string& value);
void ReadJson(const nlohmann::json& json, std::vector<int>& value);
void ReadJson(const nlohmann::json& json, std::vector<float>& value);
void ReadJson(const nlohmann::json& json, std::vector<std::string>& value);

// JSON text into a value without letting a failure escape. A type T is read
// by a function `void ReadJson(const nlohmann::json&, T&)` found next to T
// (members matched by name, missing members keep the value of a new T); the
// plain values below are read here. A failure is reported as
// "Json <text> parsing failed." (the text's first 1024 bytes) and leaves the result at its default.
class TryParse {
public:
    // True with the read value; an empty text or "null" reads as a new T.
    template <typename T>
    static bool Json(std::string_view jsonString, T& result) {
        result = T{};
        T value{};
        bool isNull = false;
        if (!Read(jsonString, [&value](const nlohmann::json& document) { ReadJson(document, value); }, isNull))
            return false;
        if (!isNull) result = std::move(value);
        return true;
    }

    // As above, with an empty result (empty text, "null") kept apart: true and
    // no value, which callers treat like a failure and fall back on.
    template <typename T>
    static bool Json(std::string_view jsonString, std::optional<T>& result) {
        result.reset();
        T value{};
        bool isNull = false;
        if (!Read(jsonString, [&value](const nlohmann::json& document) { ReadJson(document, value); }, isNull))
            return false;
        if (!isNull) result = std::move(value);
        return true;
    }

    // Parses the text and hands a non-null document to `read`; any failure of
    // either is reported and answers false. isNull tells an empty result.
    static bool Read(std::string_view jsonString, const std::function<void(const nlohmann::json&)>& read,
                     bool& isNull);

    static std::string FailureMessage(std::string_view jsonString);
};

}  // namespace Tundralis
