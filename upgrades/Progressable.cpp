/*
 * Shows a progressable's parts by filling typed slots, either with a mesh or with an instantiated
 * template. ReadFields creates the slots from their authored type names, Awake then empties them,
 * registers the object under its id and builds the lookup from type to slot. ApplyComponent and
 * ClearComponent go through that lookup, so before Awake they find no slot and do nothing. The
 * slots are owned by _componentSlots; the lookup only points at them.
 */
#include "upgrades/Progressable.h"

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/EnumFields.h"
#include "upgrades/ProgressableComponentSettings.h"

namespace Tundralis {

void ProgressableComponentSlotBase::ReadFields(const Engine::FieldReader& fields) {
    _type = Gameplay::Tasks::EnumFields::Read(fields, "_type", ProgressableComponentType::SideCargo);
}

// Both holder references are read whatever _isSkinned says, but only the one it selects is ever
// used.
void ProgressableMeshComponentSlot::ReadFields(const Engine::FieldReader& fields) {
    ProgressableComponentSlotBase::ReadFields(fields);
    _isSkinned = fields.Bool("_isSkinned");
    fields.Reference("_meshFilter", _meshFilter);
    fields.Reference("_skinnedMeshRenderer", _skinnedMeshRenderer);
}

void ProgressableMeshComponentSlot::SetHolders(bool isSkinned, Engine::MeshFilter* meshFilter,
                                               Engine::SkinnedMeshRenderer* skinned) {
    _isSkinned = isSkinned;
    _meshFilter = Engine::Ref<Engine::MeshFilter>(meshFilter);
    _skinnedMeshRenderer = Engine::Ref<Engine::SkinnedMeshRenderer>(skinned);
}

void ProgressableMeshComponentSlot::ApplyComponent(const ProgressableComponentSettings* settings) {
    Clear();
    // The cast gives null for null settings as well as for settings of another kind, so one test
    // covers both after the slot has been cleared.
    const auto* meshBased = dynamic_cast<const ProgressableComponentMeshBasedSettings*>(settings);
    if (meshBased == nullptr) return;
    // The flag alone picks the holder: a skinned slot whose renderer is missing does nothing and
    // does not fall back to the mesh filter.
    if (_isSkinned) {
        if (Engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get()) renderer->SetSharedMesh(meshBased->GetMesh());
    } else if (Engine::MeshFilter* filter = _meshFilter.Get()) {
        filter->SetSharedMesh(meshBased->GetMesh());
    }
}

// Only the shared mesh is removed; the holder object and its component stay for the next
// ApplyComponent.
void ProgressableMeshComponentSlot::Clear() {
    if (_isSkinned) {
        if (Engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get()) renderer->SetSharedMesh(nullptr);
    } else if (Engine::MeshFilter* filter = _meshFilter.Get()) {
        filter->SetSharedMesh(nullptr);
    }
}

void ProgressableComponentSlot::ReadFields(const Engine::FieldReader& fields) {
    ProgressableComponentSlotBase::ReadFields(fields);
    fields.Reference("_parent", _parent);
}

void ProgressableComponentSlot::SetParent(Engine::Transform* parent) { _parent = Engine::Ref<Engine::Transform>(parent); }
Engine::Transform* ProgressableComponentSlot::Parent() const { return _parent.Get(); }

// Clearing comes before the checks, so a missing template also removes the old look. A slot
// without a parent has nowhere to place an instance and stays empty.
void ProgressableComponentSlot::ApplyComponent(const ProgressableComponentSettings* settings) {
    Clear();
    const auto* templated = dynamic_cast<const ProgressableComponentTemplateBasedSettings*>(settings);
    Engine::Transform* parent = _parent.Get();
    if (templated == nullptr || templated->GetTemplate() == nullptr || parent == nullptr) return;
    Engine::GameObject* instance = Engine::Instantiate(*templated->GetTemplate(), parent);
    if (instance == nullptr) return;
    // The offsets are local, so they are relative to the slot's parent under which the instance
    // was just created.
    instance->GetTransform().SetLocalPosition(templated->LocalPositionOffset());
    instance->GetTransform().SetLocalRotation(templated->LocalRotationOffset());
    _currentComponent = Engine::Ref<Engine::GameObject>(instance);
}

// Children are visited from last to first, for example 2, 1, 0 for three, so removing one cannot
// shift the indices still to be visited.
void ProgressableComponentSlot::Clear() {
    // Everything under the parent goes, also what was placed there by hand.
    if (Engine::Transform* parent = _parent.Get())
        for (int i = parent->GetChildCount() - 1; i >= 0; --i)
            if (Engine::Transform* child = parent->GetChild(i)) Engine::Destroy(child->GetGameObject());
    // Drops the reference too, so CurrentComponent no longer refers to the instance being
    // destroyed.
    _currentComponent = Engine::Ref<Engine::GameObject>();
}

void Progressable::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _id = Gameplay::Tasks::EnumFields::Read(fields, "_id", ProgressableId::SnowmobilePlow);
    // Makes a new read replace the slots instead of adding to them. The lookup holds raw pointers
    // to these objects, so the fields must be read before Awake fills it.
    _componentSlots.clear();
    for (size_t i = 0, n = fields.ArraySize("_componentSlots"); i < n; ++i) {
        const Engine::FieldReader element = fields.Element("_componentSlots", i);
        std::unique_ptr<ProgressableComponentSlotBase> slot;
        try {
            // The authored $type picks the concrete slot class. A type error is reported with its
            // position, such as _componentSlots[2], and the code below relies on Fail not
            // returning, since slot would be null.
            slot = Engine::TypeRegistry::Global().Create<ProgressableComponentSlotBase>(element.String("$type"));
        } catch (const Engine::TypeError& error) {
            fields.Fail("_componentSlots[" + std::to_string(i) + "]", error.what());
        }
        slot->ReadFields(element.Child("fields"));
        _componentSlots.push_back(std::move(slot));
    }
}

// Types come out once each in ascending enum order, because they are the keys of a std::map, not
// in the authored slot order.
std::vector<ProgressableComponentType> Progressable::ComponentsForProgressable() const {
    std::vector<ProgressableComponentType> types;
    for (const auto& entry : _componentSlotsDict) types.push_back(entry.first);
    return types;
}

ProgressableComponentSlotBase* Progressable::GetComponentSlot(ProgressableComponentType type) const {
    auto found = _componentSlotsDict.find(type);
    return found == _componentSlotsDict.end() ? nullptr : found->second;
}

void Progressable::ApplyComponent(ProgressableComponentType type, const ProgressableComponentSettings* settings) {
    if (ProgressableComponentSlotBase* slot = GetComponentSlot(type)) slot->ApplyComponent(settings);
}

void Progressable::ClearComponent(ProgressableComponentType type) {
    if (ProgressableComponentSlotBase* slot = GetComponentSlot(type)) slot->Clear();
}

void Progressable::Awake() {
    // Walks the owning list and not the lookup, so a slot whose type is repeated is emptied as
    // well, even though it can't be reached by type later.
    for (const auto& slot : _componentSlots) slot->Clear();
    SceneObjectsRegistry::Include<Progressable>(static_cast<int>(_id), this);
    // Reads the registry back to learn whether this object is the one held under the id, which may
    // not be so when two objects share it.
    _registered = SceneObjectsRegistry::Get<Progressable>(static_cast<int>(_id), true) == this;
    _componentSlotsDict.clear();
    // One slot per type: the first of a repeated type is kept.
    for (const auto& slot : _componentSlots) _componentSlotsDict.insert({slot->Type(), slot.get()});
}

void Progressable::OnDestroy() {
    // Only the object that holds the entry removes it; otherwise destroying a second object with
    // the same id would unregister the first.
    if (_registered) SceneObjectsRegistry::Exclude<Progressable>(static_cast<int>(_id));
    _registered = false;
}

}  // namespace Tundralis
