/*
 * Follows the state and progress events of a crafter's workshops and turns them into workbench
 * animation and a layer change on the workbench meshes. ReadFields or Setup has to supply the id
 * and the workshop list before Awake, which registers the crafter under that id. OnEnable then
 * subscribes to the workshops and OnDisable drops those subscriptions. Trading takes a separate
 * path: for a one-time crafter, marking workshops as traded eventually switches interaction off.
 */
#include "crafting/MultiCrafter.h"

#include <algorithm>

#include "crafting/CraftFields.h"
#include "crafting/Workshop.h"
#include "crafting/WorkshopAnimation.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

MultiCrafter::WorkshopInfo::WorkshopInfo(Workshop* workshop) : _workshop(workshop) {}

Tundralis::WorkshopId MultiCrafter::WorkshopInfo::WorkshopId() const {
    const Workshop* workshop = _workshop.Get();
    return workshop != nullptr ? workshop->WorkshopId() : Tundralis::WorkshopId::None;
}

ProcessingState MultiCrafter::WorkshopInfo::CurrentState() const {
    const Workshop* workshop = _workshop.Get();
    return workshop != nullptr ? workshop->CurrentState() : ProcessingState::Idle;
}

void MultiCrafter::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_uiOwner", _uiOwner);
    _crafterId = CraftFields::Read(fields, "_crafterId", Tundralis::CrafterId::Unassigned);
    _crafterType = CraftFields::Read(fields, "_crafterType", Tundralis::CrafterType::Converter);
    _npcSettingsReference = Engine::AssetReference::Read(fields, "_npcSettings");
    fields.Reference("_lockableObject", _lockableObject);
    const size_t count = fields.ArraySize("_workshops");
    // The list gets its full size before the loop, so filling the references never reallocates it.
    _workshops.assign(count, WorkshopInfo{});
    for (size_t i = 0; i < count; ++i) fields.Element("_workshops", i).Reference("_workshop", _workshops[i]._workshop);
    RebuildInfoList();
    _oneTimeCraft = fields.Bool("_oneTimeCraft");
    fields.Reference("_workshopAnimation", _workshopAnimation);
    fields.References("_workshopAdditionalAnimations", _workshopAdditionalAnimations);
    fields.Reference("_workbench", _workbench);
    fields.Reference("_interactionState", _interactionState);
}

void MultiCrafter::Setup(Tundralis::CrafterId id, Tundralis::CrafterType type, const std::vector<Workshop*>& workshops,
                         bool oneTimeCraft) {
    _crafterId = id;
    _crafterType = type;
    _workshops.clear();
    for (Workshop* workshop : workshops) _workshops.emplace_back(workshop);
    RebuildInfoList();
    _oneTimeCraft = oneTimeCraft;
}

void MultiCrafter::SetAnimations(WorkshopAnimation* main, std::vector<WorkshopAnimation*> additional) {
    _workshopAnimation = main;
    _workshopAdditionalAnimations.clear();
    for (WorkshopAnimation* animation : additional) _workshopAdditionalAnimations.emplace_back(animation);
}

// The info list holds addresses of elements inside _workshops, so it must be rebuilt after
// anything that adds, removes or reallocates entries. ReadFields and Setup both call this once
// their list is complete.
void MultiCrafter::RebuildInfoList() {
    _workshopsInfo.clear();
    for (const WorkshopInfo& info : _workshops) _workshopsInfo.push_back(&info);
}

void MultiCrafter::Awake() {
    if (_npcSettingsReference.RuntimeKeyIsValid())
        if (auto* catalogue = Engine::AssetCatalogue::TryCurrent()) {
            _npcSettingsHandle = catalogue->LoadAsset(_npcSettingsReference.RuntimeKey());
            // A loaded asset replaces a pointer given earlier through SetNpcSettings; without a
            // valid key, catalogue or handle, that pointer stays.
            if (_npcSettingsHandle.IsValid()) _npcSettings = _npcSettingsHandle.ResultAs<Engine::ScriptableObject>();
        }
    // A missing default layer is clamped from a negative result to layer 0, while the see-through
    // layer keeps its negative value because SetHighlight tests it to do nothing.
    _defaultLayer = std::max(0, Engine::LayerMask::NameToLayer(DefaultLayerName));
    _seeThroughWallsLayer = Engine::LayerMask::NameToLayer(SeeThroughWallsLayerName);
    if (Engine::Transform* workbench = _workbench.Get()) {
        std::vector<Engine::MeshRenderer*> renderers;
        workbench->GetGameObject()->GetComponentsInChildren(renderers, true);
        for (Engine::MeshRenderer* renderer : renderers) _meshRenderers.emplace_back(renderer);
        if (_seeThroughWallsLayer < 0)
            Brask::BraskLogger::LogError(Brask::TextFormat::Format(
                "No layer named {0}: the workbench of crafter {1} is not highlighted", SeeThroughWallsLayerName,
                std::string(Brask::EnumName(_crafterId))));
    }
    // The registry entry is keyed by _crafterId, and OnDestroy excludes by the same field, so the
    // id must not change in between.
    SceneObjectsRegistry::Include<IMultiCrafter>(static_cast<int>(_crafterId), static_cast<IMultiCrafter*>(this));
    _registered = true;
    SetInteractionState(true);
}

void MultiCrafter::OnEnable() {
    // Clearing first keeps a repeated enable from handling each workshop event twice.
    _workshopSubscriptions.clear();
    for (const WorkshopInfo& info : _workshops) {
        Workshop* workshop = info.GetWorkshop();
        if (workshop == nullptr) continue;
        _workshopSubscriptions.emplace_back(workshop->StateChanged,
                                            [this](ProcessingState state) { OnWorkshopStateChanged(state); });
        _workshopSubscriptions.emplace_back(
            workshop->PercentChanged, [this](Tundralis::WorkshopId id, int percent) { UpdateProgress(id, percent); });
    }
}

void MultiCrafter::OnDisable() { _workshopSubscriptions.clear(); }

void MultiCrafter::OnDestroy() {
    _workshopSubscriptions.clear();
    // The flag limits the exclusion to a crafter whose Awake really registered it.
    if (_registered) SceneObjectsRegistry::Exclude<IMultiCrafter>(static_cast<int>(_crafterId));
    _registered = false;
}

void MultiCrafter::SetInteractionState(bool isInteractable) {
    _isInteractable = isInteractable;
    if (Engine::GameObject* shown = _interactionState.Get()) shown->SetActive(isInteractable);
}

bool MultiCrafter::CheckAnyWorkshopState(ProcessingState state) const {
    // The null check matters for Idle: an entry without a workshop reports Idle and would
    // otherwise count as a match.
    for (const WorkshopInfo& info : _workshops)
        if (info.GetWorkshop() != nullptr && info.CurrentState() == state) return true;
    return false;
}

// Workshop::SetState stores its new state before raising the event, so the checks here already see
// the sender's new state as well as those of the others.
void MultiCrafter::OnWorkshopStateChanged(ProcessingState state) {
    // Another workshop still running keeps the crafter producing.
    const bool othersRunning = state != ProcessingState::InProgress && CheckAnyWorkshopState(ProcessingState::InProgress);
    // If A completes while B is InProgress, the animations are left alone and keep showing B's
    // work; the highlight below is still updated.
    if (!othersRunning) {
        const bool producing = state == ProcessingState::InProgress;
        // InProgress gives producing and stages both true, Complete gives false and true, and Idle
        // gives false for both, so a finished craft keeps its stage display at 100.
        const bool stages = producing || state == ProcessingState::Complete;
        auto apply = [&](WorkshopAnimation& animation) {
            animation.SetState(producing);
            animation.SetStageState(stages);
            if (state == ProcessingState::Complete) animation.SetStage(100);
        };
        if (WorkshopAnimation* main = _workshopAnimation.Get()) apply(*main);
        for (const auto& additional : _workshopAdditionalAnimations)
            if (WorkshopAnimation* animation = additional.Get()) apply(*animation);
    }
    const bool visible = state != ProcessingState::Idle;
    // One workshop going idle must not remove the highlight that another still needs: if A turns
    // Idle while B is Complete, the layer stays as it is.
    if (!visible && (CheckAnyWorkshopState(ProcessingState::InProgress) || CheckAnyWorkshopState(ProcessingState::Complete)))
        return;
    SetHighlight(visible);
}

void MultiCrafter::SetHighlight(bool visible) {
    if (_seeThroughWallsLayer < 0) return;
    const int layer = visible ? _seeThroughWallsLayer : _defaultLayer;
    for (const auto& renderer : _meshRenderers)
        if (Engine::MeshRenderer* shown = renderer.Get()) shown->GetGameObject()->SetLayer(layer);
}

// Only the first entry with this id that is InProgress counts, and only the main animation is
// moved. A percent arriving before the workshop starts or after it completes is dropped, so it
// cannot overwrite the final stage of 100.
void MultiCrafter::UpdateProgress(Tundralis::WorkshopId workshop, int percent) {
    for (const WorkshopInfo& info : _workshops) {
        if (info.WorkshopId() != workshop || info.CurrentState() != ProcessingState::InProgress) continue;
        if (WorkshopAnimation* main = _workshopAnimation.Get()) main->SetStage(percent);
        return;
    }
}

void MultiCrafter::SetWorkshopTraded(Tundralis::WorkshopId workshop) {
    // The lookup comes before the one-time check, so an unknown id is logged for repeatable
    // crafters too.
    auto found = std::find_if(_workshops.begin(), _workshops.end(),
                              [workshop](const WorkshopInfo& info) { return info.WorkshopId() == workshop; });
    if (found == _workshops.end()) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(
            "Trying to set workshop traded {0} for workshop that doesn't exist", WorkshopIdText(workshop)));
        return;
    }
    if (!_oneTimeCraft) return;
    found->AlreadyCrafted = true;
    RefreshMultiCrafterState();
}

// Recomputes interaction from the traded marks. With two workshops, one mark leaves the crafter
// interactable and the second switches it off; an empty list has nothing left and also switches it
// off.
void MultiCrafter::RefreshMultiCrafterState() {
    if (!_oneTimeCraft) return;
    const bool anyLeft = std::any_of(_workshops.begin(), _workshops.end(),
                                     [](const WorkshopInfo& info) { return !info.AlreadyCrafted; });
    SetInteractionState(anyLeft);
}

}  // namespace Tundralis
