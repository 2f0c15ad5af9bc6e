#pragma once

namespace Tundralis {

// The loaded flag that models and the per-frame listener interfaces share.
// Inherited virtually, so a model that is also a listener answers it once,
// through ModelBase. Being a virtual base, it is left with dynamic_cast only.
class ILoadedState {
public:
    virtual ~ILoadedState() = default;
    virtual bool IsLoaded() const = 0;
};

}  // namespace Tundralis
