/*
 * Answers for a catalogue load through a state that copies of the handle share, where one valid
 * flag gates queries and release alike. Releasing gives the held references back to the store,
 * which frees an asset when its count reaches zero. The store is held weakly, so a handle may
 * outlive it.
 */
#include "platform/assets/AssetHandle.h"

#include "platform/assets/AssetStore.h"

namespace Engine {

namespace Detail {

void AssetStore::Release(const std::shared_ptr<AssetRecord>& record) {
    if (--record->references > 0) return;
    auto it = records.find(record->address);
    // The address may name a newer record by now, which must stay listed.
    if (it != records.end() && it->second == record) records.erase(it);
    record->object.reset();
}

}  // namespace Detail

namespace {
const std::vector<ResourceLocation> kNoLocations;
}

bool AssetHandle::IsValid() const { return _state && _state->valid; }

void AssetHandle::Release() {
    if (!IsValid()) return;
    Detail::AssetHandleState& state = *_state;
    // Cleared first, so a Release reached again from an asset's destructor returns at once.
    state.valid = false;
    if (auto store = state.store.lock()) {
        // Held in load order: an asset goes before the ones its fields refer to.
        for (const auto& record : state.held) store->Release(record);
    }
    state.held.clear();
    state.results.clear();
    state.locations.clear();
}

Object* AssetHandle::Result() const {
    if (!IsValid() || !_state->single || _state->results.empty()) return nullptr;
    return _state->results.front()->object.get();
}

std::vector<Object*> AssetHandle::Results() const {
    std::vector<Object*> assets;
    if (!IsValid()) return assets;
    assets.reserve(_state->results.size());
    for (const auto& record : _state->results) assets.push_back(record->object.get());
    return assets;
}

const std::vector<ResourceLocation>& AssetHandle::Locations() const {
    return IsValid() ? _state->locations : kNoLocations;
}

}  // namespace Engine
