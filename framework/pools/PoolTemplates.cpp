/*
 * Answers questions about a template from its JSON description, without making a copy, and reads
 * authored template arrays. ObjectName and FirstComponentType follow the description's "template"
 * reference recursively when it gives no answer of its own. NamedObjectsPool uses the resulting
 * name as its key and TypesPool the resulting type, so a change in either rule changes how copies
 * are found.
 */
#include "framework/pools/PoolTemplates.h"

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"

namespace Brask {

std::string PoolTemplates::ObjectName(const Engine::Template& original) {
    const nlohmann::json& description = original.Description();
    if (description.is_object()) {
        auto name = description.find("name");
        // The template's own name wins over that of the template it refers to.
        if (name != description.end() && name->is_string()) return name->get<std::string>();
        auto nested = description.find("template");
        if (nested != description.end() && nested->is_string())
            return ObjectName(Engine::Runtime::Current().LoadTemplate(nested->get<std::string>()));
    }
    // Templates without a name anywhere along the chain share this one, and so share one key in a
    // pool keyed by name.
    return "GameObject";
}

std::optional<std::type_index> PoolTemplates::FirstComponentType(const Engine::Template& original) {
    const nlohmann::json& description = original.Description();
    if (!description.is_object()) return std::nullopt;
    auto components = description.find("components");
    // A non-empty list settles the answer: if its first entry has no usable type, the result is
    // empty and the referenced template is not asked.
    if (components != description.end() && components->is_array() && !components->empty()) {
        const nlohmann::json& first = components->front();
        // An entry that is not an object gets end() as well, so the test below covers it together
        // with a missing "$type".
        auto type = first.is_object() ? first.find("$type") : first.end();
        if (type == first.end() || !type->is_string()) return std::nullopt;
        const auto* info = Engine::Runtime::Current().Types().Find(type->get<std::string>());
        if (info == nullptr) return std::nullopt;
        return info->type;
    }
    // A template whose root is another template's instance takes that one's components.
    auto nested = description.find("template");
    if (nested != description.end() && nested->is_string())
        return FirstComponentType(Engine::Runtime::Current().LoadTemplate(nested->get<std::string>()));
    return std::nullopt;
}

std::vector<const Engine::Template*> PoolTemplates::ReadTemplates(const Engine::FieldReader& fields,
                                                                  std::string_view field) {
    std::vector<const Engine::Template*> templates;
    const nlohmann::json* value = fields.Raw(field);
    if (value == nullptr) return templates;
    if (!value->is_array()) fields.Fail(field, "expected an array of template names");
    for (const auto& item : *value) {
        if (item.is_null() || (item.is_string() && item.get<std::string>().empty())) {
            // Keeps later entries at their authored positions: ["A", "", "B"] gives three entries
            // with null in the middle.
            templates.push_back(nullptr);
            continue;
        }
        if (!item.is_string()) fields.Fail(field, "expected an array of template names");
        templates.push_back(&Engine::Runtime::Current().LoadTemplate(item.get<std::string>()));
    }
    return templates;
}

}  // namespace Brask
