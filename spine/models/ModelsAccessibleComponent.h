#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis {

// The base of scene components that need models: the running gameplay
// state's holder reaches them through ComponentsBridgeModel.
class ModelsAccessibleComponent : public Engine::Component {
public:
    ENGINE_CLASS(ModelsAccessibleComponent, Component)
    using Retriever = std::function<IModelsHolder*()>;
    using RetrieverId = std::uint64_t;

    ModelsAccessibleComponent() = default;
    ~ModelsAccessibleComponent() override;

    // The model registered under T in the holder found on first use (kept for
    // the component's lifetime); null without a holder or such a model.
    template <typename T>
    T* GetModel() {
        IModelsHolder* models = Models();
        return models != nullptr ? models->Get<T>(false) : nullptr;
    }

    // The multicast retrieval: every function runs, the last answer wins.
    RetrieverId AddRetriveModels(Retriever retriever);
    void RemoveRetriveModels(RetrieverId id);
    IModelsHolder* InvokeRetriveModels() const;
    bool IsInitialized() const { return isInitialized; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IModelsHolder* Models();
    void EnsureRegistered();

    IModelsHolder* _models = nullptr;
    std::vector<std::pair<RetrieverId, Retriever>> RetriveModels;
    RetrieverId _lastRetrieverId = 0;
    bool isInitialized = false;
};

}  // namespace Tundralis
