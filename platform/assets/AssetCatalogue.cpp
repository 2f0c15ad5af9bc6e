#include "platform/assets/AssetCatalogue.h"

#include <algorithm>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/BuildContext.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"

namespace Engine {

using nlohmann::json;

namespace {
AssetCatalogue* g_current = nullptr;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Content paths stay inside the content root.
bool IsContentRelative(const std::string& file) {
    if (file.empty()) return false;
    const std::filesystem::path path(file);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

const json* Member(const json& object, const char* name) {
    auto it = object.find(name);
    return (it == object.end() || it->is_null()) ? nullptr : &*it;
}

}  // namespace

// The records one top-level load touches: what the new handle will hold, and
// what it created (dropped again if the load fails).
namespace Detail {

struct LoadSession {
    std::vector<std::shared_ptr<AssetRecord>> held;
    std::unordered_set<const AssetRecord*> inHeld;
    std::vector<std::shared_ptr<AssetRecord>> created;

    void Hold(const std::shared_ptr<AssetRecord>& record) {
        if (!inHeld.insert(record.get()).second) return;
        held.push_back(record);
        // A loaded asset brings the assets its fields refer to.
        for (const auto& dependency : record->dependencies)
            if (auto alive = dependency.lock()) Hold(alive);
    }
};

// The settings asset whose fields are being read, so that asset references
// in them load into the same session.
struct ActiveLoad {
    AssetCatalogue* catalogue;
    LoadSession* session;
    AssetRecord* record;
    ActiveLoad* previous;
};

}  // namespace Detail

namespace {
Detail::ActiveLoad* g_activeLoad = nullptr;
}

AssetCatalogue::AssetCatalogue(Runtime& runtime)
    : _runtime(runtime), _previous(g_current), _store(std::make_shared<Detail::AssetStore>()) {
    g_current = this;
}

AssetCatalogue::AssetCatalogue() : AssetCatalogue(Runtime::Current()) {}

AssetCatalogue::~AssetCatalogue() {
    // Handles may outlive the catalogue; their assets go now.
    for (auto& [address, record] : _store->records) record->object.reset();
    _store->records.clear();
    if (g_current == this) g_current = _previous;
}

AssetCatalogue& AssetCatalogue::Current() {
    if (g_current == nullptr) throw std::logic_error("No asset catalogue exists");
    return *g_current;
}

AssetCatalogue* AssetCatalogue::TryCurrent() { return g_current; }

// ---- catalogue -------------------------------------------------------------

void AssetCatalogue::Initialize() {
    if (_initialized) return;
    _initialized = true;
    ReadCatalogue();
}

void AssetCatalogue::ReadCatalogue() {
    const std::filesystem::path path = _runtime.ContentRoot() / std::string(kFileName);
    const std::string file = path.string();
    if (!std::filesystem::exists(path)) {
        Log::Warning(file + ": no asset catalogue; no assets can be loaded");
        return;
    }
    json document;
    try {
        ReadContentDocument(path, document);
        if (!document.is_object()) throw ContentError(file, "", "", "the catalogue must be an object");
        const json* entries = Member(document, "entries");
        if (entries == nullptr) return;
        if (!entries->is_array()) throw ContentError(file, "", "entries", "expected an array of entries");
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return;
    }
    const json& entries = document["entries"];
    for (size_t i = 0; i < entries.size(); ++i) {
        try {
            AddEntry(entries[i], file, i);
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
}

void AssetCatalogue::AddEntry(const json& description, const std::string& file, size_t index) {
    const std::string label = "entries[" + std::to_string(index) + "]";
    auto fail = [&](const std::string& field, const std::string& message) {
        throw ContentError(file, "", field.empty() ? label : label + "." + field, message + "; the entry is left out");
    };
    auto text = [&](const char* field, bool required) -> std::string {
        const json* value = Member(description, field);
        if (value == nullptr) {
            if (required) fail(field, "expected a non-empty string");
            return {};
        }
        if (!value->is_string() || (required && value->get_ref<const std::string&>().empty()))
            fail(field, "expected a non-empty string");
        return value->get<std::string>();
    };
    if (!description.is_object()) fail("", "expected an object");

    ResourceLocation location;
    location.PrimaryKey = text("address", true);
    if (_byAddress.count(location.PrimaryKey) != 0)
        fail("address", "the address '" + location.PrimaryKey + "' is already in the catalogue");
    location.Guid = Lower(text("guid", false));
    if (!location.Guid.empty() && _byGuid.count(location.Guid) != 0)
        fail("guid", "the GUID '" + location.Guid + "' is already in the catalogue");

    location.ResourceType = text("type", true);
    std::string_view provider;
    if (location.ResourceType == "Template") {
        location.Kind = AssetKind::Template;
        provider = kTemplateProvider;
    } else if (location.ResourceType == "Text") {
        location.Kind = AssetKind::Text;
        provider = kTextProvider;
    } else if (location.ResourceType == "Scene") {
        location.Kind = AssetKind::Scene;
        provider = kSceneProvider;
    } else {
        const TypeRegistry::TypeInfo* info = _runtime.Types().Find(location.ResourceType);
        if (info == nullptr) fail("type", "unknown type '" + location.ResourceType + "'");
        if (!_runtime.Types().Is(info->type, typeid(ScriptableObject)))
            fail("type", "type '" + location.ResourceType + "' is not a settings asset");
        location.Kind = AssetKind::Settings;
        provider = kSettingsProvider;
    }

    location.InternalId = text("file", location.Kind != AssetKind::Scene);
    if (location.InternalId.empty()) location.InternalId = "scenes/" + location.PrimaryKey + ".json";
    if (!IsContentRelative(location.InternalId))
        fail("file", "'" + location.InternalId + "' is not a path inside the content folder");
    location.ProviderId = text("providerId", false);
    if (location.ProviderId.empty()) location.ProviderId = std::string(provider);

    if (const json* labels = Member(description, "labels")) {
        if (!labels->is_array()) fail("labels", "expected an array of strings");
        for (const auto& value : *labels) {
            if (!value.is_string()) fail("labels", "expected an array of strings");
            const std::string& name = value.get_ref<const std::string&>();
            // A label written twice on one entry still finds it once.
            if (std::find(location.Labels.begin(), location.Labels.end(), name) == location.Labels.end())
                location.Labels.push_back(name);
        }
    }

    const size_t position = _locations.size();
    _byAddress.emplace(location.PrimaryKey, position);
    if (!location.Guid.empty()) _byGuid.emplace(location.Guid, position);
    for (const auto& name : location.Labels) _byLabel[name].push_back(position);
    _locations.push_back(std::move(location));
}

const std::vector<ResourceLocation>& AssetCatalogue::Locations() {
    Initialize();
    return _locations;
}

const ResourceLocation* AssetCatalogue::Find(std::string_view key) const {
    if (auto it = _byAddress.find(std::string(key)); it != _byAddress.end()) return &_locations[it->second];
    if (auto it = _byGuid.find(Lower(std::string(key))); it != _byGuid.end()) return &_locations[it->second];
    return nullptr;
}

const ResourceLocation* AssetCatalogue::FindLocation(std::string_view key) {
    Initialize();
    return Find(key);
}

// ---- location queries ------------------------------------------------------

AssetHandle AssetCatalogue::LoadResourceLocations(std::string_view key) {
    return LoadResourceLocations(std::vector<std::string>{std::string(key)}, MergeMode::Union);
}

AssetHandle AssetCatalogue::LoadResourceLocations(const std::vector<std::string>& keys, MergeMode mode) {
    Initialize();
    // How many of the keys each entry matches, each key counted once.
    std::vector<size_t> matches(_locations.size(), 0);
    std::vector<size_t> lastKey(_locations.size(), static_cast<size_t>(-1));
    auto match = [&](size_t position, size_t key) {
        if (lastKey[position] == key) return;
        lastKey[position] = key;
        ++matches[position];
    };
    for (size_t k = 0; k < keys.size(); ++k) {
        if (auto it = _byLabel.find(keys[k]); it != _byLabel.end())
            for (size_t position : it->second) match(position, k);
        if (const ResourceLocation* location = Find(keys[k]))
            match(static_cast<size_t>(location - _locations.data()), k);
    }
    auto state = std::make_shared<Detail::AssetHandleState>();
    state->store = _store;
    for (size_t position = 0; position < _locations.size(); ++position) {
        const bool keep = mode == MergeMode::Union ? matches[position] > 0
                                                   : !keys.empty() && matches[position] == keys.size();
        if (keep) state->locations.push_back(_locations[position]);
    }
    return AssetHandle(std::move(state));
}

// ---- loads -----------------------------------------------------------------

std::string AssetCatalogue::UnknownKey(std::string_view key) {
    return "No asset with the address or GUID '" + std::string(key) + "' in the catalogue";
}

std::string AssetCatalogue::NotOfType(std::string_view key, const std::type_info& type) const {
    std::string name = _runtime.Types().NameOf(type);
    if (name.empty()) name = type.name();
    return "Asset '" + std::string(key) + "' is not a " + name;
}

AssetHandle AssetCatalogue::LoadKey(std::string_view key) {
    Initialize();
    return Load({&Require(key)}, true);
}

AssetHandle AssetCatalogue::LoadLocations(const std::vector<ResourceLocation>& locations) {
    Initialize();
    std::vector<const ResourceLocation*> entries;
    entries.reserve(locations.size());
    // The catalogue's own entry, not the caller's copy, says how to load.
    for (const auto& location : locations) entries.push_back(&Require(location.PrimaryKey));
    return Load(entries, false);
}

AssetHandle AssetCatalogue::LoadAsset(std::string_view key) {
    try {
        return LoadKey(key);
    } catch (const AssetLoadError& error) {
        Log::Error(error.what());
        return AssetHandle();
    }
}

AssetHandle AssetCatalogue::LoadAssets(const std::vector<ResourceLocation>& locations) {
    try {
        return LoadLocations(locations);
    } catch (const AssetLoadError& error) {
        Log::Error(error.what());
        return AssetHandle();
    }
}

// ---- asynchronous forms ----------------------------------------------------

Task<void> AssetCatalogue::NextPass(std::weak_ptr<Detail::AssetStore> alive, CancellationToken token) {
    co_await NextFrame(token);
    if (alive.expired()) throw AssetLoadError("The asset catalogue was destroyed before the load ran");
}

Task<void> AssetCatalogue::InitializeAsync(CancellationToken token) {
    if (_initialized) co_return;
    co_await NextPass(_store, std::move(token));
    Initialize();
}

Task<AssetHandle> AssetCatalogue::LoadResourceLocationsAsync(std::string key, CancellationToken token) {
    co_await NextPass(_store, std::move(token));
    co_return LoadResourceLocations(key);
}

Task<AssetHandle> AssetCatalogue::LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode,
                                                             CancellationToken token) {
    co_await NextPass(_store, std::move(token));
    co_return LoadResourceLocations(keys, mode);
}

Task<AssetHandle> AssetCatalogue::LoadAssetAsync(std::string key, CancellationToken token) {
    co_await NextPass(_store, std::move(token));
    co_return LoadKey(key);
}

Task<AssetHandle> AssetCatalogue::LoadAssetsAsync(std::vector<ResourceLocation> locations, CancellationToken token) {
    co_await NextPass(_store, std::move(token));
    co_return LoadLocations(locations);
}

const ResourceLocation& AssetCatalogue::Require(std::string_view key) {
    const ResourceLocation* location = Find(key);
    if (location == nullptr) throw AssetLoadError(UnknownKey(key));
    return *location;
}

AssetHandle AssetCatalogue::Load(const std::vector<const ResourceLocation*>& locations, bool single) {
    LoadSession session;
    auto state = std::make_shared<Detail::AssetHandleState>();
    state->store = _store;
    state->single = single;
    const ResourceLocation* current = nullptr;
    auto fail = [&](const char* why) {
        // Nothing of a failed load stays loaded.
        for (auto it = session.created.rbegin(); it != session.created.rend(); ++it) {
            _store->records.erase((*it)->address);
            (*it)->object.reset();
        }
        return AssetLoadError("Failed to load asset '" + current->PrimaryKey + "': " + why);
    };
    try {
        for (const ResourceLocation* location : locations) {
            current = location;
            state->results.push_back(Acquire(session, *location));
        }
    } catch (const ContentError& error) {
        // Content the game cannot run: the caller logs and goes on, and the
        // runtime's listeners (the host) hear it as they hear a broken scene.
        AssetLoadError failure = fail(error.what());
        _runtime.ContentFailed.Raise(error);
        throw failure;
    } catch (const std::exception& error) {
        throw fail(error.what());
    } catch (...) {
        throw fail("unknown error");
    }
    for (const auto& record : session.held) ++record->references;
    state->held = std::move(session.held);
    return AssetHandle(std::move(state));
}

std::shared_ptr<Detail::AssetRecord> AssetCatalogue::Acquire(LoadSession& session, const ResourceLocation& location) {
    if (auto it = _store->records.find(location.PrimaryKey); it != _store->records.end()) {
        session.Hold(it->second);
        return it->second;
    }
    if (location.IsScene()) throw ContentError(location.InternalId, "", "", "a scene is loaded by the scene loader");
    auto record = std::make_shared<Detail::AssetRecord>();
    record->address = location.PrimaryKey;
    record->loading = true;
    _store->records.emplace(record->address, record);
    session.created.push_back(record);
    session.Hold(record);
    Build(session, *record, location);
    record->loading = false;
    return record;
}

void AssetCatalogue::Build(LoadSession& session, Detail::AssetRecord& record, const ResourceLocation& location) {
    const std::filesystem::path path = _runtime.ContentRoot() / location.InternalId;
    const std::string file = path.string();
    const std::string name = path.stem().string();

    if (location.Kind == AssetKind::Text) {
        record.object = std::make_unique<TextAsset>(name, ReadContentText(path));
        return;
    }
    auto document = std::make_unique<json>();
    ReadContentDocument(path, *document);
    if (location.Kind == AssetKind::Template) {
        if (!document->is_object()) throw ContentError(file, "", "", "a template must be an object");
        record.object = std::make_unique<TemplateAsset>(std::make_unique<Template>(name, file, std::move(document)));
        return;
    }

    // A settings asset: its document names its class; the catalogue's type
    // must be that class or a base of it.
    if (!document->is_object()) throw ContentError(file, "", "", "a settings asset must be an object");
    const json* type = Member(*document, "$type");
    if (type == nullptr || !type->is_string()) throw ContentError(file, "", "$type", "expected a type name");
    const std::string typeName = type->get<std::string>();
    TypeRegistry& types = _runtime.Types();
    const TypeRegistry::TypeInfo* info = types.Find(typeName);
    if (info == nullptr) throw ContentError(file, "", "$type", "unknown type '" + typeName + "'");
    const TypeRegistry::TypeInfo* declared = types.Find(location.ResourceType);
    if (declared == nullptr || !types.Is(info->type, declared->type))
        throw ContentError(file, "", "$type",
                           "type '" + typeName + "' is not the catalogue's type '" + location.ResourceType + "'");
    const json* fields = Member(*document, "fields");
    if (fields != nullptr && !fields->is_object()) throw ContentError(file, "", "fields", "expected an object");

    std::unique_ptr<ScriptableObject> asset;
    try {
        asset = types.CreateAs<ScriptableObject>(*info);
    } catch (const TypeError& error) {
        throw ContentError(file, "", "$type", error.what());
    }
    asset->SetName(name);
    ScriptableObject& settings = *asset;
    // Stored before its fields are read, so assets referring back to it find it.
    record.object = std::move(asset);

    BuildContext context(_runtime, file, BuildContext::Mode::Template);
    FieldReader reader(fields, &context, "", "fields");
    Detail::ActiveLoad active{this, &session, &record, g_activeLoad};
    g_activeLoad = &active;
    try {
        settings.ReadFields(reader);
        // Object paths mean nothing outside a scene or template: any asked for fail here.
        context.ResolveReferences({});
    } catch (const ContentError&) {
        g_activeLoad = active.previous;
        throw;
    } catch (const std::exception& error) {
        // Whatever else a class's reading throws still names the file.
        g_activeLoad = active.previous;
        throw ContentError(file, "", "fields", error.what());
    } catch (...) {
        g_activeLoad = active.previous;
        throw;
    }
    g_activeLoad = active.previous;
}

Object* AssetCatalogue::LoadDependency(const FieldReader& fields, std::string_view field, const std::string& key) {
    if (g_activeLoad == nullptr) fields.Fail(field, "asset references are read only by the asset catalogue");
    Detail::ActiveLoad& active = *g_activeLoad;
    const ResourceLocation* location = active.catalogue->Find(key);
    if (location == nullptr) fields.Fail(field, UnknownKey(key));
    auto dependency = active.catalogue->Acquire(*active.session, *location);
    auto& dependencies = active.record->dependencies;
    const bool known = std::any_of(dependencies.begin(), dependencies.end(),
                                   [&](const auto& weak) { return weak.lock() == dependency; });
    if (!known) dependencies.push_back(dependency);
    return dependency->object.get();
}

// ---- diagnostics -----------------------------------------------------------

bool AssetCatalogue::IsLoaded(std::string_view address) const {
    return _store->records.count(std::string(address)) != 0;
}

int AssetCatalogue::ReferenceCount(std::string_view address) const {
    auto it = _store->records.find(std::string(address));
    return it == _store->records.end() ? 0 : it->second->references;
}

size_t AssetCatalogue::LoadedCount() const { return _store->records.size(); }

}  // namespace Engine
