/*
 * Copies an enumeration's trait rows into one vector, then indexes them by number and by name;
 * both maps hold positions in that vector.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/EnumTraits.h"

namespace Brask {

// Hashed lookups and cached texts over an enumeration's EnumTraits table,
// built once; members keep their declaration order.
template <typename E>
class EnumNameTable {
public:
    using Underlying = std::underlying_type_t<E>;

    EnumNameTable() {
        for (const auto& member : EnumTraits<E>::Members) _members.emplace_back(member.value, std::string(member.name));
        // Runs only after every name is in place: _byName views characters owned by _members, and
        // a regrowth of the vector could move short strings and leave those views dangling. For
        // the same reason _members must not change afterwards.
        for (size_t i = 0; i < _members.size(); ++i) {
            // emplace keeps the first entry, so of two members sharing a number the earlier one
            // supplies the name.
            _byValue.emplace(static_cast<Underlying>(_members[i].first), i);
            _byName.emplace(_members[i].second, i);
        }
    }

    // A copied table's _byName would still view the names held by the original.
    EnumNameTable(const EnumNameTable&) = delete;
    EnumNameTable& operator=(const EnumNameTable&) = delete;

    const std::vector<std::pair<E, std::string>>& Members() const { return _members; }

    const std::string* Find(E value) const {
        auto it = _byValue.find(static_cast<Underlying>(value));
        return it == _byValue.end() ? nullptr : &_members[it->second].second;
    }

    std::string_view NameOf(E value) const {
        const std::string* name = Find(value);
        return name ? std::string_view(*name) : std::string_view();
    }

    std::string ToString(E value) const {
        const std::string* name = Find(value);
        return name ? *name : std::to_string(static_cast<Underlying>(value));
    }

    // For callers that treat an unknown number as an error; `enumName` serves only the message.
    const std::string& NameOrThrow(E value, const char* enumName) const {
        const std::string* name = Find(value);
        if (!name)
            throw std::out_of_range(std::string(enumName) + " " + std::to_string(static_cast<Underlying>(value)) +
                                    " is not a member");
        return *name;
    }

    // `value` stays as it was when the name is unknown, and the match is case-sensitive.
    bool TryParse(std::string_view text, E& value) const {
        auto it = _byName.find(text);
        if (it == _byName.end()) return false;
        value = _members[it->second].first;
        return true;
    }

private:
    std::vector<std::pair<E, std::string>> _members;
    std::unordered_map<Underlying, size_t> _byValue;
    std::unordered_map<std::string_view, size_t> _byName;  // views into _members
};

}  // namespace Brask
