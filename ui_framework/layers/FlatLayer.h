#pragma once

#include "ui_framework/layers/FlatEntitiesStorage.h"
#include "ui_framework/layers/Layer.h"

namespace Brask::UICore {

// A layer of entities side by side, each shown and hidden on its own.
class FlatLayer : public Layer {
public:
    using Layer::Layer;

    FlatEntitiesStorage& Entities() { return _entities; }
    const FlatEntitiesStorage& Entities() const { return _entities; }

private:
    FlatEntitiesStorage _entities;
};

}  // namespace Brask::UICore
