#pragma once

#include <stdexcept>

namespace Engine {

// Thrown in the awaiter when a wait or task ends because it was cancelled.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled();
};

}  // namespace Engine
