#pragma once

namespace Tundralis {

// Where the radio message of a listen-to-radio task stands.
enum class RadioState : int {
    Undefined = -1,
    ToPlay = 0,
    Played = 1,
    Finished = 2,
};

}  // namespace Tundralis
