/*
 * Parses the table of shop categories and their task numbers, and answers lookups by category
 * name. Of takes the table from the shop's remote section, whose typed access relies on ReadJson
 * to fill it. ReadJson checks every entry and throws on the first bad one, so a table is accepted
 * whole or not at all.
 */
#include "hud/facade/ShopCategoriesUnlockSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "spine/settings/remote/ShopRemoteSettings.h"

namespace Tundralis::UI {

std::optional<int> ShopCategoriesUnlockSettings::GetAbsoluteTaskNumber(std::string_view category) const {
    for (const Entry& entry : _entries)
        if (entry.category == category) return entry.absoluteTaskNumber;
    return std::nullopt;
}

const ShopCategoriesUnlockSettings& ShopCategoriesUnlockSettings::Of(const ShopRemoteSettings& shop) {
    return shop.TasksToUnlockShopCategories().As<ShopCategoriesUnlockSettings>();
}

void ReadJson(const nlohmann::json& json, ShopCategoriesUnlockSettings& settings) {
    const nlohmann::json& list = json.at("tasksToUnlockShopCategories");
    if (!list.is_array()) throw std::runtime_error("'tasksToUnlockShopCategories' is no list");
    // Filled apart from the settings and moved in at the end, so a throw midway leaves the earlier
    // entries untouched.
    std::vector<ShopCategoriesUnlockSettings::Entry> entries;
    entries.reserve(list.size());
    for (const nlohmann::json& item : list) {
        ShopCategoriesUnlockSettings::Entry entry;
        entry.category = item.at("category").get<std::string>();
        const nlohmann::json& number = item.at("absoluteTaskNumber");
        // A number written as 5.0 is a floating-point value in JSON terms and is refused too.
        if (!number.is_number_integer()) throw std::runtime_error("'absoluteTaskNumber' is no whole number");
        // Unsigned values are compared as unsigned, since a huge one read as signed could wrap to
        // a negative number and pass. So 3000000000 is refused, while -5 takes the signed branch
        // and is accepted.
        if (number.is_number_unsigned() ? number.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                        : number.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                              number.get<std::int64_t>() > std::numeric_limits<int>::max())
            throw std::runtime_error("'absoluteTaskNumber' is out of range");
        entry.absoluteTaskNumber = static_cast<int>(number.get<std::int64_t>());
        // With "a" listed as 5 and then as 9, the 5 stays; the repeated entry must still be well
        // formed.
        if (std::none_of(entries.begin(), entries.end(),
                         [&entry](const auto& held) { return held.category == entry.category; }))
            entries.push_back(std::move(entry));
    }
    settings._entries = std::move(entries);
}

}  // namespace Tundralis::UI
