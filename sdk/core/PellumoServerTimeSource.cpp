/*
 * Passes both server-time calls straight on to the Pellumo facade, keeping no state and moving the
 * callback along.
 */
#include "sdk/core/PellumoServerTimeSource.h"

#include <utility>

#include "sdk/core/Pellumo.h"

namespace Pellumo::PellumoSpace {

std::int64_t PellumoServerTimeSource::GetServerTime() { return Pellumo::GetServerTime(); }

void PellumoServerTimeSource::GetServerTimeAsync(Callback onComplete) {
    Pellumo::GetServerTimeAsync(std::move(onComplete));
}

}  // namespace Pellumo::PellumoSpace
