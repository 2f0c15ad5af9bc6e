#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/pools/EffectObjectPoolSettings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Template;
}

namespace Brask {

// The scene's pool of small world objects by kind (arrows, footprints,
// sniper decals, shooting-range dummies). Free objects are inactive children
// of the pool; Get hands out the one released last. Fields: "_settings" (the
// settings' fields inline), "_worldSpaceCanvasBottomAnchor" (path of the
// speech bubbles' world canvas template).
class EffectObjectPool : public Engine::Component {
public:
    ENGINE_CLASS(EffectObjectPool, Component)
    using ItemType = EffectObjectPoolItemType;

    EffectObjectPool();
    ~EffectObjectPool() override;

    // The pool of the loaded scenes (found and initialised on first use after
    // the previous one went), or null when there is none.
    static EffectObjectPool* Instance();
    static void LogPoolNotDefined(ItemType type);

    void Init();
    std::vector<Engine::Ref<Engine::GameObject>> CreatePool(const std::vector<const Engine::Template*>& templates,
                                                            int count);
    // An active object of the kind (a random free one when `random`), or null.
    Engine::GameObject* Get(ItemType type, bool random = false);
    void Release(ItemType type, Engine::GameObject* object);

    // The world-space canvas template speech bubbles copy under their objects; null when unset.
    const Engine::Template* WorldSpaceCanvasBottomAnchor() const { return _worldSpaceCanvasBottomAnchor; }
    void SetWorldSpaceCanvasBottomAnchor(const Engine::Template* canvas) { _worldSpaceCanvasBottomAnchor = canvas; }
    EffectObjectPoolSettings* Settings() const { return _settings.get(); }
    // Free objects of the kind (0 when the kind has no list).
    size_t FreeCount(ItemType type) const;

    void ReadFields(Engine::FieldReader& fields) override;

private:
    static inline Engine::Ref<EffectObjectPool> _instance;  // the current scene's; replaced after it goes

    std::unique_ptr<EffectObjectPoolSettings> _settings;
    const Engine::Template* _worldSpaceCanvasBottomAnchor = nullptr;
    std::unordered_map<int, std::vector<Engine::Ref<Engine::GameObject>>> _poolDict;
};

}  // namespace Brask
