/*
 * Joins the holder kept by the base class with a window stack that lives exactly as long as the
 * layer and is handed out by reference.
 */
#pragma once

#include "ui_framework/layers/HierarchicalEntitiesStorage.h"
#include "ui_framework/layers/Layer.h"

namespace Brask::UICore {

// A layer holding one window stack.
class HierarchicalLayer : public Layer {
public:
    using Layer::Layer;

    HierarchicalEntitiesStorage& Hierarchy() { return _hierarchy; }
    const HierarchicalEntitiesStorage& Hierarchy() const { return _hierarchy; }

private:
    HierarchicalEntitiesStorage _hierarchy;
};

}  // namespace Brask::UICore
