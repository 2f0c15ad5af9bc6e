/*
 * Maps message types to names and reads one message from settings fields, taking the type by name
 * or number through a single table.
 */
#include "sdk/notifications/LocalNotificationMessageSettings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {
using Type = LocalNotificationMessageSettings::Type;

// Both TypeName and ReadFields search this table, so a new Type needs a row and a larger count.
// Without a row its name comes back empty and settings cannot select it.
constexpr std::array<std::pair<Type, std::string_view>, 8> kNames{{
    {Type::ItemCrafting, "ItemCrafting"},
    {Type::ObjectUpgrade, "ObjectUpgrade"},
    {Type::GatheringToolUpgrade, "GatheringToolUpgrade"},
    {Type::EnergyRegenerated, "EnergyRegenerated"},
    {Type::IdleLootCompleted, "IdleLootCompleted"},
    {Type::IdleLootHuntCompleted, "IdleLootHuntCompleted"},
    {Type::ShovelToolUpgrade, "ShovelToolUpgrade"},
    {Type::ProgressableUpgrade, "ProgressableUpgrade"},
}};
}  // namespace

std::string_view LocalNotificationMessageSettings::TypeName(Type type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return {};
}

void LocalNotificationMessageSettings::ReadFields(const Engine::FieldReader& fields) {
    // An absent or null type keeps the present one, ItemCrafting on a fresh object.
    // "ObjectUpgrade" and 1 both select ObjectUpgrade; the name must match in case, and 1.0 fails
    // because it is not an integer.
    if (const nlohmann::json* raw = fields.Raw("_type"); raw != nullptr && !raw->is_null()) {
        bool found = false;
        for (const auto& [value, name] : kNames) {
            if ((raw->is_string() && raw->get_ref<const std::string&>() == name) ||
                (raw->is_number_integer() && raw->get<std::int64_t>() == static_cast<int>(value))) {
                _type = value;
                found = true;
                break;
            }
        }
        if (!found) fields.Fail("_type", "expected the name or number of a LocalNotificationMessageSettings.Type");
    }
    _title = fields.String("_title", _title);
    _description = fields.String("_description", _description);
}

}  // namespace Tundralis
