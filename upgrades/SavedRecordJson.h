#pragma once

#include <nlohmann/json_fwd.hpp>

#include "framework/save/SavedRecordReader.h"

namespace Tundralis {

// The saved-record reader with the two reads the upgrades' groups add: a
// bool member and a bare integer (list entries).
class SavedRecordJson : public Brask::SavedRecordReader {
public:
    using SavedRecordReader::Int;
    static int Int(const nlohmann::json& value);
    static bool Bool(const nlohmann::json& object, const char* name);
};

}  // namespace Tundralis
