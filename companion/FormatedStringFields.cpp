/*
 * Turns an authored text field into a FormatedString and builds it for display. ReadFormatedString
 * accepts a bare string or an object with a template and a list of typed variables, and hands the
 * finished variables to the FormatedString. BuildOrTemplate later builds that text and falls back
 * to the raw template when building throws.
 */
#include "companion/FormatedStringFields.h"

#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/FloatFormatedStringVariable.h"
#include "framework/IntFormatedStringVariable.h"
#include "framework/StringFormatedStringVariable.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

FormatedString ReadFormatedString(const Engine::FieldReader& fields, std::string_view field) {
    const nlohmann::json* raw = fields.Raw(field);
    // A raw value that is null or not a JSON object goes through the plain string reader and gives
    // a template with no variables.
    if (raw == nullptr || !raw->is_object()) return FormatedString(fields.String(field));
    const Engine::FieldReader text = fields.Child(field);
    FormatedString::Variables variables;
    for (size_t i = 0, n = text.ArraySize("_variables"); i < n; ++i) {
        const Engine::FieldReader variable = text.Element("_variables", i);
        const std::string kind = variable.String("_kind");
        // Not const, unlike `kind`, so that the chosen branch can move it into the variable.
        std::string selector = variable.String("_selector");
        if (kind == "Float")
            variables.push_back(std::make_unique<FloatFormatedStringVariable>(std::move(selector), variable.Float("_value")));
        else if (kind == "Int")
            variables.push_back(std::make_unique<IntFormatedStringVariable>(std::move(selector), variable.Int("_value")));
        else if (kind == "String")
            variables.push_back(
                std::make_unique<StringFormatedStringVariable>(std::move(selector), variable.String("_value")));
        else
            variable.Fail("_kind", "'" + kind + "' is no variable kind (Float, Int or String)");
    }
    return FormatedString(text.String("_template"), std::move(variables));
}

// Catches only what derives from std::exception; the log line carries both the template and the
// reason.
std::string BuildOrTemplate(const FormatedString& text) {
    try {
        return text.Build();
    } catch (const std::exception& error) {
        Brask::BraskLogger::LogError("Text template '" + text.Template() + "' cannot be built: " + error.what());
        return text.Template();
    }
}

}  // namespace Tundralis
