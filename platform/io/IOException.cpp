/*
 * Joins a failure's details into the one text what() returns.
 */
#include "platform/io/IOException.h"

namespace Engine {

// The base copies the text, so the views need only last the call.
IOException::IOException(std::string_view operation, const std::filesystem::path& path, std::string_view reason)
    : std::runtime_error(std::string(operation) + " '" + path.string() + "': " + std::string(reason)) {}

}  // namespace Engine
