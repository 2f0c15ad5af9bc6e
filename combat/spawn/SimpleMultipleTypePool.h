#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "combat/ISimpleMultipleTypePool.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"

namespace Engine {
class GameObject;
class Template;
}  // namespace Engine

namespace Tundralis::EntitiesSpawnSystem {

class SimpleMultipleTypePoolSettings;

// The scene's pooled simple objects (loot caches, crates, collectables) per
// SimpleObjectType class; a scene singleton found on demand. Field
// `_settings`: the address of a SimpleMultipleTypePoolSettings asset.
class SimpleMultipleTypePool : public Engine::Component, public Gameplay::ISimpleMultipleTypePool {
public:
    ENGINE_CLASS(SimpleMultipleTypePool, Component)

    void ReadFields(Engine::FieldReader& fields) override;
    // Takes the scene's Current slot while it lives.
    void Awake() override;
    void OnDestroy() override;
    // For pools made by code; before the first use.
    void SetSettings(const SimpleMultipleTypePoolSettings* settings) { _settings = settings; }

    // The stored pool, else the first active one of the loaded scenes; null when none.
    // (The stored one reads empty once its object is destroyed, so a reload finds the new scene's.)
    static SimpleMultipleTypePool* Instance();

    // Fills the lists at once; nothing when filled. std::logic_error "Pool
    // initialization is already in progress." during a prewarm.
    void Init();
    // Fills the lists over frames, waiting one frame after every
    // `instancesPerFrame` copies. A second call waits for the first.
    Engine::Task<void> PrewarmAsync(int instancesPerFrame) override;
    bool IsInitialized() const { return _initialized; }

    // The most recently returned free instance, activated; a fresh copy (in no
    // list) when the list is empty; null (logged) for an unknown sub-type.
    Engine::GameObject* Get(std::type_index subType);
    // Deactivated and kept under the pool (world placement kept), listed once.
    void Release(std::type_index subType, Engine::GameObject* object);
    std::vector<Engine::GameObject*> CreatePool(const Engine::Template& original, int count);

    int FreeCount(std::type_index subType) const;

private:
    using List = std::vector<Engine::Ref<Engine::GameObject>>;

    Engine::GameObject* CreateCopy(const Engine::Template& original);

    static inline Engine::Ref<SimpleMultipleTypePool> _instance;
    const SimpleMultipleTypePoolSettings* _settings = nullptr;
    Engine::AssetHandle _settingsHandle;
    Engine::OrderedMap<std::type_index, List> _poolDict;
    bool _initialized = false;
    bool _initializing = false;
};

}  // namespace Tundralis::EntitiesSpawnSystem
