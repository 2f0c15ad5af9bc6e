#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/EnumTraits.h"

// Readers for the idle-loot records' saved JSON (only the .cpp files of this
// folder include it). Each throws SavedJson::Fault for a value that is not of
// the written form.
namespace Tundralis::SavedJson {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const nlohmann::json& Member(const nlohmann::json& object, const char* name);
std::int64_t Int64Member(const nlohmann::json& object, const char* name);
int IntMember(const nlohmann::json& object, const char* name);
bool BoolMember(const nlohmann::json& object, const char* name);
const nlohmann::json& ArrayMember(const nlohmann::json& object, const char* name);

// A member holding an enumeration's number; a number no member has is a fault.
template <Brask::NamedEnum E>
E EnumMember(const nlohmann::json& object, const char* name) {
    const int number = IntMember(object, name);
    for (const auto& member : Brask::EnumTraits<E>::Members)
        if (static_cast<int>(member.value) == number) return member.value;
    throw Fault(std::to_string(number) + " is no " + std::string(Brask::EnumTraits<E>::Name));
}

// Parses the text; on failure logs "Saved <key> is unreadable (<reason>); it is read as empty" and answers false.
bool Parse(const std::string& text, std::string_view key, nlohmann::json& document);
// Logs "Saved <key> is unreadable (<reason>); it is read as empty".
void LogUnreadable(std::string_view key, const std::string& reason);
// Logs "Saved <key>: entry <index> is skipped (<reason>)".
void LogSkipped(std::string_view key, std::size_t index, const std::string& reason);

}  // namespace Tundralis::SavedJson
