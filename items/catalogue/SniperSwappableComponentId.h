#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::UI {

// The slots of a sniper rifle whose part pictures the sniper window shows.
enum class SniperSwappableComponentId : std::int32_t {
    Reticle = 0,
    Bullet = 1,
    TopAttachment = 2,
    BottomAttachment = 3,
};

}  // namespace Tundralis::UI

template <>
struct Brask::EnumTraits<Tundralis::UI::SniperSwappableComponentId> {
    using T = Tundralis::UI::SniperSwappableComponentId;
    static constexpr std::string_view Name = "SniperSwappableComponentId";
    static constexpr Brask::EnumMember<T> Members[] = {
        {T::Reticle, "Reticle"},
        {T::Bullet, "Bullet"},
        {T::TopAttachment, "TopAttachment"},
        {T::BottomAttachment, "BottomAttachment"},
    };
};
