#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/MergeMode.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"

namespace Engine {

class FieldReader;
class Runtime;
class ScriptableObject;

namespace Detail {
struct AssetRecord;
struct AssetStore;
struct LoadSession;
struct ActiveLoad;
}  // namespace Detail

// The designer assets listed in content/catalogue.json:
//   {"entries": [{"address": "Settings/Items", "guid": "...", "labels": ["Preload"],
//                 "type": "Tundralis.ItemsSettings", "file": "settings/Items.json",
//                 "providerId": "..."}, ...]}
// "type" is a registered ScriptableObject class, "Template", "Text" or
// "Scene"; "guid", "labels" and "providerId" are optional, and a scene's
// "file" defaults to scenes/<address>.json. A broken entry is logged naming
// the file and field and left out. Assets load by address or GUID and are
// shared: loading a loaded asset adds a reference to it.
// The asynchronous forms finish on the next frame's task pass and fail with
// AssetLoadError where the others log; a cancelled token ends them before
// they load anything. One catalogue is current at a time (the host's or a
// test's).
class AssetCatalogue {
public:
    static constexpr std::string_view kFileName = "catalogue.json";
    static constexpr std::string_view kSettingsProvider = "Engine.SettingsProvider";
    static constexpr std::string_view kTemplateProvider = "Engine.TemplateProvider";
    static constexpr std::string_view kTextProvider = "Engine.TextProvider";
    static constexpr std::string_view kSceneProvider = "Engine.SceneProvider";

    explicit AssetCatalogue(Runtime& runtime);
    AssetCatalogue();  // on the current runtime
    ~AssetCatalogue();
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    static AssetCatalogue& Current();
    static AssetCatalogue* TryCurrent();

    // Reads the catalogue file once; every query and load does it first.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    Task<void> InitializeAsync(CancellationToken token = {});

    // Every entry in catalogue order.
    const std::vector<ResourceLocation>& Locations();
    // The entry with this address, else the one with this GUID; null when none.
    const ResourceLocation* FindLocation(std::string_view key);

    // Locations whose address, GUID or one of whose labels is the key, in
    // catalogue order; an unknown key gives a valid handle without locations.
    AssetHandle LoadResourceLocations(std::string_view key);
    AssetHandle LoadResourceLocations(const std::vector<std::string>& keys, MergeMode mode);
    Task<AssetHandle> LoadResourceLocationsAsync(std::string key, CancellationToken token = {});
    Task<AssetHandle> LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode,
                                                 CancellationToken token = {});

    // One asset by address or GUID. A key the catalogue does not know or an
    // asset that cannot be read logs an error and gives an invalid handle.
    AssetHandle LoadAsset(std::string_view key);
    AssetHandle LoadAsset(const AssetReference& reference) { return LoadAsset(reference.RuntimeKey()); }
    // The same, refused (logged, invalid handle) when the asset is no T.
    template <typename T>
    AssetHandle LoadAsset(std::string_view key) {
        AssetHandle handle = LoadAsset(key);
        if (handle.IsValid() && handle.ResultAs<T>() == nullptr) {
            handle.Release();
            Log::Error(NotOfType(key, typeid(T)));
            return AssetHandle();
        }
        return handle;
    }

    Task<AssetHandle> LoadAssetAsync(std::string key, CancellationToken token = {});
    Task<AssetHandle> LoadAssetAsync(AssetReference reference, CancellationToken token = {}) {
        return LoadAssetAsync(reference.RuntimeKey(), std::move(token));
    }
    template <typename T>
    Task<AssetHandle> LoadAssetAsync(std::string key, CancellationToken token = {}) {
        AssetHandle handle = co_await LoadAssetAsync(key, std::move(token));
        if (handle.ResultAs<T>() == nullptr) {
            handle.Release();
            throw AssetLoadError(NotOfType(key, typeid(T)));
        }
        co_return handle;
    }

    // The assets of every location as one load: all of them or, when one
    // fails, none (logged, invalid handle).
    AssetHandle LoadAssets(const std::vector<ResourceLocation>& locations);
    Task<AssetHandle> LoadAssetsAsync(std::vector<ResourceLocation> locations, CancellationToken token = {});

    // Loaded assets and the handles holding each (for tests and diagnostics).
    bool IsLoaded(std::string_view address) const;
    int ReferenceCount(std::string_view address) const;
    size_t LoadedCount() const;

    // Message texts, shared by the logged and the thrown forms.
    static std::string UnknownKey(std::string_view key);
    std::string NotOfType(std::string_view key, const std::type_info& type) const;

private:
    friend class ScriptableObject;
    using LoadSession = Detail::LoadSession;

    void ReadCatalogue();
    void AddEntry(const nlohmann::json& description, const std::string& file, size_t index);
    const ResourceLocation* Find(std::string_view key) const;

    // Throw AssetLoadError with the message the sync forms log.
    AssetHandle LoadKey(std::string_view key);
    AssetHandle LoadLocations(const std::vector<ResourceLocation>& locations);
    AssetHandle Load(const std::vector<const ResourceLocation*>& locations, bool single);
    // At the next frame's pass; throws when the catalogue went meanwhile.
    static Task<void> NextPass(std::weak_ptr<Detail::AssetStore> alive, CancellationToken token);
    const ResourceLocation& Require(std::string_view key);
    std::shared_ptr<Detail::AssetRecord> Acquire(LoadSession& session, const ResourceLocation& location);
    void Build(LoadSession& session, Detail::AssetRecord& record, const ResourceLocation& location);
    static Object* LoadDependency(const FieldReader& fields, std::string_view field, const std::string& key);

    Runtime& _runtime;
    AssetCatalogue* _previous;
    bool _initialized = false;
    std::vector<ResourceLocation> _locations;
    std::unordered_map<std::string, size_t> _byAddress;
    std::unordered_map<std::string, size_t> _byGuid;
    std::unordered_map<std::string, std::vector<size_t>> _byLabel;
    std::shared_ptr<Detail::AssetStore> _store;
};

}  // namespace Engine
