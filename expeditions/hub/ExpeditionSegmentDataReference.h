#pragma once

#include <string_view>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"

namespace Engine {
class AssetCatalogue;
class FieldReader;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A loadable reference to one segment asset of class Asset; Self is the named
// reference type that Read gives back.
template <typename Self, typename Asset>
class ExpeditionSegmentDataReference : public Engine::AssetReference {
public:
    using Engine::AssetReference::AssetReference;

    // A string field (GUID or address); missing gives an empty reference.
    static Self Read(const Engine::FieldReader& fields, std::string_view field) {
        return Self(Engine::AssetReference::Read(fields, field).RuntimeKey());
    }

    // Loads the asset it names; an asset of another class fails the load
    // (Engine::AssetLoadError) rather than coming back as the wrong thing.
    Engine::Task<Engine::AssetHandle> LoadAssetAsync(Engine::AssetCatalogue& catalogue) const;
};

}  // namespace Tundralis::Gameplay
