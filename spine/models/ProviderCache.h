#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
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
// model is tested against each type at most once. The test is a look-up of
// the type among the classes the model is made of (read once per model), and
// only a class found there is confirmed by the cast: a model that is no T
// costs no dynamic_cast. Clear when a model is removed.
// Frame thread only, like the holders that keep one.
class ProviderCache {
public:
    // The first of `models` (indexable, modelOf(models[i]) its IModel*) that answers `query`.
    template <typename Models, typename ModelOf>
    void* Find(const ProviderQuery& query, const Models& models, ModelOf modelOf) {
        if (query.slot >= _entries.size()) _entries.resize(query.slot + 1);
        Entry& entry = _entries[query.slot];
        if (entry.generation != _generation) entry = Entry{_generation, 0, nullptr, query.type->hash_code()};
        while (entry.provider == nullptr && entry.checked < models.size()) {
            const std::size_t at = entry.checked++;
            IModel* model = modelOf(models[at]);
            if (model != nullptr && MayBe(at, *model, entry.wanted)) entry.provider = query.cast(model);
        }
        return entry.provider;
    }
    // Forgets every answer: a model was removed or the list emptied.
    void Clear() {
        _classes.clear();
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
    struct Classes {
        bool read = false;
        std::vector<std::size_t> hashes;
    };

    // False only when no class of the model at `at` is named with that hash.
    bool MayBe(std::size_t at, const IModel& model, std::size_t wanted) {
        if (at >= _classes.size()) _classes.resize(at + 1);
        Classes& classes = _classes[at];
        if (!classes.read) {
            classes.hashes = Detail::ClassHashesOf(typeid(model));
            classes.read = true;
        }
        return classes.hashes.empty() || std::binary_search(classes.hashes.begin(), classes.hashes.end(), wanted);
    }

    std::vector<Entry> _entries;
    std::vector<Classes> _classes;  // per model position, read on its first test
    std::uint32_t _generation = 1;
};

}  // namespace Tundralis
