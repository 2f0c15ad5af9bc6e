#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "player/world/SceneStateChangableObjectsDataWrapper.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

// The saved states of the story scenes' state-changeable objects (group 40):
// one JSON text under "SceneStateChangableObjects" holding the records of
// every story scene, so a save in one scene keeps the others'.
class SceneStateChangableObjectsModelData final : public ModelDataBase {
public:
    using Records = SceneStateChangableObjectsDataWrapper::Records;
    static inline const char* const UnreadableMessage =
        "[SceneStateChangableObjectsModelData] The saved states do not parse and are kept as they are: ";

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::SceneStateChangableObjectsModel; }

    // Raised at the start of every ProvideUpdates.
    Engine::Event<> OnBeforeProvideUpdates;

    const Records& SceneObjectsData() const { return _sceneObjectsData; }
    bool TryGetObjectData(const std::string& id, ChangeableObjectSaveData& savedData) const;
    // Stores the record under its id, replacing an earlier one.
    void SaveOrUpdateObjectData(const ChangeableObjectSaveData& dataToSave);
    // True when the saved text did not parse: it is written back unchanged.
    bool KeepsUnreadableText() const { return _unreadableText.has_value(); }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    Records _sceneObjectsData;
    std::optional<std::string> _unreadableText;
    // The text a save writes, kept so an unchanged one costs no allocation.
    std::string _savedText;
};

}  // namespace Tundralis::Gameplay
