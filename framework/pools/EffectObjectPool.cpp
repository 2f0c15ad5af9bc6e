/*
 * Keeps hidden copies of effect objects in one free list per item type and lends them out.
 * Instance finds the pool in the running scene and has Init fill the lists from the settings; Get
 * takes a copy out of its list or makes a new one, and Release hides it and puts it back. Objects
 * on loan are not tracked, so a copy returns to the pool only if its user calls Release with the
 * right type.
 */
#include "framework/pools/EffectObjectPool.h"

#include <algorithm>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace Brask {

EffectObjectPool::EffectObjectPool() : _settings(std::make_unique<EffectObjectPoolSettings>()) {}
EffectObjectPool::~EffectObjectPool() = default;

void EffectObjectPool::ReadFields(Engine::FieldReader& fields) {
    Engine::FieldReader settings = fields.Child("_settings");
    _settings->ReadFields(settings);
    _worldSpaceCanvasBottomAnchor = fields.TemplateRef("_worldSpaceCanvasBottomAnchor");
}

EffectObjectPool* EffectObjectPool::Instance() {
    // Runs again once the held pool is gone, so a later scene's pool is found and filled in turn.
    // A failed search is not remembered and is repeated on the next call.
    if (!_instance) {
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (runtime == nullptr) return nullptr;
        const auto found = runtime->FindObjectsOfType<EffectObjectPool>();
        if (found.empty()) return nullptr;
        // Set before Init, so a nested call to Instance while copies are being created returns
        // this pool and does not start Init again.
        _instance = found.front();
        found.front()->Init();
    }
    return _instance.Get();
}

void EffectObjectPool::LogPoolNotDefined(ItemType) { BraskLogger::LogError("Pool item of type type not defined."); }

void EffectObjectPool::Init() {
    // If two settings items share a type, the later one's list replaces the earlier one's.
    _poolDict.clear();
    for (const PoolItem& item : _settings->PoolItems())
        _poolDict[static_cast<int>(item.Type())] = CreatePool(item.VariantTemplates(), item.PrewarmCount());
}

std::vector<Engine::Ref<Engine::GameObject>> EffectObjectPool::CreatePool(
    const std::vector<const Engine::Template*>& templates, int count) {
    std::vector<Engine::Ref<Engine::GameObject>> pool;
    // Also keeps the modulo below from dividing by zero. The type still gets an empty list, so Get
    // treats it as defined.
    if (templates.empty()) return pool;
    for (int i = 0; i < count; ++i) {
        // Variants take turns: 5 copies of 3 templates use 0, 1, 2, 0, 1.
        const Engine::Template& original = *templates[static_cast<size_t>(i) % templates.size()];
        Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(original, GetTransform());
        copy->SetActive(false);
        pool.emplace_back(copy);
    }
    return pool;
}

Engine::GameObject* EffectObjectPool::Get(ItemType type, bool random) {
    const auto list = _poolDict.find(static_cast<int>(type));
    if (list == _poolDict.end()) {
        LogPoolNotDefined(type);
        return nullptr;
    }
    auto& free = list->second;
    // Copies freed with their scene drop out here.
    free.erase(std::remove_if(free.begin(), free.end(), [](const auto& object) { return !object; }), free.end());
    if (!free.empty()) {
        // Any free object may be picked at random, the last one included.
        const size_t index =
            random ? static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size()))) : free.size() - 1;
        Engine::GameObject* object = free[index].Get();
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
        object->SetActive(true);
        return object;
    }
    // With nothing free, a new copy is made from one of the type's templates. It joins the free
    // list when released, so the pool grows to meet demand.
    const Engine::Template* original = _settings->GetRandom(type);
    if (original == nullptr) return nullptr;
    return Engine::Runtime::Current().Instantiate(*original, GetTransform());
}

void EffectObjectPool::Release(ItemType type, Engine::GameObject* object) {
    if (object == nullptr) return;
    const auto list = _poolDict.find(static_cast<int>(type));
    if (list == _poolDict.end()) LogPoolNotDefined(type);
    // An undefined type is logged, but its object is still hidden and moved under the pool; it
    // just isn't kept for reuse.
    object->SetActive(false);
    object->GetTransform().SetParent(GetTransform(), true);
    if (list == _poolDict.end()) return;
    auto& free = list->second;
    // Releasing an object twice must not list it twice, or Get would hand the same object to two
    // users.
    if (std::find_if(free.begin(), free.end(), [object](const auto& held) { return held.Get() == object; }) ==
        free.end())
        free.emplace_back(object);
}

// May include copies already freed with their scene, since only Get removes those entries.
size_t EffectObjectPool::FreeCount(ItemType type) const {
    const auto list = _poolDict.find(static_cast<int>(type));
    return list == _poolDict.end() ? 0 : list->second.size();
}

}  // namespace Brask
