/*
 * Holds the behaviours of one interaction point and reports when they are all completed.
 * ReadFields or Setup supplies the id and the behaviour class names, Awake registers the point
 * under its id, and Init builds the behaviours for an NPC. Start and end calls then go to each
 * behaviour in list order.
 */
#include "scavenges/npc/NpcInteraction.h"

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "player/world/ITaskObjectLocker.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/NpcBehaviourTypes.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"

namespace Tundralis::Gameplay {

void NpcInteraction::ReadFields(Engine::FieldReader& fields) {
    SetId(fields.String("_id"));
    fields.Reference("_interactionMarker", _interactionMarker);
    fields.Reference("_lockedMarker", _lockedMarker);
    _endInteractionOnChangingInteractability = fields.Bool("_endInteractionOnChangingInteractability");
    fields.Reference("_locker", _locker);
    _behaviourTypes = {};
    if (fields.Has("_behaviourTypes"))
        _behaviourTypes.assemblyQualifiedNames = fields.Child("_behaviourTypes").Strings("assemblyQualifiedNames");
    _behaviourTypes.OnAfterDeserialize();
}

// Sets from code what ReadFields takes from data, except the markers and the locker.
void NpcInteraction::Setup(std::string id, std::vector<std::string> behaviourTypes, bool endOnChangingInteractability) {
    SetId(std::move(id));
    _behaviourTypes = {};
    _behaviourTypes.assemblyQualifiedNames = std::move(behaviourTypes);
    _behaviourTypes.OnAfterDeserialize();
    _endInteractionOnChangingInteractability = endOnChangingInteractability;
}

void NpcInteraction::SetMarkers(Engine::GameObject* interactionMarker, Engine::GameObject* lockedMarker) {
    _interactionMarker = interactionMarker;
    _lockedMarker = lockedMarker;
}

void NpcInteraction::SetId(std::string id) {
    _id = SerializableGuid(std::move(id));
    // The text is the registry key, while the parsed GUID is what Completed carries.
    _idText = _id.Value.value_or("");
    // A malformed id still registers under its text; its completion carries the empty GUID.
    if (!Brask::Guid::TryParse(_idText, _guid)) _guid = Brask::Guid();
}

// Null when no locker is set or when the component does not implement ITaskObjectLocker.
ITaskObjectLocker* NpcInteraction::Locker() const { return dynamic_cast<ITaskObjectLocker*>(_locker.Get()); }

void NpcInteraction::Awake() {
    SceneObjectsRegistry::IncludeGuidOwner<NpcInteraction>(_idText, this);
    _registered = true;
}

void NpcInteraction::OnDestroy() {
    // Only a point whose Awake ran has an entry to remove.
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<NpcInteraction>(_idText);
    _registered = false;
    DropBehaviours();
}

void NpcInteraction::DropBehaviours() {
    for (size_t i = 0; i < _behaviours.size(); ++i) {
        // Unsubscribing comes before Dispose, so a completion raised during disposal cannot reach
        // OnBehaviourCompleted while the list is being taken down.
        if (i < _completionSubscriptions.size()) _behaviours[i]->CompletedEvent().Unsubscribe(_completionSubscriptions[i]);
        _behaviours[i]->Dispose();
    }
    _behaviours.clear();
    _completionSubscriptions.clear();
}

void NpcInteraction::Init(BaseNPC& npc, IModelsHolder& modelsHolder) {
    _npc = &npc;
    Engine::Component* vehicle = nullptr;
    if (auto* scenes = modelsHolder.Get<ScenesModel>(true))
        if (auto* context = scenes->TryGetActiveSceneContext<GameplaySceneContext>(true)) vehicle = context->Vehicle();
    // Set before the behaviours are created, so their constructors can already rely on it; null
    // when there is no gameplay scene.
    npc.SetVehicleReference(vehicle);
    // Earlier behaviours are disposed, so none keeps acting on model events.
    DropBehaviours();
    for (const std::type_index& type : _behaviourTypes.Types()) {
        std::unique_ptr<INpcBehaviour> behaviour = NpcBehaviourTypes::Create(type, npc, *this, modelsHolder);
        // Subscription and behaviour are added in step, and DropBehaviours pairs them by index. If
        // creating the third one throws, the first two stay in both lists.
        _completionSubscriptions.push_back(behaviour->CompletedEvent().Subscribe([this] { OnBehaviourCompleted(); }));
        _behaviours.push_back(std::move(behaviour));
    }
}

void NpcInteraction::StartInteracting() {
    for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->TryStart();
}

void NpcInteraction::EndInteracting() {
    for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->End();
}

void NpcInteraction::OnBehaviourCompleted() {
    // Each completion checks the whole list: with two of three behaviours completed nothing is
    // raised, and the third one's completion raises the event.
    for (const auto& behaviour : _behaviours)
        if (!behaviour->IsCompleted()) return;
    Completed.Raise(_guid);
}

void NpcInteraction::SetInteractability(bool isInteractable) {
    _isInteractable = isInteractable;
    if (Engine::GameObject* marker = _interactionMarker.Get()) marker->SetActive(isInteractable);
    if (Engine::GameObject* marker = _lockedMarker.Get()) marker->SetActive(!isInteractable);
    // With the flag set, behaviours are ended here, because NpcBehaviorModel no longer passes on
    // the end of a point that is not interactable.
    if (!isInteractable && _endInteractionOnChangingInteractability) EndInteracting();
}

}  // namespace Tundralis::Gameplay
