/*
 * Turns the authored array of completion sources into owned objects. Each non-null element passes
 * the same chain: shape check, lookup of its "$type", check of the base class, creation, then
 * ReadFields on its "fields" child. The chain relies on Fail not returning, since the steps after
 * it use what was just checked.
 */
#include "tasks/core/AdditionalTaskCompletionSource.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Tasks {

void AdditionalTaskCompletionSource::ReadFields(Engine::FieldReader&) {}

std::vector<std::unique_ptr<AdditionalTaskCompletionSource>> AdditionalTaskCompletionSource::ReadList(
    const Engine::FieldReader& fields, std::string_view field) {
    std::vector<std::unique_ptr<AdditionalTaskCompletionSource>> sources;
    const nlohmann::json* list = fields.Raw(field);
    if (list == nullptr || list->is_null()) return sources;
    if (!list->is_array()) fields.Fail(field, "expected an array");
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        // Names the element in error messages: index 2 of "sources" gives "sources[2]", and a bad
        // type is reported at "sources[2].$type".
        const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
        if (entry.is_null()) {
            // The entry is kept because Task::AreAdditionalConditionsCompleted answers false while
            // one is null. Dropping it would let the remaining sources complete the task alone.
            sources.push_back(nullptr);
            continue;
        }
        if (!entry.is_object()) fields.Fail(label, "expected an object");
        auto type = entry.find("$type");
        if (type == entry.end() || !type->is_string()) fields.Fail(label + ".$type", "expected a type name");
        const std::string typeName = type->get<std::string>();
        const Engine::TypeRegistry::TypeInfo* info = types.Find(typeName);
        if (info == nullptr) fields.Fail(label + ".$type", "unknown type '" + typeName + "'");
        if (!types.Is(info->type, typeid(AdditionalTaskCompletionSource)))
            fields.Fail(label + ".$type", "type '" + typeName + "' is no task completion source");
        std::unique_ptr<AdditionalTaskCompletionSource> source;
        // A creation error carries no position in the data, so it is reported again under the
        // element's label.
        try {
            source = types.CreateAs<AdditionalTaskCompletionSource>(*info);
        } catch (const Engine::TypeError& error) {
            fields.Fail(label + ".$type", error.what());
        }
        const Engine::FieldReader element = fields.Element(field, i);
        Engine::FieldReader sourceFields = element.Child("fields");
        source->ReadFields(sourceFields);
        sources.push_back(std::move(source));
    }
    return sources;
}

}  // namespace Tundralis::Gameplay::Tasks
