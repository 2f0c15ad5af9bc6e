#pragma once

#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/world/SceneStateChangableObjectsModelData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay::Expeditions {
class IExpeditionActivity;
}

namespace Tundralis {
class IModelsHolder;
class IScavengeActivity;
class IStatefullObjectsSettings;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// Finds the story scene's state-changeable objects when the models load,
// initialises each with its settings, restores its saved state and saves
// every object's state before each save. Nothing in an expedition; in a
// scavenge the objects are initialised but neither restored nor saved.
class SceneStateChangableObjectsModel : public ModelBase, public Brask::IDisposable {
public:
    struct Collaborators {
        IModelsHolder* models = nullptr;
        const IStatefullObjectsSettings* settings = nullptr;  // none until the upgrades exist
        const Expeditions::IExpeditionActivity* expeditions = nullptr;
        const IScavengeActivity* scavenges = nullptr;
    };

    explicit SceneStateChangableObjectsModel(Collaborators collaborators);
    ~SceneStateChangableObjectsModel() override;

    // An object of the scene went through all its states.
    Engine::Event<ISceneStateChangableObject&> SceneStateChangeableObjectChanged;

    ISceneStateChangableObject* GetStateChangeableObject(UpgradableObjectId id) const;
    ISceneStateChangableObject* GetStateChangeableObject(const std::string& guid) const;
    // The scene's objects still alive, in registration order.
    std::vector<ISceneStateChangableObject*> SceneObjects() const;

    ModelDataBase& SaveableData() override { return _data; }
    SceneStateChangableObjectsModelData& Data() { return _data; }
    void Dispose() override;

protected:
    void OnDataLoaded() override;

private:
    void SaveObjects();

    Collaborators _collaborators;
    SceneStateChangableObjectsModelData _data;
    struct Entry {
        ISceneStateChangableObject* object = nullptr;
        Engine::Ref<Engine::Object> life;  // objects leave with their scene
    };
    std::vector<Entry> _sceneUpgradables;
    std::vector<Engine::Subscription> _finished;
    Engine::Subscription _beforeProvide;
};

}  // namespace Tundralis::Gameplay
