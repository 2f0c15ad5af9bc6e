/*
 * Keeps inactive scene objects in one list per sub-type, hands them out and takes them back. The
 * lists are filled from the settings either at once by Init, which Get calls on first use, or over
 * frames by PrewarmAsync; the two flags keep these from filling at the same time. Get removes an
 * object from its list and Release puts it back, so an object in use is in no list.
 */
#include "combat/spawn/SimpleMultipleTypePool.h"

#include <algorithm>
#include <stdexcept>

#include "combat/spawn/SimpleMultipleTypePoolSettings.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/BraskLogger.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"

namespace Tundralis::EntitiesSpawnSystem {

namespace {

void LogUndefined(std::type_index subType) {
    Brask::BraskLogger::LogError("Pool item of type " + SpawnTypeName(subType) + " not defined.");
}

}  // namespace

void SimpleMultipleTypePool::ReadFields(Engine::FieldReader& fields) {
    const std::string address = fields.String("_settings");
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (address.empty() || catalogue == nullptr) return;
    // The handle is kept as a member beside the raw settings pointer taken from it.
    _settingsHandle = catalogue->LoadAsset<SimpleMultipleTypePoolSettings>(address);
    if (_settingsHandle.IsValid()) _settings = _settingsHandle.ResultAs<SimpleMultipleTypePoolSettings>();
    else Engine::Log::Error("The simple pool's settings '" + address + "' are not found.", this);
}

void SimpleMultipleTypePool::Awake() { SetCurrent(this); }

void SimpleMultipleTypePool::OnDestroy() {
    // A pool that is destroyed after another took the slot must leave that one in place.
    if (Current() == this) SetCurrent(nullptr);
}

SimpleMultipleTypePool* SimpleMultipleTypePool::Instance() {
    if (SimpleMultipleTypePool* stored = _instance.Get()) return stored;
    for (SimpleMultipleTypePool* pool : Engine::Runtime::Current().FindObjectsOfType<SimpleMultipleTypePool>()) {
        _instance = pool;
        return pool;
    }
    return nullptr;
}

Engine::GameObject* SimpleMultipleTypePool::CreateCopy(const Engine::Template& original) {
    Engine::GameObject* copy = Engine::Instantiate(original, GetTransform());
    copy->SetActive(false);
    return copy;
}

std::vector<Engine::GameObject*> SimpleMultipleTypePool::CreatePool(const Engine::Template& original, int count) {
    std::vector<Engine::GameObject*> made;
    for (int i = 0; i < count; ++i) made.push_back(CreateCopy(original));
    return made;
}

void SimpleMultipleTypePool::Init() {
    if (_initialized) return;
    // Filling now would clear the lists that the suspended prewarm is still adding to. Get comes
    // through here as well, so it throws too while a prewarm runs.
    if (_initializing) throw std::logic_error("Pool initialization is already in progress.");
    _poolDict.clear();
    if (_settings != nullptr)
        for (const auto& item : _settings->PoolItems()) {
            // A repeated sub-type is skipped, so the first item wins, as it does in the settings'
            // own lookup.
            if (!item.SubType || item.Template == nullptr || _poolDict.contains(*item.SubType)) continue;
            List& list = _poolDict[*item.SubType];
            for (Engine::GameObject* copy : CreatePool(*item.Template, item.PrewarmCount)) list.emplace_back(copy);
        }
    // Set even when there are no settings: the pool then counts as filled with no sub-types, and
    // settings given later are not read into the lists.
    _initialized = true;
}

Engine::Task<void> SimpleMultipleTypePool::PrewarmAsync(int instancesPerFrame) {
    if (_initialized) co_return;
    if (_initializing) {
        co_await Engine::WaitWhile([this] { return _initializing; });
        // The first call failed while this one waited. Both flags are then false, so a new call
        // may try again.
        if (!_initialized) throw std::logic_error("Pool initialization failed.");
        co_return;
    }
    _initializing = true;
    try {
        _poolDict.clear();
        int counter = 0;
        if (_settings != nullptr)
            for (const auto& item : _settings->PoolItems()) {
                if (!item.SubType || item.Template == nullptr || _poolDict.contains(*item.SubType)) continue;
                const std::type_index subType = *item.SubType;
                // Makes the list even when the prewarm count is zero, because Get and Release
                // treat a sub-type without a list as unknown.
                _poolDict[subType];
                for (int i = 0; i < item.PrewarmCount; ++i) {
                    // Looked up again after each wait: nothing else may hold the list across frames.
                    _poolDict[subType].emplace_back(CreateCopy(*item.Template));
                    // The counter runs on across items: with two per frame and items of three and
                    // two copies, the waits come after the second and fourth copy. A limit of zero
                    // or less waits after each copy.
                    if (++counter >= instancesPerFrame) {
                        counter = 0;
                        co_await Engine::NextFrame();
                    }
                }
            }
        _initialized = true;
    } catch (...) {
        _poolDict.clear();
        _initializing = false;
        throw;
    }
    _initializing = false;
}

Engine::GameObject* SimpleMultipleTypePool::Get(std::type_index subType) {
    if (!_initialized) Init();
    auto found = _poolDict.find(subType);
    if (found == _poolDict.end()) {
        LogUndefined(subType);
        return nullptr;
    }
    List& list = found->second;
    // Pooled objects can be destroyed from outside; dropping their empty references first means
    // the back of the list is a live object.
    std::erase_if(list, [](const Engine::Ref<Engine::GameObject>& o) { return !o; });
    if (list.empty()) {
        const auto* item = _settings != nullptr ? _settings->TryGetPoolItem(subType) : nullptr;
        if (item == nullptr || item->Template == nullptr) return nullptr;
        // As it comes from the template.
        return Engine::Instantiate(*item->Template, GetTransform());
    }
    Engine::GameObject* object = list.back().Get();
    list.pop_back();
    object->SetActive(true);
    return object;
}

void SimpleMultipleTypePool::Release(std::type_index subType, Engine::GameObject* object) {
    if (object == nullptr) return;
    auto found = _poolDict.find(subType);
    // The object is hidden and moved under the pool before the lookup result is tested, so one of
    // an unknown sub-type is put away as well, though not listed.
    object->SetActive(false);
    object->GetTransform().SetParent(GetTransform(), true);
    if (found == _poolDict.end()) {
        LogUndefined(subType);
        return;
    }
    List& list = found->second;
    // An object listed twice would be handed out to two users at once.
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [object](const Engine::Ref<Engine::GameObject>& o) { return o.Get() == object; });
    if (!listed) list.emplace_back(object);
}

// Destroyed objects still count until the next Get of that sub-type drops them.
int SimpleMultipleTypePool::FreeCount(std::type_index subType) const {
    auto found = _poolDict.find(subType);
    return found == _poolDict.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace Tundralis::EntitiesSpawnSystem
