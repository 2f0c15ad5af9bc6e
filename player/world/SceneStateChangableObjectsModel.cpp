/*
 * Connects the live objects of a scene with the saved records in `_data`. Loading collects the
 * objects, initialises them, subscribes to their finish events, restores them and last of all
 * hooks the save event; from then on each save asks the live objects for their current state.
 * Loops and lookups go through SceneObjects, which leaves out objects that are gone.
 */
#include "player/world/SceneStateChangableObjectsModel.h"

#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IScavengeActivity.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

SceneStateChangableObjectsModel::SceneStateChangableObjectsModel(Collaborators collaborators)
    : _collaborators(collaborators) {}

SceneStateChangableObjectsModel::~SceneStateChangableObjectsModel() = default;

// Ends saving and announcing. The collected list stays, so the lookups still answer for living
// objects.
void SceneStateChangableObjectsModel::Dispose() {
    _beforeProvide.Reset();
    _finished.clear();
}

void SceneStateChangableObjectsModel::OnDataLoaded() {
    if (_collaborators.expeditions != nullptr && _collaborators.expeditions->IsExpeditionActive()) return;
    // The interface pointer alone cannot tell whether its object still exists, so a Ref to the
    // same object is kept beside it. An owner that is no Engine::Object gets an empty Ref and is
    // skipped by SceneObjects.
    for (ISceneStateChangableObject* object : SceneObjectsRegistry::GetAllGuidOwners<ISceneStateChangableObject>())
        _sceneUpgradables.push_back(Entry{object, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(object))});
    for (ISceneStateChangableObject* object : SceneObjects()) {
        const StateChangeableObjectSettings* settings =
            _collaborators.settings != nullptr ? _collaborators.settings->TryGetSettingsForObject(object->UpgradableId())
                                               : nullptr;
        // Objects without settings stay in the list: they are restored and saved, never announced.
        if (settings == nullptr || _collaborators.models == nullptr) continue;
        object->OnInit(*settings, *_collaborators.models);
        // Subscribed before the restore below, so an object that raises its finish event while
        // being set up with saved data is announced too.
        _finished.emplace_back(object->AllStatesFinished(),
                               [this](ISceneStateChangableObject& done) { SceneStateChangeableObjectChanged.Raise(done); });
    }
    if (_collaborators.scavenges != nullptr && _collaborators.scavenges->IsScavengeActive()) return;
    for (ISceneStateChangableObject* object : SceneObjects()) {
        ChangeableObjectSaveData record;
        if (_data.TryGetObjectData(object->ObjectId(), record)) object->SetupWithData(record);
    }
    // Hooked after the restore, so a save cannot replace the loaded records with states not yet
    // restored. The early returns above skip it, and this model then leaves the records untouched.
    _beforeProvide = Engine::Subscription(_data.OnBeforeProvideUpdates, [this] { SaveObjects(); });
}

// Builds a new list on each call. The pointers are not owned and hold only as long as their
// objects live, so they should not be kept across a scene change.
std::vector<ISceneStateChangableObject*> SceneStateChangableObjectsModel::SceneObjects() const {
    std::vector<ISceneStateChangableObject*> live;
    live.reserve(_sceneUpgradables.size());
    for (const Entry& entry : _sceneUpgradables)
        if (entry.life) live.push_back(entry.object);
    return live;
}

// Only adds or replaces records, so those of objects not in this scene stay in the data.
void SceneStateChangableObjectsModel::SaveObjects() {
    for (ISceneStateChangableObject* object : SceneObjects()) _data.SaveOrUpdateObjectData(object->GetSavableData());
}

// Searches in list order: the first match wins, and null means no living object has the id.
ISceneStateChangableObject* SceneStateChangableObjectsModel::GetStateChangeableObject(UpgradableObjectId id) const {
    for (ISceneStateChangableObject* object : SceneObjects())
        if (object->UpgradableId() == id) return object;
    return nullptr;
}

ISceneStateChangableObject* SceneStateChangableObjectsModel::GetStateChangeableObject(const std::string& guid) const {
    for (ISceneStateChangableObject* object : SceneObjects())
        if (object->ObjectId() == guid) return object;
    return nullptr;
}

}  // namespace Tundralis::Gameplay
