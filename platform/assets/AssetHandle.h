#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/ResourceLocation.h"
#include "platform/core/Object.h"

namespace Engine {

namespace Detail {
struct AssetHandleState;
}

// The result of a catalogue load or location query. Each load holds one
// reference on every asset it loaded (and the assets those refer to); an
// asset is freed when the last handle holding it is released. Copies share
// one release: after Release on any copy all copies are invalid, and a
// further Release does nothing. A handle that is never released keeps its
// assets until the catalogue goes.
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const;
    void Release();

    // The asset of a single load (null for queries, list loads and invalid handles).
    Object* Result() const;
    template <typename T>
    T* ResultAs() const {
        return dynamic_cast<T*>(Result());
    }

    // The assets of a list load in the order of its locations; a single load
    // gives its one asset.
    std::vector<Object*> Results() const;
    template <typename T>
    std::vector<T*> ResultsAs() const {
        std::vector<T*> typed;
        for (Object* asset : Results())
            if (T* value = dynamic_cast<T*>(asset)) typed.push_back(value);
        return typed;
    }

    // The answer of a location query (empty for loads).
    const std::vector<ResourceLocation>& Locations() const;

    // Same load or query (copies compare equal).
    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a._state == b._state; }
    std::size_t Hash() const { return std::hash<const void*>()(_state.get()); }

private:
    friend class AssetCatalogue;
    explicit AssetHandle(std::shared_ptr<Detail::AssetHandleState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::AssetHandleState> _state;
};

}  // namespace Engine

template <>
struct std::hash<Engine::AssetHandle> {
    std::size_t operator()(const Engine::AssetHandle& handle) const { return handle.Hash(); }
};
