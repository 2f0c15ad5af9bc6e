/*
 * Loads a label's authored fields, offering each current value as the fallback.
 */
#include "platform/ui/Text.h"

#include <string>

#include "platform/core/FieldReader.h"

namespace Engine {

void Text::ReadFields(FieldReader& fields) {
    _text = fields.String("text", _text);
    _color = fields.ColorValue("color", _color);
    _richText = fields.Bool("richText", _richText);
    _fontSize = fields.Float("fontSize", _fontSize);
    // A bad name is reported and _alignment keeps its value, since the parser writes only on a
    // match.
    if (fields.Has("alignment")) {
        const std::string name = fields.String("alignment");
        if (!TryParseTextAnchor(name, _alignment)) fields.Fail("alignment", "'" + name + "' is no text alignment");
    }
}

}  // namespace Engine
