/*
 * Holds a sprite address and a tint, and fills them from serialized fields on top of what the base
 * renderer reads.
 */
#pragma once

#include <string>
#include <utility>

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
    // The sprite's address; empty for none.
    const std::string& GetSprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    void ReadFields(FieldReader& fields) override {
        Renderer::ReadFields(fields);
        // The current value is passed as the fallback, so with a field absent the colour stays
        // white, or whatever was set before.
        _color = fields.ColorValue("m_Color", _color);
        _sprite = fields.String("m_Sprite", _sprite);
    }

private:
    Color _color = Color::White();
    std::string _sprite;
};

}  // namespace Engine
