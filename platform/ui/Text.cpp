#include "platform/ui/Text.h"

#include "platform/core/FieldReader.h"

namespace Engine {

void Text::ReadFields(FieldReader& fields) {
    _text = fields.String("text", _text);
    _color = fields.ColorValue("color", _color);
    _richText = fields.Bool("richText", _richText);
    _fontSize = fields.Float("fontSize", _fontSize);
}

}  // namespace Engine
