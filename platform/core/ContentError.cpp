/*
 * Builds the error text from file, object path, field and message, leaving out an empty path or
 * field, and keeps the first three for callers.
 */
#include "platform/core/ContentError.h"

namespace Engine {

namespace {
std::string Describe(const std::string& file, const std::string& objectPath, const std::string& field,
                     const std::string& message) {
    std::string text = file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!field.empty()) text += ": field '" + field + "'";
    return text + ": " + message;
}
}  // namespace

// The base is initialised first, so Describe reads the strings before they are moved into the
// members.
ContentError::ContentError(std::string file, std::string objectPath, std::string field, const std::string& message)
    : std::runtime_error(Describe(file, objectPath, field, message)),
      _file(std::move(file)),
      _objectPath(std::move(objectPath)),
      _field(std::move(field)) {}

}  // namespace Engine
