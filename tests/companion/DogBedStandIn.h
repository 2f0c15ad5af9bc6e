#pragma once

// The scene's dog bed as the dog's models read it, for the companion tests.

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"

namespace CompanionTests {

// The dog bed as a state-changeable object: built at its last of three states.
class DogBedStandIn : public Engine::Component,
                      public Tundralis::ISceneStateChangableObject,
                      public Tundralis::IStateChangeableObject {
public:
    void Register() {
        Tundralis::SceneObjectsRegistry::IncludeGuidOwner<Tundralis::ISceneStateChangableObject>(guid, this);
    }
    int CurrentStateIndex() const override { return state; }
    bool MaxState() const override { return state >= 2; }
    Engine::Subscription SubscribeStateChanged(std::function<void()> handler) override {
        return Engine::Subscription(changed, std::move(handler));
    }
    Tundralis::IStatefullObjectData* ObjectData() const override { return nullptr; }
    Tundralis::UpgradableObjectId UpgradableId() const override { return Tundralis::UpgradableObjectId::DogBed; }
    std::string GuidText() const override { return guid; }
    const std::string& ObjectId() const override { return guid; }
    Engine::Event<ISceneStateChangableObject&>& AllStatesFinished() override { return finished; }
    void OnInit(const Tundralis::StateChangeableObjectSettings&, Tundralis::IModelsHolder&) override {}
    void SetupWithData(const Tundralis::ChangeableObjectSaveData&) override {}
    Tundralis::ChangeableObjectSaveData GetSavableData() const override { return {}; }

    std::string guid = "0f0e0d0c-0000-4000-8000-000000000219";
    int state = 0;
    Engine::Event<> changed;
    Engine::Event<ISceneStateChangableObject&> finished;
};

// The scene's state-changeable objects as the model finds them when its data is read.
class SceneObjectsStandIn : public Tundralis::Gameplay::SceneStateChangableObjectsModel {
public:
    SceneObjectsStandIn() : SceneStateChangableObjectsModel(Collaborators{}) {}
    void Collect() { OnDataLoaded(); }
};

}  // namespace CompanionTests
