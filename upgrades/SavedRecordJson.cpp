/*
 * Reads integers and booleans strictly out of saved JSON, throwing NotRecord instead of converting
 * a value of another type or range.
 */
#include "upgrades/SavedRecordJson.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Tundralis {

int SavedRecordJson::Int(const nlohmann::json& value) {
    if (!value.is_number_integer()) throw NotRecord("a value is no integer");
    // Large unsigned values are refused before the signed read, where 18446744073709551615 would
    // turn into -1 and pass the range check below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        throw NotRecord("a value is out of range");
    const std::int64_t number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw NotRecord("a value is out of range");
    return static_cast<int>(number);
}

bool SavedRecordJson::Bool(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    // A number such as 1 or the text "true" is refused too.
    if (!value.is_boolean()) throw NotRecord(std::string("'") + name + "' is no bool");
    return value.get<bool>();
}

}  // namespace Tundralis
