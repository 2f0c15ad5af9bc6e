#pragma once

#include <string>
#include <utility>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace Engine {

// A texture on the UI drawn through a rectangle of its texture coordinates
// (0..1; beyond that the texture repeats). Headless: the texture is its name.
class RawImage final : public Component {
public:
    ENGINE_CLASS(RawImage, Component)
    void ReadFields(FieldReader& fields) override;

    const std::string& GetTexture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    const Rect& GetUvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

private:
    std::string _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    Color _color = Color::White();
};

}  // namespace Engine
