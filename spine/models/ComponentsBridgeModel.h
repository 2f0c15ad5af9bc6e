#pragma once

#include <vector>

#include "framework/IDisposable.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class ModelsAccessibleComponent;

// Publishes the running gameplay state's holder to scene components. Its
// statics live until Dispose (the state disposes it with its models); a
// whole-game reload disposes the state first, so nothing of them survives it.
class ComponentsBridgeModel : public ModelBase, public Brask::IDisposable {
public:
    explicit ComponentsBridgeModel(IModelsHolder& models);
    ~ComponentsBridgeModel() override;

    static IModelsHolder* Get();
    // Attaches a retrieval function (reading the holder when it is called);
    // a registered component is left as it is.
    static void RegisterComponent(ModelsAccessibleComponent& component);
    static void UnRegisterComponent(ModelsAccessibleComponent& component);
    static bool IsRegistered(const ModelsAccessibleComponent& component);

    // Empties the set and clears the published holder; a second call does nothing.
    void Dispose() override;

private:
    struct Registration {
        ModelsAccessibleComponent* component;
        std::uint64_t retrieverId;
    };

    static inline IModelsHolder* _models = nullptr;
    static inline std::vector<Registration> _components;
    bool _disposed = false;
};

}  // namespace Tundralis
