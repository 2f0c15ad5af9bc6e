/*
 * Constructor and destructor live here because unique_ptr can delete the JSON only where its type
 * is complete.
 */
#include "platform/core/Template.h"

#include <nlohmann/json.hpp>

namespace Engine {

Template::Template(std::string name, std::string file, std::unique_ptr<nlohmann::json> description)
    : _name(std::move(name)), _file(std::move(file)), _description(std::move(description)) {}

Template::~Template() = default;

}  // namespace Engine
