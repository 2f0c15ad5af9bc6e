#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class GameObject;
class Runtime;

// Builds game objects from a scene or template document, detached from any
// scene, and resolves the path references their fields asked for once the
// whole document is built.
class BuildContext {
public:
    enum class Mode { Scene, Template };
    // Objects below one another, template instances included: deeper content
    // is refused before the recursion can exhaust the stack.
    static constexpr int MaxObjectDepth = 100;

    // `templateName`: the template this context builds an instance of, so that
    // including it again within is a cycle.
    BuildContext(Runtime& runtime, std::string file, Mode mode, std::string templateName = {});

    std::unique_ptr<GameObject> BuildObject(const nlohmann::json& description, const std::string& parentPath);
    std::vector<std::unique_ptr<GameObject>> BuildRoots(const nlohmann::json& document);

    void Defer(std::function<void(GameObject*)> resolve, std::string path, std::string objectPath, std::string label);
    // Scene mode looks paths up among `roots`; template mode below roots[0].
    void ResolveReferences(const std::vector<GameObject*>& roots);

    [[noreturn]] void Fail(const std::string& objectPath, const std::string& field, const std::string& message) const;
    const std::string& File() const { return _file; }
    Runtime& GetRuntime() { return _runtime; }

private:
    struct Pending {
        std::function<void(GameObject*)> resolve;
        std::string path;
        std::string objectPath;
        std::string label;
    };

    Runtime& _runtime;
    std::string _file;
    Mode _mode;
    std::vector<Pending> _pending;
    std::vector<std::string> _templates;  // the template instances being built, outermost first
    int _depth = 0;                       // of the object being built, counted from the outermost document
};

}  // namespace Engine
