#pragma once

#include <string>
#include <utility>

namespace Tundralis {

// An authored (item name, amount) entry of settings and remote lists. The
// item catalogue adds the parsed item id (`Type`) with the ItemId enumeration.
class ResourceSerializable {
public:
    ResourceSerializable() = default;
    ResourceSerializable(std::string type, int amount) : type(std::move(type)), amount(amount) {}

    // The item's name as authored.
    const std::string& TypeName() const { return type; }
    int Amount() const { return amount; }

    friend bool operator==(const ResourceSerializable&, const ResourceSerializable&) = default;

    std::string type;
    int amount = 0;
};

}  // namespace Tundralis
