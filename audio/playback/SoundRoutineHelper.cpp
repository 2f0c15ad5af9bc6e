/*
 * Keeps one shared component reachable through _instance, reusing a live one from the scenes
 * before making its own. GetOrCreateInstance and Awake both set the pointer, while OnDestroy and
 * the destructor clear it only when it still names the object going away, so a duplicate's end
 * leaves the real instance in place.
 */
#include "audio/playback/SoundRoutineHelper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace KorvaneAudio {

SoundRoutineHelper::~SoundRoutineHelper() {
    if (_instance == this) _instance = nullptr;
}

SoundRoutineHelper* SoundRoutineHelper::GetOrCreateInstance() {
    if (_instance != nullptr && !_instance->IsMarkedForDestroy()) return _instance;
    // Without a current runtime there is nowhere to search or create, so callers must expect null.
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) return nullptr;
    for (SoundRoutineHelper* found : runtime->FindObjectsOfType<SoundRoutineHelper>(true)) {
        if (found->IsMarkedForDestroy()) continue;
        _instance = found;
        return found;
    }
    Engine::GameObject* object = Engine::GameObject::Create("SoundRoutineHelper");
    runtime->DontDestroyOnLoad(object);
    SoundRoutineHelper* helper = object->AddComponent<SoundRoutineHelper>();
    _instance = helper;
    return helper;
}

void SoundRoutineHelper::Awake() {
    if (_instance != nullptr && _instance != this && !_instance->IsMarkedForDestroy()) {
        // A second live helper takes its whole game object with it, not just this component.
        Engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Engine::GameObject* object = GetGameObject();
    // Only a root object is marked persistent here; a helper placed under a parent shares that
    // parent's lifetime.
    if (object != nullptr && object->GetParent() == nullptr)
        if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->DontDestroyOnLoad(object);
}

void SoundRoutineHelper::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace KorvaneAudio
