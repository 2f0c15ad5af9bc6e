/*
 * Converts between messages and exception pointers, so failures can travel inside a Response.
 */
#include "backend/kit/Response.h"

#include <stdexcept>

namespace Korvane::Ormavel {

std::string ExceptionText(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it locally gives access to
        // what().
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::exception_ptr MakeException(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

}  // namespace Korvane::Ormavel
