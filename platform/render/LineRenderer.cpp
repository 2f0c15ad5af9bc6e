/*
 * Loads a line's points, width and colours from content fields, after the fields of the base
 * renderer.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/FieldReader.h"

namespace Engine {

void LineRenderer::ReadFields(FieldReader& fields) {
    Renderer::ReadFields(fields);
    if (fields.Has("positions")) {
        const std::vector<float> flat = fields.Floats("positions");
        if (flat.size() % 3 != 0) fields.Fail("positions", "expected x, y, z for each point");
        // An absent field leaves the current points alone, while an empty list removes them.
        _positions.clear();
        // Writing the test as i + 2 avoids size() - 2, which would wrap to a huge value on an
        // empty list.
        for (size_t i = 0; i + 2 < flat.size(); i += 3) _positions.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    }
    _widthCurve = AnimationCurve::Read(fields, "widthCurve", _widthCurve);
    _widthMultiplier = fields.Float("widthMultiplier", _widthMultiplier);
    _useWorldSpace = fields.Bool("useWorldSpace", _useWorldSpace);
    _startColor = fields.ColorValue("startColor", _startColor);
    _endColor = fields.ColorValue("endColor", _endColor);
    _loop = fields.Bool("loop", _loop);
}

}  // namespace Engine
