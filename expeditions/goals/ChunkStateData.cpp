/*
 * Writes and reads nothing, so a plain state leaves the JSON untouched and ignores its input.
 */
#include "expeditions/goals/ChunkStateData.h"

#include <nlohmann/json.hpp>

namespace Tundralis::Gameplay {

void ChunkStateData::WriteJson(nlohmann::ordered_json&, const Brask::JsonSerializer&) const {}

void ChunkStateData::ReadJson(const nlohmann::ordered_json&, const Brask::JsonSerializer&) {}

}  // namespace Tundralis::Gameplay
