#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {

// The cast of the last object asked for, kept while that object lives: a
// question asked every frame about the same object costs a compare, not a
// cross cast. A live object's address is its own, so the same address with
// its life still held is the same object.
template <typename To>
class CastCache {
public:
    template <typename From>
    To* Of(From* source) {
        static_assert(std::is_base_of_v<Object, From>, "the source is a scene object");
        if (source == nullptr) return nullptr;
        if (_source.Get() != source) {
            _source = static_cast<Object*>(source);
            _cast = dynamic_cast<To*>(source);
        }
        return _cast;
    }

private:
    Ref<Object> _source;
    To* _cast = nullptr;
};

// The casts of a list's entries, kept per slot while the slot holds the same
// live scene object: a list read every frame is cast again only where it
// changed. Entries that are no scene object are cast each time.
template <typename From, typename To>
class CastList {
public:
    // The cast of each source (null where it fails), in the sources' order.
    const std::vector<To*>& Of(const std::vector<From*>& sources) {
        if (_entries.size() != sources.size()) {
            _entries.resize(sources.size());
            _casts.resize(sources.size());
        }
        for (std::size_t i = 0; i < sources.size(); ++i) {
            Entry& entry = _entries[i];
            From* source = sources[i];
            if (entry.source != source || !entry.life) {
                entry.source = source;
                entry.life = source != nullptr ? LifeOf(source) : Ref<Object>();
                _casts[i] = source != nullptr ? dynamic_cast<To*>(source) : nullptr;
            }
        }
        return _casts;
    }

private:
    static Ref<Object> LifeOf(From* source) {
        if constexpr (std::is_base_of_v<Object, From>) return Ref<Object>(static_cast<Object*>(source));
        else return Ref<Object>(dynamic_cast<Object*>(source));
    }

    struct Entry {
        From* source = nullptr;
        Ref<Object> life;
    };
    std::vector<Entry> _entries;
    std::vector<To*> _casts;
};

}  // namespace Engine
