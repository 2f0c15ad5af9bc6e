#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "tasks/kinds/ProgressableId.h"
#include "upgrades/ProgressableComponentType.h"

namespace Engine {
class FieldReader;
class MeshFilter;
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

namespace Tundralis {

class ProgressableComponentSettings;

// One visual slot of a progressable scene object.
class ProgressableComponentSlotBase {
public:
    virtual ~ProgressableComponentSlotBase() = default;
    ProgressableComponentType Type() const { return _type; }
    void SetType(ProgressableComponentType type) { _type = type; }
    // Clears first; a component of the other kind (or none) leaves the slot empty.
    virtual void ApplyComponent(const ProgressableComponentSettings* settings) = 0;
    virtual void Clear() = 0;
    virtual void ReadFields(const Engine::FieldReader& fields);

private:
    ProgressableComponentType _type = ProgressableComponentType::SideCargo;
};

// Swaps the mesh of a static holder or of a skinned renderer (`_isSkinned`).
// Fields: `_type`, `_isSkinned`, `_meshFilter`, `_skinnedMeshRenderer` (paths).
class ProgressableMeshComponentSlot : public ProgressableComponentSlotBase {
public:
    void ApplyComponent(const ProgressableComponentSettings* settings) override;
    void Clear() override;
    void ReadFields(const Engine::FieldReader& fields) override;
    void SetHolders(bool isSkinned, Engine::MeshFilter* meshFilter, Engine::SkinnedMeshRenderer* skinned);

private:
    bool _isSkinned = false;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
};

// Instantiates a template under `_parent`; clearing removes every child there.
class ProgressableComponentSlot : public ProgressableComponentSlotBase {
public:
    void ApplyComponent(const ProgressableComponentSettings* settings) override;
    void Clear() override;
    void ReadFields(const Engine::FieldReader& fields) override;
    void SetParent(Engine::Transform* parent);
    Engine::Transform* Parent() const;
    Engine::GameObject* CurrentComponent() const { return _currentComponent.Get(); }

private:
    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<Engine::GameObject> _currentComponent;
};

// The scene object whose look follows a progressable's level: one slot per
// component type, cleared when it wakes. Fields: `_id`, `_componentSlots`
// (a list of {"$type", "fields"}).
class Progressable : public Engine::Component {
public:
    ENGINE_CLASS(Progressable, Component)

    ProgressableId Id() const { return _id; }
    std::vector<ProgressableComponentType> ComponentsForProgressable() const;
    ProgressableComponentSlotBase* GetComponentSlot(ProgressableComponentType type) const;
    void ApplyComponent(ProgressableComponentType type, const ProgressableComponentSettings* settings);
    void ClearComponent(ProgressableComponentType type);

    // Test seams, before the object first becomes active.
    void SetId(ProgressableId id) { _id = id; }
    void AddSlot(std::unique_ptr<ProgressableComponentSlotBase> slot) { _componentSlots.push_back(std::move(slot)); }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ProgressableId _id{};
    std::vector<std::unique_ptr<ProgressableComponentSlotBase>> _componentSlots;
    std::map<ProgressableComponentType, ProgressableComponentSlotBase*> _componentSlotsDict;
    bool _registered = false;
};

}  // namespace Tundralis
