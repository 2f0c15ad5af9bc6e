/*
 * Keeps the records in a map between a load, which parses them from one text, and a save, which
 * writes them out as one text again. A text that fails to parse is held aside and takes the map's
 * place in each save until the next load.
 */
#include "player/world/SceneStateChangableObjectsModelData.h"

#include "framework/BraskLogger.h"
#include "framework/save/DataKeysHelper.h"

namespace Tundralis::Gameplay {

bool SceneStateChangableObjectsModelData::TryGetObjectData(const std::string& id,
                                                           ChangeableObjectSaveData& savedData) const {
    auto found = _sceneObjectsData.find(id);
    if (found == _sceneObjectsData.end()) return false;
    savedData = found->second;
    return true;
}

void SceneStateChangableObjectsModelData::SaveOrUpdateObjectData(const ChangeableObjectSaveData& dataToSave) {
    _sceneObjectsData.insert_or_assign(dataToSave.Id, dataToSave);
}

void SceneStateChangableObjectsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _unreadableText.reset();
    const std::string text = data.GetString(Brask::SimpleDataKey::SceneStateChangableObjects, "", false);
    // An empty text means nothing was saved: the map stays as it is and no error is logged.
    if (text.empty()) return;
    std::string why;
    if (auto records = SceneStateChangableObjectsDataWrapper::Read(text, why)) {
        _sceneObjectsData = std::move(*records);
        return;
    }
    // Writing this scene's records alone over it would wipe the other scenes'.
    Brask::BraskLogger::LogError(std::string(UnreadableMessage) + why);
    _unreadableText = text;
}

void SceneStateChangableObjectsModelData::ProvideUpdates() {
    // Comes before the map is written out, so listeners can still store their latest records in
    // it.
    OnBeforeProvideUpdates.Raise();
    const std::string& key = Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::SceneStateChangableObjects);
    // While the unreadable text is held, records stored in the map are not written.
    if (_unreadableText) {
        AddTextUpdate(key, *_unreadableText, false);
        return;
    }
    // AppendJson adds to the end, so without this the previous save's text would stay in front of
    // the new one.
    _savedText.clear();
    SceneStateChangableObjectsDataWrapper::AppendJson(_savedText, _sceneObjectsData);
    AddTextUpdate(key, _savedText, false);
}

}  // namespace Tundralis::Gameplay
