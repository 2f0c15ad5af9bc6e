#include "framework/save/DataValue.h"

#include "framework/save/SavedText.h"

namespace Brask {

std::string DataValue::ToText() const {
    switch (GetKind()) {
        case Kind::Missing: return {};
        case Kind::Bool: return SavedText::FromBool(std::get<bool>(_value));
        case Kind::Int: return std::to_string(std::get<std::int32_t>(_value));
        case Kind::Long: return std::to_string(std::get<std::int64_t>(_value));
        case Kind::Float: return SavedText::FromFloat(std::get<float>(_value));
        case Kind::Double: return SavedText::FromDouble(std::get<double>(_value));
        case Kind::Text: return std::get<std::string>(_value);
    }
    return {};
}

}  // namespace Brask
