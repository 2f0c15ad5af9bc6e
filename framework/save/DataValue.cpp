#include "framework/save/DataValue.h"

#include "framework/save/SavedText.h"

namespace Brask {

std::string DataValue::ToText() const {
    if (const std::string* text = AsText()) return *text;
    std::string text;
    AppendText(text);
    return text;
}

void DataValue::AppendText(std::string& out) const {
    switch (GetKind()) {
        case Kind::Missing: return;
        case Kind::Bool: out += std::get<bool>(_value) ? "True" : "False"; return;
        case Kind::Int: SavedText::AppendInteger(out, std::get<std::int32_t>(_value)); return;
        case Kind::Long: SavedText::AppendInteger(out, std::get<std::int64_t>(_value)); return;
        case Kind::Float: SavedText::AppendFloat(out, std::get<float>(_value)); return;
        case Kind::Double: SavedText::AppendDouble(out, std::get<double>(_value)); return;
        case Kind::Text: out += std::get<std::string>(_value); return;
    }
}

}  // namespace Brask
