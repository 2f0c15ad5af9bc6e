#pragma once

#include "platform/core/ClassBase.h"

#include "platform/camera/Renderer.h"
#include "platform/core/Color.h"
#include "platform/core/FieldReader.h"

namespace Engine {

// A flat sprite with a tint colour.
class SpriteRenderer : public Renderer {
public:
    ENGINE_CLASS(SpriteRenderer, Renderer)
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void ReadFields(FieldReader& fields) override {
        Renderer::ReadFields(fields);
        _color = fields.ColorValue("m_Color", _color);
    }

private:
    Color _color = Color::White();
};

}  // namespace Engine
