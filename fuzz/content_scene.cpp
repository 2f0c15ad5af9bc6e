// The content loader without activation: the input is a scene document and,
// after NUL bytes, templates it may use as "Fuzz0", "Fuzz1", ... (the shipped
// templates are there too). Reading and building either gives detached
// objects with their references resolved or a ContentError naming the file;
// nothing else may escape. A built object's authored name and layer are what
// the document says (never a wrapped number).
#include <memory>
#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzContent.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/core/BuildContext.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

// Objects built from the document itself (template instances take their
// shape from the template) against their descriptions, depth first.
void CheckAuthored(const nlohmann::json& description, const Engine::GameObject& object) {
    if (!description.is_object() || description.contains("template")) return;
    // A null member is an absent one.
    if (const auto name = description.find("name"); name != description.end() && !name->is_null())
        Fuzz::Check(name->is_string() && object.GetName() == name->get<std::string>(), "an object has another name");
    if (const auto layer = description.find("layer"); layer != description.end() && !layer->is_null())
        Fuzz::Check(layer->is_number() && layer->get<double>() == object.GetLayer(), "an object has another layer",
                    layer->dump());
    const auto children = description.find("children");
    if (children == description.end() || !children->is_array()) return;
    Fuzz::Check(children->size() == object.Children().size(), "an object has another number of children");
    for (std::size_t i = 0; i < children->size(); ++i) CheckAuthored((*children)[i], *object.Children()[i]);
}

}  // namespace

FUZZ_TARGET(data, size) {
    Fuzz::WriteInputContent(Fuzz::Text(data, size));

    Engine::Runtime runtime(Fuzz::ContentRoot());
    const std::string file = (Fuzz::ContentRoot() / "scenes" / "Fuzz.json").string();
    try {
        nlohmann::json document;
        Engine::ReadContentDocument(file, document);
        Engine::BuildContext context(runtime, file, Engine::BuildContext::Mode::Scene);
        std::vector<std::unique_ptr<Engine::GameObject>> roots = context.BuildRoots(document);
        std::vector<Engine::GameObject*> pointers;
        for (const auto& root : roots) pointers.push_back(root.get());
        context.ResolveReferences(pointers);
        const auto& objects = document["objects"];
        for (std::size_t i = 0; i < roots.size(); ++i) CheckAuthored(objects[i], *roots[i]);
    } catch (const Engine::ContentError& error) {
        Fuzz::Check(!error.File().empty(), "a content error names no file", error.what());
    }
    return 0;
}
