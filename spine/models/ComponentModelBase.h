#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "spine/models/IModel.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

// A model that is itself a scene component. The load runs on an inner plain
// model (made on first use, with this component's RequiredScene) whose events
// are raised again with the component as the model.
class ComponentModelBase : public Engine::Component, public IModel {
public:
    ComponentModelBase();
    ~ComponentModelBase() override;

    Engine::Event<IModel&> Loaded;
    Engine::Event<IModel&, ModelDataBase&> DataLoaded;

    Engine::SubscriptionId SubscribeLoaded(LoadedHandler handler) override;
    bool UnsubscribeLoaded(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeDataLoaded(DataLoadedHandler handler) override;
    bool UnsubscribeDataLoaded(Engine::SubscriptionId id) override;

    Scene RequiredScene() const override;
    bool IsLoaded() const override;
    Engine::Routine Load() override;
    void LoadSync() override;

protected:
    void OnDestroy() override;

private:
    ModelBase& InnerModel();
    void ReleaseInnerModel();

    std::unique_ptr<ModelBase> _model;
    Engine::SubscriptionId _loadedId = 0;
    Engine::SubscriptionId _dataLoadedId = 0;
};

}  // namespace Tundralis
