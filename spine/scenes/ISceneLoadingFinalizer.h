#pragma once

#include "spine/scenes/Scene.h"

namespace Tundralis {

// What a loading strategy calls when one of its operations has completed.
class ISceneLoadingFinalizer {
public:
    virtual ~ISceneLoadingFinalizer() = default;
    virtual void FinalizeLoading(Scene scene) = 0;
    virtual void FinalizeUnloading(Scene scene) = 0;
};

}  // namespace Tundralis
