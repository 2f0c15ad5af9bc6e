#include "framework/IntExtensions.h"

#include "framework/TextFormat.h"

namespace Brask {

std::string IntExtensions::ToKiloString(int number) {
    if (number < 1000) return TextFormat::FormatInteger(number);
    // Whole tenths of a thousand in integers, so large counts stay exact.
    const int tenths = number / 100;
    return TextFormat::Format("{0:0.#}K", tenths / 10.0);
}

}  // namespace Brask
