#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

// A cast's answer per most-derived class: where the target sits in an object
// of that class, or that it has none. The answer never changes for a class,
// while a failing cross cast walks the class's bases and compares their names
// on every call.
class ClassCastTable {
public:
    static constexpr std::ptrdiff_t NoTarget = PTRDIFF_MIN;
    // A fixed table, so that it is made at compile time and never allocates
    // (each is per thread: a heap table would allocate in the frame that
    // first asks, and register its release at the thread's exit). Classes
    // past half of it are not kept: their cast is made each time.
    static constexpr std::size_t Slots = 64;

    // The offset kept for the class, or false when it was never kept.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        for (std::size_t i = Slot(type);; i = (i + 1) & (Slots - 1)) {
            const Entry& entry = _slots[i];
            if (entry.type == type) {
                offset = entry.offset;
                return true;
            }
            if (entry.type == nullptr) return false;
        }
    }

    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        if ((_count + 1) * 2 > Slots) return;
        for (std::size_t i = Slot(type);; i = (i + 1) & (Slots - 1)) {
            Entry& entry = _slots[i];
            if (entry.type == type) {
                entry.offset = offset;
                return;
            }
            if (entry.type == nullptr) {
                entry = Entry{type, offset};
                ++_count;
                return;
            }
        }
    }

    std::size_t Count() const { return _count; }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    static std::size_t Slot(const std::type_info* type) {
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        return static_cast<std::size_t>((bits >> 4) ^ (bits >> 12)) & (Slots - 1);
    }

    Entry _slots[Slots]{};
    std::size_t _count = 0;
};

// dynamic_cast<To*>(source), worked out once per most-derived class of the
// source and then read from a table: the target's offset in the object is the
// same for every object of one class. From must be a base the class holds
// once (a component, a model).
template <typename To, typename From>
To* ClassCast(From* source) {
    if (source == nullptr) return nullptr;
    constinit thread_local ClassCastTable table;
    const std::type_info* type = &typeid(*source);
    std::ptrdiff_t offset = 0;
    if (!table.Find(type, offset)) {
        To* cast = dynamic_cast<To*>(source);
        offset = cast == nullptr ? ClassCastTable::NoTarget
                                 : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(source);
        table.Add(type, offset);
        return cast;
    }
    if (offset == ClassCastTable::NoTarget) return nullptr;
    return reinterpret_cast<To*>(const_cast<char*>(reinterpret_cast<const char*>(source)) + offset);
}

}  // namespace Engine
