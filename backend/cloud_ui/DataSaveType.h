#pragma once

#include <cstdint>

namespace Tundralis::CloudSave {

// Which save a side of the data-conflict window shows.
enum class DataSaveType : std::int32_t { Local = 0, Cloud = 1 };

}  // namespace Tundralis::CloudSave
