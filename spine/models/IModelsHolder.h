#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/IProgressProvider.h"
#include "spine/models/IModel.h"
#include "spine/models/ProviderCache.h"

namespace Tundralis {

// Looks models up by the exact type they were registered under.
// Implementers provide the type_index forms; callers use the templates.
class IModelsHolder : public Brask::IProgressProvider {
public:
    ~IModelsHolder() override = default;

    // The model registered under exactly `type`, or null; a missing model is
    // reported unless nullExpected.
    virtual IModel* GetModelByType(std::type_index type, bool nullExpected) = 0;
    virtual bool HasModelOfType(std::type_index type) const = 0;
    // The registered models in registration order.
    virtual std::vector<IModel*> EnumerateModels() const = 0;
    // The first model in that order that answers the query, or null. Holders
    // that know when their models change answer it from a cache.
    virtual void* FindImplementer(const ProviderQuery& query) const {
        for (IModel* model : EnumerateModels())
            if (void* found = query.cast(model)) return found;
        return nullptr;
    }

    // The model registered under T, as a T (null when it is no T).
    template <typename T>
    T* Get(bool nullExpected = false) {
        return dynamic_cast<T*>(GetModelByType(std::type_index(typeid(T)), nullExpected));
    }

    // HasModel<T>(), then Get<T>(false); null and false when missing.
    template <typename T>
    bool TryGet(T*& model) {
        model = HasModel<T>() ? Get<T>(false) : nullptr;
        return model != nullptr;
    }

    template <typename T>
    bool HasModel() const {
        return HasModelOfType(std::type_index(typeid(T)));
    }
};

}  // namespace Tundralis
