#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/ResourceLocation.h"
#include "platform/core/Object.h"

namespace Engine::Detail {

// One loaded asset and the number of handles holding it.
struct AssetRecord {
    std::string address;
    std::unique_ptr<Object> object;
    int references = 0;
    bool loading = false;  // being read; its fields may still be unset
    // Assets its fields refer to; every handle that holds this record holds
    // these too, so they outlive it.
    std::vector<std::weak_ptr<AssetRecord>> dependencies;
};

// The loaded assets of one catalogue, by address. Handles keep it weakly so a
// release after the catalogue has gone is harmless.
struct AssetStore {
    std::unordered_map<std::string, std::shared_ptr<AssetRecord>> records;

    // Drops one reference; the last one frees the asset.
    void Release(const std::shared_ptr<AssetRecord>& record);
};

// What one handle holds. Copies of a handle share it, so releasing any copy
// releases the load once and leaves every copy invalid.
struct AssetHandleState {
    bool valid = true;
    bool single = false;  // a load of one key, answered by Result()
    std::weak_ptr<AssetStore> store;
    std::vector<std::shared_ptr<AssetRecord>> held;     // each once
    std::vector<std::shared_ptr<AssetRecord>> results;  // in the order asked
    std::vector<ResourceLocation> locations;             // of a location query
};

}  // namespace Engine::Detail
