/*
 * Keeps a parsed JSON description with its name and file, and lends all three out read-only.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// An object template from content/templates: what Instantiate copies.
class Template {
public:
    Template(std::string name, std::string file, std::unique_ptr<nlohmann::json> description);
    ~Template();

    const std::string& GetName() const { return _name; }
    const std::string& File() const { return _file; }
    // Dereferenced unchecked, so the constructor must receive a non-null description.
    const nlohmann::json& Description() const { return *_description; }

private:
    std::string _name;
    std::string _file;
    std::unique_ptr<nlohmann::json> _description;
};

}  // namespace Engine
