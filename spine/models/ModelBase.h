#pragma once

#include "platform/async/Routine.h"
#include "platform/core/Event.h"
#include "spine/models/IModel.h"

namespace Tundralis {

class ModelDataBase;

// The base of every plain model. Load order: preparation (routine load only),
// data group read, DataLoaded, OnDataLoaded, assets (waited frame by frame),
// IsLoaded, OnEverythingLoaded, Loaded. Owned by its holder; a model that holds
// subscriptions also implements Brask::IDisposable.
class ModelBase : public IModel {
public:
    ModelBase();
    explicit ModelBase(Scene requiredScene);
    ~ModelBase() override = default;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;

    Engine::Event<IModel&> Loaded;
    Engine::Event<IModel&, ModelDataBase&> DataLoaded;

    Engine::SubscriptionId SubscribeLoaded(LoadedHandler handler) override;
    bool UnsubscribeLoaded(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeDataLoaded(DataLoadedHandler handler) override;
    bool UnsubscribeDataLoaded(Engine::SubscriptionId id) override;

    Scene RequiredScene() const override { return _requiredScene; }
    bool IsLoaded() const override { return _isLoaded; }
    Engine::Routine Load() override;
    void LoadSync() override;

    // The model's data object; the shared EmptyData unless overridden.
    virtual ModelDataBase& SaveableData();
    void SetSaveProgress(bool save);

protected:
    virtual bool HasAsyncPreparation() const { return false; }
    // Run to its end before the data is read (routine load only); waits one frame by default.
    virtual Engine::Routine PrepareModelAsync();
    virtual void LoadAssets() {}
    virtual bool AreAssetsLoaded() { return true; }
    virtual void OnDataLoaded() {}
    virtual void OnEverythingLoaded() {}

private:
    void FinishLoading();

    Scene _requiredScene;
    bool _isLoaded = false;
};

}  // namespace Tundralis
