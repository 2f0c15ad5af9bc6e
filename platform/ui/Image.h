#pragma once

#include <string>
#include <utility>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace Engine {

// A picture on the UI. Headless: the sprite is its name.
class Image final : public Component {
public:
    ENGINE_CLASS(Image, Component)
    void ReadFields(FieldReader& fields) override;

    const std::string& GetSprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // The shown part of a filled image, clamped to 0..1.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    bool GetRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

private:
    std::string _sprite;
    Color _color = Color::White();
    float _fillAmount = 1.0f;
    bool _raycastTarget = true;
};

}  // namespace Engine
