/*
 * Moves objects in front of the main camera one at a time so that they are drawn during loading.
 * The constructor records the pose and active state of the listed scene objects, and
 * PrepareModelAsync shows each and restores it through ResetObject. After them come one object
 * from the droppable pool and one temporary instance per effect template, which are released or
 * destroyed instead of restored. The routines spread this over frames, so references are checked
 * again after each wait.
 */
#include "world/effects/ShadersPrewarmModel.h"

#include "framework/BraskLogger.h"
#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

ShadersPrewarmModel::ShadersPrewarmModel(Sources sources) : _sources(std::move(sources)), _mainCamera(_sources.mainCamera) {
    for (Engine::GameObject* object : _sources.objectsToPrewarm) {
        if (object == nullptr) {
            Brask::BraskLogger::LogError(_sources.sceneName + ": Object to prewarm shader is null. Check scene context.");
            continue;
        }
        // An object listed twice is recorded and shown once.
        if (_sceneObjectsToPrewarm.count(object->GetInstanceId()) != 0) continue;
        Engine::Transform& transform = object->GetTransform();
        _sceneObjectsToPrewarm[object->GetInstanceId()] =
            PrewarmingObjectInfo{transform.GetPosition(), transform.GetRotation(), object->IsActiveSelf()};
        _order.emplace_back(object);
    }
    // The raw pointers are not needed any more; from here on the objects are reached through the
    // Refs in _order, which can tell when one is gone.
    _sources.objectsToPrewarm.clear();
}

Engine::Routine ShadersPrewarmModel::PrepareModelAsync() {
    for (const auto& entry : _order) {
        Engine::GameObject* object = entry.Get();
        if (object == nullptr) continue;
        co_yield PrewarmObject(object, true);
        ResetObject(entry.Get());
    }
    // The scene objects above are shown on each call, the pooled and template objects below only
    // until one pass has completed.
    if (_wasCommonShadersPrewarmed) co_return;
    if (Brask::SimplePool* pool = _sources.droppableMaterialsPool; pool != nullptr && pool->IsInitialized()) {
        if (Engine::GameObject* droppable = pool->TryGet<Engine::GameObject>()) {
            Engine::Ref<Engine::GameObject> held(droppable);
            co_yield PrewarmObject(droppable, true);
            if (held) pool->Release(held.Get());
        }
    }
    if (Brask::NamedObjectsPool* effects = _sources.visualEffectsPool) {
        const std::vector<const Engine::Template*> templates = effects->Prototypes();
        for (const Engine::Template* original : templates) {
            if (original == nullptr) continue;
            // Made straight from the template, so it is destroyed afterwards and not released to
            // the pool.
            Engine::Ref<Engine::GameObject> instance(Engine::Instantiate(*original));
            co_yield PrewarmObject(instance.Get(), true);
            if (instance) Engine::Destroy(instance.Get());
        }
    }
    _wasCommonShadersPrewarmed = true;
}

Engine::Routine ShadersPrewarmModel::PrewarmObject(Engine::GameObject* object, bool rotate) {
    Engine::Ref<Engine::GameObject> held(object);
    Engine::Camera* camera = _mainCamera.Get();
    // Without an object or a camera the routine ends before it moves or activates anything.
    if (!held || camera == nullptr) co_return;
    Engine::Transform* view = camera->GetTransform();
    Engine::Transform& transform = held->GetTransform();
    // Two units ahead of the camera: with the camera at the origin looking along (0, 0, 1), the
    // object goes to (0, 0, 2) and first faces back towards (0, 0, 1). The position is set once;
    // the later steps only turn the object.
    transform.SetPosition(view->GetPosition() + 2.0f * view->Forward());
    held->SetActive(true);
    transform.LookAt(transform.GetPosition() - view->Forward(), view->Up());
    co_yield nullptr;
    if (!rotate || !held || !_mainCamera) co_return;
    view = _mainCamera->GetTransform();
    // The object now points along the camera's up axis, so up cannot serve as the up hint as well;
    // the forward axis takes that role.
    held->GetTransform().LookAt(held->GetTransform().GetPosition() + view->Up(), view->Forward());
    co_yield nullptr;
    if (!held || !_mainCamera) co_return;
    view = _mainCamera->GetTransform();
    held->GetTransform().LookAt(held->GetTransform().GetPosition() + view->Right(), view->Up());
    co_yield nullptr;
}

// Works only for objects the constructor recorded; null or an unknown id is logged and nothing
// changes. The entry stays in the map, so the same object can be reset again.
void ShadersPrewarmModel::ResetObject(Engine::GameObject* object) {
    auto found = object != nullptr ? _sceneObjectsToPrewarm.find(object->GetInstanceId()) : _sceneObjectsToPrewarm.end();
    if (found == _sceneObjectsToPrewarm.end()) {
        Brask::BraskLogger::LogError(
            "ShadersPrewarmModel.ResetObject(): an attempt to prewarm object for which there is no initial state found.");
        return;
    }
    object->GetTransform().SetPositionAndRotation(found->second.InitialPosition, found->second.InitialRotation);
    object->SetActive(found->second.InitialActivityState);
}

}  // namespace Tundralis::Gameplay
