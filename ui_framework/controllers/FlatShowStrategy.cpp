/*
 * Defines the shared preset for flat shows, with full screen on.
 */
#include "ui_framework/controllers/FlatShowStrategy.h"

namespace Brask::UICore {

const FlatShowStrategy FlatShowStrategy::Default{true};

}  // namespace Brask::UICore
