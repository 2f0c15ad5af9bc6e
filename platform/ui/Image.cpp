#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/FieldReader.h"

namespace Engine {

void Image::ReadFields(FieldReader& fields) {
    _sprite = fields.String("sprite", _sprite);
    _color = fields.ColorValue("color", _color);
    SetFillAmount(fields.Float("fillAmount", _fillAmount));
    _raycastTarget = fields.Bool("raycastTarget", _raycastTarget);
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Engine
