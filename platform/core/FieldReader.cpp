/*
 * Turns JSON values into typed ones. Lookups go through Field, which treats an absent key and an
 * explicit null alike. A scalar getter returns its fallback for these, then checks the JSON type,
 * and the narrower number types pass through ToInt64, ToInt or ToFloat so that a value that does
 * not fit is reported. A reader borrows the JSON and copies only the object path and prefix, so
 * the document must outlive it. Child and Element make further readers whose longer prefix lets
 * errors name the nested field. Object paths are handed to the BuildContext through Defer, not
 * resolved here.
 */
#include "platform/core/FieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/BuildContext.h"
#include "platform/core/ContentError.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

namespace Engine {

using nlohmann::json;

namespace {
// File returns a reference, so the name used without a context must be an object that outlives the
// call.
const std::string kNoFile;

// Writes the colour only on success, so a failed parse leaves the caller's value alone. "#FF8000"
// gives the pairs 255, 128 and 0, or about (1.0, 0.502, 0.0).
bool ParseHexColor(const std::string& text, Color& color) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255 because the six-digit form never reaches the fourth pair and must come
    // out opaque.
    unsigned values[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        unsigned value = 0;
        for (size_t j = 0; j < 2; ++j) {
            const char c = text[1 + i * 2 + j];
            // The first digit moves up four bits to make room for the second: "80" becomes 8, then
            // 8 * 16 + 0 = 128.
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        values[i] = value;
    }
    color = Color(values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, values[3] / 255.0f);
    return true;
}
// Integers as the document holds them: an unsigned beyond the int64 range
// would read back wrapped (18446744073709551615 as -1).
bool ToInt64(const json& value, std::int64_t& number) {
    if (!value.is_number_integer()) return false;
    // The unsigned test comes first because a negative number read as uint64 would look huge: -1
    // would fail the range check.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    number = value.get<std::int64_t>();
    return true;
}

// The range is tested on the 64-bit value, before the cast could drop bits. With a 32-bit int,
// 2147483647 passes and 2147483648 is refused.
bool ToInt(const json& value, int& number) {
    std::int64_t wide = 0;
    if (!ToInt64(value, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    number = static_cast<int>(wide);
    return true;
}

// A double beyond the float range is refused rather than turned into infinity.
bool ToFloat(const json& value, float& number) {
    if (!value.is_number()) return false;
    const double wide = value.get<double>();
    // Only the magnitude is limited: 1e39 is refused, while 0.1 passes and is rounded to a nearby
    // float.
    if (std::abs(wide) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    number = static_cast<float>(wide);
    return true;
}

}  // namespace

// Neither pointer is owned and either may be null. Null fields read like an object with no fields;
// a null context makes File return kNoFile and Defer throw.
FieldReader::FieldReader(const json* fields, BuildContext* context, std::string objectPath, std::string prefix)
    : _fields(fields), _context(context), _objectPath(std::move(objectPath)), _prefix(std::move(prefix)) {}

const std::string& FieldReader::File() const { return _context ? _context->File() : kNoFile; }

// With the prefix "wheel", the field "radius" becomes "wheel.radius", and an empty field names the
// nested object itself, "wheel".
std::string FieldReader::Label(std::string_view field) const {
    if (_prefix.empty()) return std::string(field);
    if (field.empty()) return _prefix;
    return _prefix + "." + std::string(field);
}

void FieldReader::Fail(std::string_view field, const std::string& message) const {
    throw ContentError(File(), _objectPath, Label(field), message);
}

// Static because the callbacks made by Reference and References do not hold the reader. They carry
// their own copies of the object path and the finished label.
void FieldReader::FailResolve(BuildContext* context, const std::string& objectPath, const std::string& label,
                              const std::string& message) {
    throw ContentError(context ? context->File() : kNoFile, objectPath, label, message);
}

// The result points into the document, so it is good only while that value stays in place. Fields
// that are not an object, such as an array element that is a number, count as having no fields and
// do not throw.
const json* FieldReader::Field(std::string_view field) const {
    if (_fields == nullptr || !_fields->is_object()) return nullptr;
    auto it = _fields->find(field);
    if (it == _fields->end() || it->is_null()) return nullptr;
    return &*it;
}

bool FieldReader::Has(std::string_view field) const { return Field(field) != nullptr; }
const json* FieldReader::Raw(std::string_view field) const { return Field(field); }

bool FieldReader::Bool(std::string_view field, bool fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Fail(field, "expected true or false");
    return value->get<bool>();
}

int FieldReader::Int(std::string_view field, int fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    // A number written as 3.0 is held as floating point and is refused here, even though it is
    // whole. Testing the type before the range gives the two failures different messages.
    if (!value->is_number_integer()) Fail(field, "expected an integer");
    int number = 0;
    if (!ToInt(*value, number)) Fail(field, "integer out of range");
    return number;
}

std::int64_t FieldReader::Long(std::string_view field, std::int64_t fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    if (!value->is_number_integer()) Fail(field, "expected an integer");
    std::int64_t number = 0;
    if (!ToInt64(*value, number)) Fail(field, "integer out of range");
    return number;
}

float FieldReader::Float(std::string_view field, float fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Fail(field, "expected a number");
    float number = 0.0f;
    if (!ToFloat(*value, number)) Fail(field, "number out of the float range");
    return number;
}

double FieldReader::Double(std::string_view field, double fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Fail(field, "expected a number");
    // No range check is needed for a double, but an integer above 2^53 may lose its lowest digits.
    return value->get<double>();
}

std::string FieldReader::String(std::string_view field, std::string_view fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return std::string(fallback);
    if (!value->is_string()) Fail(field, "expected a string");
    return value->get<std::string>();
}

namespace {
// N is deduced from the caller's array, so the buffer size also sets the required length. A
// failure can leave the buffer partly filled; the callers pass locals that the exception discards.
template <int N>
void ReadNumbers(const FieldReader& reader, const json& value, std::string_view field, float (&out)[N]) {
    if (!value.is_array() || value.size() != N) reader.Fail(field, "expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        if (!value[static_cast<size_t>(i)].is_number()) reader.Fail(field, "expected numbers");
        if (!ToFloat(value[static_cast<size_t>(i)], out[i])) reader.Fail(field, "number out of the float range");
    }
}
}  // namespace

glm::vec2 FieldReader::Vec2(std::string_view field, glm::vec2 fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    float v[2];
    ReadNumbers(*this, *value, field, v);
    return {v[0], v[1]};
}

glm::vec3 FieldReader::Vec3(std::string_view field, glm::vec3 fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    float v[3];
    ReadNumbers(*this, *value, field, v);
    return {v[0], v[1], v[2]};
}

glm::vec4 FieldReader::Vec4(std::string_view field, glm::vec4 fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    float v[4];
    ReadNumbers(*this, *value, field, v);
    return {v[0], v[1], v[2], v[3]};
}

glm::quat FieldReader::Rotation(std::string_view field, glm::quat fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    // Only a length of three selects Euler angles. Any other value, even one that is not an array,
    // goes to the four-number read, so its error asks for 4 numbers.
    if (value->is_array() && value->size() == 3) {
        float v[3];
        ReadNumbers(*this, *value, field, v);
        return Math::Euler({v[0], v[1], v[2]});
    }
    float v[4];
    ReadNumbers(*this, *value, field, v);
    // The glm constructor takes w first, so the last number moves to the front: [0, 0, 0, 1]
    // becomes quat(1, 0, 0, 0), no rotation. Normalizing makes [0, 0, 0, 2] mean the same.
    return glm::normalize(glm::quat(v[3], v[0], v[1], v[2]));
}

Color FieldReader::ColorValue(std::string_view field, Color fallback) const {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    if (value->is_string()) {
        Color color;
        if (!ParseHexColor(value->get<std::string>(), color)) Fail(field, "expected a colour like \"#RRGGBB\"");
        return color;
    }
    // Array components are passed on as written, without clamping, so 2.0 stays 2.0, while the hex
    // form cannot exceed 1.
    if (value->is_array() && value->size() == 3) {
        float v[3];
        ReadNumbers(*this, *value, field, v);
        return Color(v[0], v[1], v[2], 1.0f);
    }
    float v[4];
    ReadNumbers(*this, *value, field, v);
    return Color(v[0], v[1], v[2], v[3]);
}

// A missing field and an empty array both give an empty list. A null item is not skipped: it fails
// as a wrong type.
std::vector<std::string> FieldReader::Strings(std::string_view field) const {
    std::vector<std::string> result;
    const json* value = Field(field);
    if (value == nullptr) return result;
    if (!value->is_array()) Fail(field, "expected an array of strings");
    for (const auto& item : *value) {
        if (!item.is_string()) Fail(field, "expected an array of strings");
        result.push_back(item.get<std::string>());
    }
    return result;
}

std::vector<int> FieldReader::Ints(std::string_view field) const {
    std::vector<int> result;
    const json* value = Field(field);
    if (value == nullptr) return result;
    if (!value->is_array()) Fail(field, "expected an array of integers");
    for (const auto& item : *value) {
        if (!item.is_number_integer()) Fail(field, "expected an array of integers");
        int number = 0;
        if (!ToInt(item, number)) Fail(field, "integer out of range");
        result.push_back(number);
    }
    return result;
}

std::vector<float> FieldReader::Floats(std::string_view field) const {
    std::vector<float> result;
    const json* value = Field(field);
    if (value == nullptr) return result;
    if (!value->is_array()) Fail(field, "expected an array of numbers");
    for (const auto& item : *value) {
        if (!item.is_number()) Fail(field, "expected an array of numbers");
        float number = 0.0f;
        if (!ToFloat(item, number)) Fail(field, "number out of the float range");
        result.push_back(number);
    }
    return result;
}

// A missing object gives a reader with null fields, so its getters return their fallbacks. Call
// Has on the parent to tell a missing object from an empty one.
FieldReader FieldReader::Child(std::string_view field) const {
    const json* value = Field(field);
    if (value != nullptr && !value->is_object()) Fail(field, "expected an object");
    return FieldReader(value, _context, _objectPath, Label(field));
}

// Zero for a missing field means that a loop up to this size never asks Element for something
// absent.
size_t FieldReader::ArraySize(std::string_view field) const {
    const json* value = Field(field);
    if (value == nullptr) return 0;
    if (!value->is_array()) Fail(field, "expected an array");
    return value->size();
}

FieldReader FieldReader::Element(std::string_view field, size_t index) const {
    const json* value = Field(field);
    const std::string label = Label(field) + "[" + std::to_string(index) + "]";
    // The index must be below the size: with three items, index 3 throws for "items[3]". The
    // item's own type is not checked, so a null or a number gives a reader that finds no fields.
    if (value == nullptr || !value->is_array() || index >= value->size())
        throw ContentError(File(), _objectPath, label, "no such element");
    return FieldReader(&(*value)[index], _context, _objectPath, label);
}

const Template* FieldReader::TemplateRef(std::string_view field) const {
    const json* value = Field(field);
    if (value == nullptr) return nullptr;
    if (!value->is_string()) Fail(field, "expected a template name");
    Runtime& runtime = _context ? _context->GetRuntime() : Runtime::Current();
    // The caller gets the address of the template that the runtime returned by reference and does
    // not own it.
    return &runtime.LoadTemplate(value->get<std::string>());
}

// False means the field is missing and path is untouched. An empty string still counts as a path
// and returns true.
bool FieldReader::ReadPath(std::string_view field, std::string& path) const {
    const json* value = Field(field);
    if (value == nullptr) return false;
    if (!value->is_string()) Fail(field, "expected an object path");
    path = value->get<std::string>();
    return true;
}

bool FieldReader::ReadPathAt(std::string_view field, size_t index, std::string& path) const {
    const json* value = Field(field);
    if (value == nullptr) return false;
    // Neither the array type nor the index is checked here. References calls ArraySize first,
    // which rejects a value that is not an array and bounds the index.
    const json& item = (*value)[index];
    // A null item leaves its slot unset but keeps its position: ["A", null, "B"] gives three
    // targets, with only the first and third deferred.
    if (item.is_null()) return false;
    if (!item.is_string()) Fail(field, "expected object paths");
    path = item.get<std::string>();
    return true;
}

// The callbacks hold their target by reference, so the target must stay at its address until the
// context has run them. For References, the vector must also keep its size.
void FieldReader::Defer(std::function<void(GameObject*)> resolve, const std::string& path,
                        const std::string& label) const {
    if (_context == nullptr) Fail(label, "references need a scene or template being read");
    _context->Defer(std::move(resolve), path, _objectPath, label);
}

}  // namespace Engine
