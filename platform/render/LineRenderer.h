#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/AnimationCurve.h"
#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"

namespace Engine {

// A line through points (world positions unless useWorldSpace is off), with
// a width along it: the width curve over 0..1 times the multiplier, colours
// blended from its start to its end, closed back to the first point when it
// loops; drawn with the renderer's materials.
class LineRenderer : public Renderer {
public:
    ENGINE_CLASS(LineRenderer, Renderer)

    int GetPositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) { _positions.resize(count > 0 ? static_cast<size_t>(count) : 0u, glm::vec3(0.0f)); }
    glm::vec3 GetPosition(int index) const { return _positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, const glm::vec3& position) { _positions.at(static_cast<size_t>(index)) = position; }
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }
    const std::vector<glm::vec3>& Positions() const { return _positions; }

    const AnimationCurve& WidthCurve() const { return _widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { _widthCurve = std::move(curve); }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float value) { _widthMultiplier = value; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool value) { _useWorldSpace = value; }

    const Color& GetStartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    const Color& GetEndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // The renderer's fields, `positions` (flat x, y, z), `widthCurve`, `widthMultiplier`,
    // `useWorldSpace`, `startColor`, `endColor`, `loop`.
    void ReadFields(FieldReader& fields) override;

private:
    std::vector<glm::vec3> _positions;
    AnimationCurve _widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float _widthMultiplier = 1.0f;
    bool _useWorldSpace = true;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    bool _loop = false;
};

}  // namespace Engine
