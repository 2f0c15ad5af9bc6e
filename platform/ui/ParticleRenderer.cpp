/*
 * Reads the sorting layer by name and the order within it, and reports a name that matches no
 * layer.
 */
#include "platform/ui/ParticleRenderer.h"

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/ui/SortingLayer.h"

namespace Engine {

void ParticleRenderer::ReadFields(FieldReader& fields) {
    if (fields.Has("sortingLayerName")) {
        const std::string name = fields.String("sortingLayerName");
        const int id = SortingLayer::NameToID(name);
        // Id 0 passes only when the name is layer 0's own.
        if (id == 0 && name != SortingLayer::IDToName(0))
            fields.Fail("sortingLayerName", "unknown sorting layer '" + name + "'");
        _sortingLayerId = id;
    }
    _sortingOrder = fields.Int("sortingOrder", _sortingOrder);
}

}  // namespace Engine
