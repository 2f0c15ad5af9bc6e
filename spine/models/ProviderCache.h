#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "spine/models/IModel.h"

namespace Tundralis {

// A look-up of the first model that is a given type: `slot` numbers the type
// for the holders' caches, `cast` tests one model (null when it is no such type).
struct ProviderQuery {
    std::size_t slot;
    void* (*cast)(IModel*);
};

namespace Detail {
inline std::size_t NextProviderSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <typename T>
void* CastToProvider(IModel* model) {
    return dynamic_cast<T*>(model);
}
}  // namespace Detail

// The query for T (its const form shares T's slot).
template <typename T>
ProviderQuery ProviderQueryOf() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (!std::is_same_v<T, Plain>) {
        return ProviderQueryOf<Plain>();
    } else {
        static const std::size_t slot = Detail::NextProviderSlot();
        return ProviderQuery{slot, &Detail::CastToProvider<Plain>};
    }
}

// What each queried type resolved to among one list of models. Models are
// only appended to the list between clears, so a type found stays found and
// a type not found yet is looked for only in the models added since: each
// model is cast to each type at most once. Clear when a model is removed.
// Frame thread only, like the holders that keep one.
class ProviderCache {
public:
    // The first of `models` (indexable, modelOf(models[i]) its IModel*) that answers `query`.
    template <typename Models, typename ModelOf>
    void* Find(const ProviderQuery& query, const Models& models, ModelOf modelOf) {
        if (query.slot >= _entries.size()) _entries.resize(query.slot + 1);
        Entry& entry = _entries[query.slot];
        if (entry.generation != _generation) entry = Entry{_generation, 0, nullptr};
        while (entry.provider == nullptr && entry.checked < models.size())
            entry.provider = query.cast(modelOf(models[entry.checked++]));
        return entry.provider;
    }
    // Forgets every answer: a model was removed or the list emptied.
    void Clear() {
        if (++_generation != 0) return;
        _entries.assign(_entries.size(), Entry{});
        _generation = 1;
    }

private:
    struct Entry {
        std::uint32_t generation = 0;
        std::size_t checked = 0;  // models[0, checked) answered null (unless provider is set)
        void* provider = nullptr;
    };
    std::vector<Entry> _entries;
    std::uint32_t _generation = 1;
};

}  // namespace Tundralis
