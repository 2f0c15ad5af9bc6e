#pragma once

#include <string_view>

#include "framework/FormatedString.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// Reads an authored text template: a plain text, or
// {"_template": "...", "_variables": [{"_kind": "Float"|"Int"|"String", "_selector": "value", "_value": ...}]}.
// A kind it does not know fails the read.
FormatedString ReadFormatedString(const Engine::FieldReader& fields, std::string_view field);

// The finished text; a template whose placeholders and variables do not fit is
// reported and shown as written rather than failing the window.
std::string BuildOrTemplate(const FormatedString& text);

}  // namespace Tundralis
