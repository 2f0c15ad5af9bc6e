/*
 * Keeps the resolver map in a function-local static, built on the first call, so a registration
 * made during static initialisation already finds it.
 */
#include "audio/core/AudioServices.h"

namespace KorvaneAudio {

std::unordered_map<std::type_index, std::function<void*()>>& AudioServices::Map() {
    static std::unordered_map<std::type_index, std::function<void*()>> map;
    return map;
}

}  // namespace KorvaneAudio
