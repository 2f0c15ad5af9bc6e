#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "spine/models/IModel.h"

namespace Tundralis {

// A look-up of the first model that is a given type: `slot` numbers the type
// for the holders' caches, `cast` tests one model (null when it is no such
// type), `type` is that type.
struct ProviderQuery {
    std::size_t slot;
    void* (*cast)(IModel*);
    const std::type_info* type;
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

// The name hashes of every class `type` is made of (itself and each base,
// direct or not), sorted; empty when the hierarchy could not be read, which
// lets every query through to its cast.
std::vector<std::size_t> ClassHashesOf(const std::type_info& type);
}  // namespace Detail

// The query for T (its const form shares T's slot).
template <typename T>
ProviderQuery ProviderQueryOf() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (!std::is_same_v<T, Plain>) {
        return ProviderQueryOf<Plain>();
    } else {
        static const std::size_t slot = Detail::NextProviderSlot();
        return ProviderQuery{slot, &Detail::CastToProvider<Plain>, &typeid(Plain)};
    }
}

// What each queried type resolved to among one list of models. Models are
// only appended to the list between clears, so a type found stays found and
// a type not found yet is looked for only in the models added since: each
// model is tested against each type at most once. The classes each model is
// made of are read once, into an index from each class to the positions of
// the models made of it, and a query visits only the positions its type is
// indexed at (and those whose classes could not be read), each confirmed by
// the cast: a model that is no T costs neither a test nor a dynamic_cast.
// Clear when a model is removed.
// Frame thread only, like the holders that keep one.
class ProviderCache {
public:
    // The first of `models` (indexable, modelOf(models[i]) its IModel*) that answers `query`.
    template <typename Models, typename ModelOf>
    void* Find(const ProviderQuery& query, const Models& models, ModelOf modelOf) {
        if (query.slot >= _entries.size()) _entries.resize(query.slot + 1);
        Entry& entry = _entries[query.slot];
        if (entry.generation != _generation) entry = Entry{_generation, 0, nullptr, query.type->hash_code()};
        if (entry.provider != nullptr || entry.checked >= models.size()) return entry.provider;
        while (_indexed < models.size()) {
            const std::size_t at = _indexed++;
            if (IModel* model = modelOf(models[at])) IndexClasses(at, *model);
        }
        const std::vector<std::size_t>* named = PositionsOf(entry.wanted);
        std::size_t n = named != nullptr ? Above(*named, entry.checked) : 0;
        std::size_t u = Above(_unread, entry.checked);
        while (entry.provider == nullptr) {
            // The lower of the next position the type is filed at and the next unread one.
            const std::size_t nextNamed = named != nullptr && n < named->size() ? (*named)[n] : SIZE_MAX;
            const std::size_t nextUnread = u < _unread.size() ? _unread[u] : SIZE_MAX;
            const std::size_t at = std::min(nextNamed, nextUnread);
            if (at >= models.size()) break;
            if (at == nextNamed) ++n;
            if (at == nextUnread) ++u;
            entry.checked = at + 1;
            entry.provider = query.cast(modelOf(models[at]));
        }
        if (entry.provider == nullptr) entry.checked = models.size();
        return entry.provider;
    }
    // Forgets every answer: a model was removed or the list emptied.
    void Clear() {
        _positions.clear();
        _unread.clear();
        _indexed = 0;
        if (++_generation != 0) return;
        _entries.assign(_entries.size(), Entry{});
        _generation = 1;
    }

private:
    struct Entry {
        std::uint32_t generation = 0;
        std::size_t checked = 0;  // models[0, checked) answered null (unless provider is set)
        void* provider = nullptr;
        std::size_t wanted = 0;  // the hash of the queried type's name
    };

    // Files the model at `at` under each class it is made of, or among the
    // unread when its hierarchy could not be read (every query tests those).
    void IndexClasses(std::size_t at, const IModel& model);
    const std::vector<std::size_t>* PositionsOf(std::size_t wanted) const;
    // The index of the first of the ascending `positions` at or after `from`.
    static std::size_t Above(const std::vector<std::size_t>& positions, std::size_t from) {
        return static_cast<std::size_t>(std::lower_bound(positions.begin(), positions.end(), from) - positions.begin());
    }

    std::vector<Entry> _entries;
    // Each class name hash with the ascending positions of the models made of it.
    std::unordered_map<std::size_t, std::vector<std::size_t>> _positions;
    std::vector<std::size_t> _unread;  // ascending
    std::size_t _indexed = 0;          // models[0, _indexed) are filed
    std::uint32_t _generation = 1;
};

}  // namespace Tundralis
