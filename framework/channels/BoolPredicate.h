#pragma once

#include "framework/channels/FuncChannelSO.h"

namespace Tundralis {

// A channel answering a yes-or-no question; false when nobody answers.
class BoolPredicate : public FuncChannelSO<bool> {};

}  // namespace Tundralis
