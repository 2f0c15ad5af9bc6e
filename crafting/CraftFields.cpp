/*
 * Sorts a raw JSON field into missing, name or number for CraftFields::Read and fills just the
 * matching output. Null counts as missing, while a fraction, boolean, array or object fails the
 * read.
 */
#include "crafting/CraftFields.h"

#include <nlohmann/json.hpp>

namespace Tundralis {

CraftFields::Kind CraftFields::ReadRaw(const Engine::FieldReader& fields, std::string_view field, std::string& name,
                                       long long& number) {
    const nlohmann::json* raw = fields.Raw(field);
    if (raw == nullptr || raw->is_null()) return Kind::Missing;
    if (raw->is_string()) {
        name = raw->get<std::string>();
        return Kind::Name;
    }
    if (raw->is_number_integer()) {
        number = raw->get<long long>();
        return Kind::Number;
    }
    fields.Fail(field, "expected a member name or number");
}

}  // namespace Tundralis
