/*
 * Turns JSON text into typed values and converts failures into a false return plus one log line.
 * Read does the parsing and hands the document to a callback; the ReadJson overloads are what such
 * a callback uses, and they signal a mismatch by throwing, which Read catches. Numbers may come
 * from text and text from numbers, and the list overloads share one template that applies the
 * single-value rules to each element.
 */
#include "spine/helpers/TryParse.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis {

bool TryParse::Read(std::string_view jsonString, const std::function<void(const nlohmann::json&)>& read,
                    bool& isNull) {
    isNull = false;
    try {
        // An empty text reads as no value, as the reader gives for it.
        if (Engine::Invariant::Trim(jsonString).empty()) {
            // Text with nothing left after trimming succeeds without reaching the parser or the
            // callback.
            isNull = true;
            return true;
        }
        nlohmann::json document;
        // A truthy result from Parse means failure; throwing sends it down the same path as an
        // exception from the callback.
        if (Engine::UntrustedJson::Parse(jsonString, document, Engine::UntrustedJson::MaxDepth, /*comments=*/true))
            throw std::runtime_error("unreadable");
        if (document.is_null()) {
            isNull = true;
            return true;
        }
        read(document);
        return true;
    } catch (const std::exception&) {
        Engine::Log::Error(FailureMessage(jsonString));
        return false;
    }
}

std::string TryParse::FailureMessage(std::string_view jsonString) {
    // Remote texts can be long: the message quotes their start only.
    return "Json " + Engine::UntrustedJson::Prefix(jsonString, 1024) + " parsing failed.";
}

namespace {

[[noreturn]] void WrongKind(const nlohmann::json& json, const char* expected) {
    throw std::runtime_error(std::string("expected ") + expected + ", got " + json.type_name());
}

}  // namespace

void ReadJson(const nlohmann::json& json, bool& value) {
    // Strict, unlike the number and text readers: 1 and "true" are both refused.
    if (!json.is_boolean()) WrongKind(json, "a boolean");
    value = json.get<bool>();
}

void ReadJson(const nlohmann::json& json, int& value) {
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        // Compared at 64 bits before narrowing, so 2147483648, one past the largest int, throws
        // instead of wrapping.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw std::runtime_error("integer out of range");
        value = static_cast<int>(number);
        return;
    }
    if (json.is_number_unsigned()) WrongKind(json, "a 32-bit integer");
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // A whole number written as a float is accepted: 3.0 gives 3, while 2.5 differs from its
        // floor of 2 and throws.
        if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            throw std::runtime_error("not a 32-bit integer");
        value = static_cast<int>(number);
        return;
    }
    if (json.is_string() && Engine::Invariant::TryParse(json.get_ref<const std::string&>(), value)) return;
    WrongKind(json, "an integer");
}

void ReadJson(const nlohmann::json& json, float& value) {
    if (json.is_number()) {
        const double number = json.get<double>();
        // Beyond the float range the conversion is undefined: refused, like an int out of range.
        if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max()))
            throw std::runtime_error("number out of the float range");
        value = static_cast<float>(number);
        return;
    }
    // A number given as text may spell NaN or an infinity: nothing a setting can hold.
    if (json.is_string() && Engine::Invariant::TryParse(json.get_ref<const std::string&>(), value)) {
        if (!std::isfinite(value)) throw std::runtime_error("not a finite number");
        return;
    }
    WrongKind(json, "a number");
}

void ReadJson(const nlohmann::json& json, std::string& value) {
    if (json.is_string()) {
        value = json.get<std::string>();
        return;
    }
    if (json.is_number() || json.is_boolean()) {
        // Stored as JSON spells it, so true becomes the text "true" and 5 becomes "5"; null,
        // arrays and objects are refused below.
        value = json.dump();
        return;
    }
    WrongKind(json, "a text");
}

namespace {

template <typename T>
void ReadList(const nlohmann::json& json, std::vector<T>& values) {
    if (!json.is_array()) WrongKind(json, "an array");
    // Elements gather in a local list, so when one throws the caller's list keeps its old content:
    // reading [1, null] as ints changes nothing.
    std::vector<T> read;
    read.reserve(json.size());
    for (const auto& element : json) {
        T item{};
        ReadJson(element, item);
        read.push_back(std::move(item));
    }
    values = std::move(read);
}

}  // namespace

void ReadJson(const nlohmann::json& json, std::vector<int>& value) { ReadList(json, value); }
void ReadJson(const nlohmann::json& json, std::vector<float>& value) { ReadList(json, value); }
void ReadJson(const nlohmann::json& json, std::vector<std::string>& value) { ReadList(json, value); }

}  // namespace Tundralis
