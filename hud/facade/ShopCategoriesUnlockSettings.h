#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tundralis {
class ShopRemoteSettings;
}

namespace Tundralis::UI {

// The remote "tasksToUnlockShopCategories" table: from which absolute story
// task number on a shop category is offered. Categories are kept by their
// names as the table writes them; the first entry of a name counts.
class ShopCategoriesUnlockSettings {
public:
    struct Entry {
        std::string category;
        int absoluteTaskNumber = 0;
    };

    // The task number of the category; none when the table does not list it.
    std::optional<int> GetAbsoluteTaskNumber(std::string_view category) const;
    const std::vector<Entry>& Entries() const { return _entries; }

    // The table of the shop's remote section (its built-in one when the
    // configured text is no such table).
    static const ShopCategoriesUnlockSettings& Of(const ShopRemoteSettings& shop);

    // A document without the list, or with an entry lacking its name or
    // number, throws (the built-in table is read instead).
    friend void ReadJson(const nlohmann::json& json, ShopCategoriesUnlockSettings& settings);

private:
    std::vector<Entry> _entries;
};

}  // namespace Tundralis::UI
