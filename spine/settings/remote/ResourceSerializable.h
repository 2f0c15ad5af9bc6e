#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tundralis {

// The items' vocabulary; the record reads its name and leaves the lookup to the items.
enum class ItemId : std::int32_t;

// An authored (item name, amount) entry of settings and remote lists.
class ResourceSerializable {
public:
    ResourceSerializable() = default;
    ResourceSerializable(std::string type, int amount) : type(std::move(type)), amount(amount) {}

    // The item's name as authored.
    const std::string& TypeName() const { return type; }
    int Amount() const { return amount; }
    // The item the name (or decimal number) gives, cached once found. A text
    // that names no item logs "Can't parse item id <text>" and gives
    // Undefined, and is parsed again on the next read.
    ItemId Type() const;

    friend bool operator==(const ResourceSerializable& a, const ResourceSerializable& b) {
        return a.type == b.type && a.amount == b.amount;
    }

    std::string type;
    int amount = 0;

private:
    mutable ItemId _parsedType{};  // Undefined
};

}  // namespace Tundralis
