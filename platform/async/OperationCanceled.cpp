#include "platform/async/OperationCanceled.h"

namespace Engine {

OperationCanceled::OperationCanceled() : std::runtime_error("The operation was canceled.") {}

}  // namespace Engine
