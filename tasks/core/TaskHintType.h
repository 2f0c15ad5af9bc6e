/*
 * Defines the hint values and, beside them, the table of their names for the enum framework.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay::Tasks {

// HUD buttons that show a press hint while a task is current.
enum class TaskHintType : std::int32_t {
    // Each value is written out, so adding a member between two others does not renumber those
    // that follow.
    None = 0,
    Gameplay_Scavenge = 1,
    Gameplay_Expedition = 2,
    Gameplay_Craft = 3,
    Scav_Park = 100,
    Scav_Diner = 101,
    Scav_Military = 102,
};

}  // namespace Tundralis::Gameplay::Tasks

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::Tasks::TaskHintType> {
    using E = Tundralis::Gameplay::Tasks::TaskHintType;
    static constexpr std::string_view Name = "TaskHintType";
    // Kept by hand next to the enum: a new member needs a row here too, spelled as its enumerator.
    static constexpr Brask::EnumMember<E> Members[] = {
        {E::None, "None"},
        {E::Gameplay_Scavenge, "Gameplay_Scavenge"},
        {E::Gameplay_Expedition, "Gameplay_Expedition"},
        {E::Gameplay_Craft, "Gameplay_Craft"},
        {E::Scav_Park, "Scav_Park"},
        {E::Scav_Diner, "Scav_Diner"},
        {E::Scav_Military, "Scav_Military"},
    };
};
