/*
 * Creates the one state that the source's copies and tokens share.
 */
#include "platform/async/CancellationTokenSource.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}

}  // namespace Engine
