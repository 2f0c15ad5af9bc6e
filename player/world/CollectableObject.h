#pragma once

#include <string>

#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "crafting/IObjectLockableByTask.h"
#include "framework/scene/GuidOwner.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/destructibles/ItemsDropConfig.h"
#include "player/gathering/ITouchCollectable.h"
#include "spine/registry/TaskObjectId.h"

namespace Tundralis::Gameplay {

// An item placed in a story scene, taken once for good by walking into it:
// the gathering model collects it on touch; its collected flag is saved per
// scene by CollectableObjectsModel. Fields: `_guid`, `_taskObjectId`, `_drop`
// (`_items` of `_itemId`, `_amount`), `_isInteractable` (true), `_locker` (path).
class CollectableObject : public Brask::GuidOwner,
                          public IInteractable,
                          public ITouchCollectable,
                          public IObjectLockableByTask,
                          public ICameraFocusable {
public:
    ENGINE_CLASS(CollectableObject, GuidOwner)
    Engine::Event<CollectableObject*> Collected;

    bool IsInteractable() const override { return _isInteractable; }
    bool IsCollected() const { return _isCollected; }
    TaskObjectId GetTaskObjectId() const { return _taskObjectId; }
    const ItemsDropConfig& Drop() const { return _drop; }

    // Shown when not collected, hidden when collected.
    void Init(bool isCollected);
    // Hides it, marks it collected, raises Collected and answers its drop.
    ItemsDropConfig Collect();

    // ITouchCollectable
    ItemsDropConfig CollectOnTouch() override { return Collect(); }
    glm::vec3 CollectPosition() const override;

    // IObjectLockableByTask
    ITaskObjectLocker* Locker() const override;
    bool CanBeActivated() const override { return !_isCollected; }
    void SetInteractability(bool isInteractable) override { _isInteractable = isInteractable; }

    // Test and content seams, before the object first becomes active.
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    void SetDrop(ItemsDropConfig drop) { _drop = std::move(drop); }
    void SetTaskObjectId(TaskObjectId id) { _taskObjectId = id; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ItemsDropConfig _drop;
    Engine::Ref<Engine::GameObject> _locker;
    TaskObjectId _taskObjectId{};
    bool _isCollected = false;
    bool _isInteractable = true;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
