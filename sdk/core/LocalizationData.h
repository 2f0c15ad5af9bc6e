#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// One row of section localization: a text key and its text per language column.
struct LocalizationData {
    std::string code;
    std::string ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
};

}  // namespace Pellumo::PellumoSpace
