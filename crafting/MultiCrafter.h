#pragma once

#include <string>
#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/CrafterType.h"
#include "crafting/ICameraFocusable.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IInteractable.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/IObjectLockableByTask.h"
#include "crafting/IWorkshopInfo.h"
#include "crafting/ProcessingState.h"
#include "crafting/WorkshopId.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetReference.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIOwner;
}
namespace Engine {
class GameObject;
class MeshRenderer;
class ScriptableObject;
class Transform;
}  // namespace Engine

namespace Tundralis {

class Workshop;
class WorkshopAnimation;

// A crafter NPC: offers several scene workshops, animates and highlights its
// workbench while any of them works, and as a one-time trader stops being
// interactable once everything was traded. Registered in the scene registry
// under its crafter id (as IMultiCrafter) while it lives.
class MultiCrafter : public Engine::Component,
                     public ICrafterNPC,
                     public IMultiCrafter,
                     public Gameplay::IInteractable,
                     public Gameplay::ICameraFocusable {
public:
    ENGINE_CLASS(MultiCrafter, Component)

    // One workshop of the list; the traded mark is rebuilt after every load.
    class WorkshopInfo : public IWorkshopInfo {
    public:
        WorkshopInfo() = default;
        explicit WorkshopInfo(Workshop* workshop);

        Tundralis::WorkshopId WorkshopId() const override;
        ProcessingState CurrentState() const;
        Workshop* GetWorkshop() const { return _workshop.Get(); }

        bool AlreadyCrafted = false;

    private:
        friend class MultiCrafter;
        Engine::Ref<Workshop> _workshop;
    };

    static constexpr const char* DefaultLayerName = "Default";
    static constexpr const char* SeeThroughWallsLayerName = "SeeThroughOccludee";

    Engine::Event<Tundralis::CrafterId> InteractionStarted;

    // `_uiOwner`, `_crafterId`, `_crafterType`, `_npcSettings` (asset), `_lockableObject`,
    // `_workshops` ([{"_workshop": path}]), `_oneTimeCraft`, `_workshopAnimation`,
    // `_workshopAdditionalAnimations`, `_workbench`, `_interactionState`.
    void ReadFields(Engine::FieldReader& fields) override;
    // For code-built crafters: identity and list before the object wakes.
    void Setup(Tundralis::CrafterId id, Tundralis::CrafterType type, const std::vector<Workshop*>& workshops,
               bool oneTimeCraft);
    void SetAnimations(WorkshopAnimation* main, std::vector<WorkshopAnimation*> additional);
    void SetWorkbench(Engine::Transform* workbench) { _workbench = workbench; }
    void SetNpcSettings(const Engine::ScriptableObject* settings) { _npcSettings = settings; }

    // ICrafterNPC
    Tundralis::CrafterId CrafterId() const override { return _crafterId; }
    Tundralis::CrafterType CrafterType() const override { return _crafterType; }
    const Engine::ScriptableObject* NpcSettings() const override { return _npcSettings; }
    const std::vector<const IWorkshopInfo*>& WorkshopsInfo() const override { return _workshopsInfo; }

    // IMultiCrafter
    const IObjectLockableByTask* LockableObject() const override { return _lockableObject.Get(); }

    // IInteractable
    bool IsInteractable() const override { return _isInteractable; }

    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    const std::vector<WorkshopInfo>& Workshops() const { return _workshops; }
    bool IsOneTimeCraft() const { return _oneTimeCraft; }

    void SetInteractionState(bool isInteractable);
    // Logged when the workshop is not in the list; a one-time trader stays interactable while anything is left.
    void SetWorkshopTraded(Tundralis::WorkshopId workshop);
    bool CheckAnyWorkshopState(ProcessingState state) const;
    void UpdateProgress(Tundralis::WorkshopId workshop, int percent);
    void RefreshMultiCrafterState();
    // What the craft model calls when the player walks into the crafter.
    void RaiseInteractionStarted() { InteractionStarted.Raise(_crafterId); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RebuildInfoList();
    void OnWorkshopStateChanged(ProcessingState state);
    void SetHighlight(bool visible);

    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Tundralis::CrafterId _crafterId = Tundralis::CrafterId::Unassigned;
    Tundralis::CrafterType _crafterType = Tundralis::CrafterType::Converter;
    Engine::AssetReference _npcSettingsReference;
    Engine::AssetHandle _npcSettingsHandle;
    const Engine::ScriptableObject* _npcSettings = nullptr;
    Engine::Ref<IObjectLockableByTask> _lockableObject;
    std::vector<WorkshopInfo> _workshops;
    std::vector<const IWorkshopInfo*> _workshopsInfo;
    bool _oneTimeCraft = false;
    Engine::Ref<WorkshopAnimation> _workshopAnimation;
    std::vector<Engine::Ref<WorkshopAnimation>> _workshopAdditionalAnimations;
    Engine::Ref<Engine::Transform> _workbench;
    Engine::Ref<Engine::GameObject> _interactionState;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;
    int _defaultLayer = 0;
    int _seeThroughWallsLayer = -1;
    bool _isInteractable = true;
    bool _registered = false;
    std::vector<Engine::Subscription> _workshopSubscriptions;
};

}  // namespace Tundralis
