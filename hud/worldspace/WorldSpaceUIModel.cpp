#include "hud/worldspace/WorldSpaceUIModel.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "hud/worldspace/GunRequiredView.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

WorldSpaceUIModel::WorldSpaceUIModel(Brask::TypesPool* pool, Engine::Camera* camera, ICombatHitViews* hitViews)
    : _worldSpaceUIPool(pool), _mainCamera(camera), _hitViews(hitViews) {
    _entitiesToRemove.reserve(64);
    _releaseHandlers.reserve(64);
}

WorldSpaceUIModel::~WorldSpaceUIModel() { Dispose(); }

void WorldSpaceUIModel::LoadAssets() {
    // The pool is shared with whoever else shows elements in this scene; it is
    // stocked once.
    Brask::TypesPool* pool = _worldSpaceUIPool.Get();
    if (pool == nullptr) return;
    if (!pool->IsInitialized()) pool->Init(PrewarmCount);
    // Lists and handlers made now, so that the first element shown or hidden
    // in play allocates nothing.
    _elementTypes = pool->KeyTypes();
    _shownEntities.reserve(_elementTypes.size());
    for (const std::type_index& type : _elementTypes) _shownEntities[type].reserve(PrewarmCount);
    for (Engine::Component* component : pool->Entities())
        if (auto* entity = dynamic_cast<WorldSpaceUIEntity*>(component)) HandlerOf(*entity);
}

WorldSpaceUIModel::ShownList* WorldSpaceUIModel::ListOf(std::type_index type) {
    auto found = _shownEntities.find(type);
    return found == _shownEntities.end() ? nullptr : &found->second;
}

size_t WorldSpaceUIModel::ShownCount(std::type_index type) const {
    auto found = _shownEntities.find(type);
    if (found == _shownEntities.end()) return 0;
    return static_cast<size_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const Shown& shown) { return bool(shown.ref); }));
}

void WorldSpaceUIModel::KeepShown(WorldSpaceUIEntity& entity) {
    CancelRelease(&entity);
    StopHidingByTime(&entity);
}

WorldSpaceUIModel::ReleaseHandler& WorldSpaceUIModel::HandlerOf(WorldSpaceUIEntity& entity) {
    ReleaseHandler& handler = _releaseHandlers[&entity];
    // A new element may sit where a destroyed one was.
    if (handler.entity.Get() != &entity || !handler.completed.IsActive()) {
        handler.entity = Engine::Ref<WorldSpaceUIEntity>(&entity);
        handler.completed = Engine::Subscription(entity.HideAnimationCompleted,
                                                 [this](WorldSpaceUIEntity& done) { OnHideCompleted(done); });
        handler.pending = false;
        StopHidingByTime(handler);
    }
    return handler;
}

bool WorldSpaceUIModel::IsHidingByTime(const WorldSpaceUIEntity* entity) const {
    auto found = _releaseHandlers.find(entity);
    return found != _releaseHandlers.end() && found->second.hidingByTime;
}

void WorldSpaceUIModel::StopHidingByTime(ReleaseHandler& handler) {
    if (!handler.hidingByTime) return;
    handler.hidingByTime = false;
    --_hidingByTimeCount;
}

void WorldSpaceUIModel::StopHidingByTime(const WorldSpaceUIEntity* entity) {
    auto found = _releaseHandlers.find(entity);
    if (found != _releaseHandlers.end()) StopHidingByTime(found->second);
}

void WorldSpaceUIModel::CancelRelease(const WorldSpaceUIEntity* entity) {
    auto found = _releaseHandlers.find(entity);
    if (found != _releaseHandlers.end()) found->second.pending = false;
}

void WorldSpaceUIModel::OnHideCompleted(WorldSpaceUIEntity& entity) {
    auto found = _releaseHandlers.find(&entity);
    if (found == _releaseHandlers.end() || !found->second.pending) return;
    Release(entity);
}

bool WorldSpaceUIModel::Place(WorldSpaceUIOwner& owner, WorldSpaceUIEntity& entity) {
    Engine::GameObject* canvas = owner.Canvas();
    if (canvas == nullptr) {
        ReturnToPool(entity);
        return false;
    }
    Engine::Transform* transform = entity.GetTransform();
    transform->SetParent(&canvas->GetTransform(), true);
    transform->SetPosition(glm::vec3(0.0f));
    transform->SetLocalScale(glm::vec3(1.0f));
    const std::type_index type(typeid(entity));
    ShownList* list = ListOf(type);
    if (list == nullptr) list = &_shownEntities.emplace(type, ShownList()).first->second;
    list->push_back(Shown{Engine::Ref<WorldSpaceUIEntity>(&entity), &entity});
    owner.Register(entity);
    return true;
}

void WorldSpaceUIModel::Present(WorldSpaceUIOwner& owner, WorldSpaceUIEntity& entity, float lifetimeEnd) {
    entity.SetOwner(&owner);
    if (Engine::RectTransform* rect = entity.RectTransform()) {
        rect->SetAnchorMin(glm::vec2(0.5f, 0.0f));
        rect->SetAnchorMax(glm::vec2(0.5f, 0.0f));
        rect->SetPivot(glm::vec2(0.5f, 0.0f));
        entity.GetTransform()->SetLocalPosition(glm::vec3(0.0f));
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    } else {
        entity.GetTransform()->SetLocalPosition(glm::vec3(0.0f));
    }
    entity.GetGameObject()->SetActive(true);
    entity.Show(lifetimeEnd);
}

void WorldSpaceUIModel::SubscribeRelease(WorldSpaceUIEntity& entity) {
    // Exactly once per element: the handler runs the release only while pending.
    HandlerOf(entity).pending = true;
}

void WorldSpaceUIModel::HideEntity(IWorldSpaceUIEntity& element, bool instantly) {
    auto* entity = dynamic_cast<WorldSpaceUIEntity*>(&element.Component());
    if (entity == nullptr) return;
    SubscribeRelease(*entity);
    entity->Hide(instantly);
}

void WorldSpaceUIModel::Release(WorldSpaceUIEntity& entity) {
    CancelRelease(&entity);
    if (WorldSpaceUIOwner* owner = entity.Owner()) owner->UnRegister(entity);
    else Engine::Log::Error(OwnerNullOnReleaseMessage);
    entity.SetOwner(nullptr);
    if (ShownList* list = ListOf(std::type_index(typeid(entity))))
        std::erase_if(*list, [&entity](const Shown& shown) { return shown.raw == &entity; });
    StopHidingByTime(&entity);
    ReturnToPool(entity);
}

void WorldSpaceUIModel::ReturnToPool(WorldSpaceUIEntity& entity) {
    if (Brask::TypesPool* pool = _worldSpaceUIPool.Get()) pool->Release<WorldSpaceUIEntity>(&entity);
    else Engine::Destroy(entity.GetGameObject());  // the pool went with its scene
}

void WorldSpaceUIModel::DropDestroyed(ShownList& list) {
    bool gone = false;
    for (const Shown& shown : list) {
        if (shown.ref) continue;
        gone = true;
        StopHidingByTime(shown.raw);
        _releaseHandlers.erase(shown.raw);
    }
    // Run every frame, and most frames nothing went: no second walk then.
    if (gone) std::erase_if(list, [](const Shown& shown) { return !shown.ref; });
}

void WorldSpaceUIModel::Update() {
    if (_disposed) return;
    try {
        RunExpiryPass();
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string(UpdateCrashedMessage) + failure.what());
    }
}

void WorldSpaceUIModel::RunExpiryPass() {
    const float now = Engine::Time::ScaledTime();
    for (auto& entry : _shownEntities) {
        ShownList& list = entry.second;
        _entitiesToRemove.clear();
        DropDestroyed(list);
        for (const Shown& shown : list)
            if (shown.raw->LifetimeEnd() <= now && !IsHidingByTime(shown.raw))
                _entitiesToRemove.push_back(shown);
        // A hide may release at once and so change the list: work on the copy.
        for (const Shown& expired : _entitiesToRemove) {
            WorldSpaceUIEntity* entity = expired.ref.Get();
            if (entity == nullptr) continue;
            entity->GetGameObject()->SetActive(true);
            ReleaseHandler& handler = HandlerOf(*entity);
            handler.pending = true;  // as SubscribeRelease does
            if (!handler.hidingByTime) {
                handler.hidingByTime = true;
                ++_hidingByTimeCount;
            }
            entity->Hide(false);
        }
    }
    _entitiesToRemove.clear();
}

void WorldSpaceUIModel::LateUpdate() {
    if (_disposed) return;
    Engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) return;
    // Parallel to the view plane, not turned towards the camera's position.
    // Reading the camera's forward arms its change count, so the facing is
    // kept until the camera next moves or turns.
    const Engine::Transform* cameraTransform = camera->GetTransform();
    if (_facingNumber == 0 || cameraTransform != _facingCamera ||
        cameraTransform->ChangeCount() != _facingCameraCount) {
        _facing = Engine::Math::LookRotation(cameraTransform->Forward(), glm::vec3(0.0f, 1.0f, 0.0f));
        _facingCamera = cameraTransform;
        _facingCameraCount = cameraTransform->ChangeCount();
        if (++_facingNumber == 0) _facingNumber = 1;
    }
    // An element whose parent's pose and own local rotation are as its last
    // turn left them already faces this way: the turn would set the same
    // local rotation. Its parent was read by that turn, so the parent's count
    // moves with the parent's next change.
    for (auto& entry : _shownEntities)
        for (Shown& shown : entry.second) {
            WorldSpaceUIEntity* entity = shown.ref.Get();
            if (entity == nullptr) continue;
            Engine::Transform* transform = entity->GetTransform();
            const Engine::Transform* parent = transform->GetParent();
            if (shown.facedFacing == _facingNumber && shown.facedParent == parent &&
                (parent == nullptr || parent->ChangeCount() == shown.facedParentCount) &&
                std::memcmp(&transform->GetLocalRotation(), &shown.facedLocal, sizeof shown.facedLocal) == 0)
                continue;
            transform->SetRotation(_facing);
            shown.facedFacing = _facingNumber;
            shown.facedParent = parent;
            shown.facedParentCount = parent != nullptr ? parent->ChangeCount() : 0;
            shown.facedLocal = transform->GetLocalRotation();
        }
}

void WorldSpaceUIModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Every handler goes, not only those of timed hides: a hide asked for by a
    // caller may end after this model.
    _releaseHandlers.clear();
    _hidingByTimeCount = 0;
}

std::unique_ptr<IWorldSpaceUIOwner> WorldSpaceUIModel::CreateOwner(Engine::GameObject& canvas) {
    return std::make_unique<WorldSpaceUIOwner>(canvas, _elementTypes);
}

void WorldSpaceUIModel::HideCharacterHealthBar(IWorldSpaceUIOwner& anyOwner) {
    auto* owner = dynamic_cast<WorldSpaceUIOwner*>(&anyOwner);
    if (owner == nullptr) return;
    // The bar's class belongs to combat, above this model: it is known here by
    // the name it is registered under (none registered, none shown).
    const Engine::TypeRegistry::TypeInfo* bar = Engine::TypeRegistry::Global().Find(CharacterHealthBarTypeName);
    if (bar == nullptr) return;
    if (WorldSpaceUIEntity* shown = owner->GetView(bar->type)) HideEntity(*shown, true);
}

void WorldSpaceUIModel::ShowGunRequired(IWorldSpaceUIOwner& owner) {
    GunRequiredView* badge = nullptr;
    Show<GunRequiredView>(owner, true, badge);
}

bool WorldSpaceUIModel::HasGunRequired(IWorldSpaceUIOwner& owner) const {
    const auto* typed = dynamic_cast<const WorldSpaceUIOwner*>(&owner);
    return typed != nullptr && typed->HasView<GunRequiredView>();
}

void WorldSpaceUIModel::HideGunRequired(IWorldSpaceUIOwner& owner) {
    auto* typed = dynamic_cast<WorldSpaceUIOwner*>(&owner);
    if (typed == nullptr) return;
    if (GunRequiredView* badge = typed->GetView<GunRequiredView>()) HideEntity(*badge, false);
}

}  // namespace Tundralis::UI
