#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

// Draws a particle effect; the UI sorts it against canvases by its order in
// the sorting layer. Enabled or not through the component's own flag.
class ParticleRenderer final : public Component {
public:
    ENGINE_CLASS(ParticleRenderer, Component)
    void ReadFields(FieldReader& fields) override;

    int GetSortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { _sortingLayerId = id; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

}  // namespace Engine
