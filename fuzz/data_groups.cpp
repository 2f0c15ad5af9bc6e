// The save snapshot by data group (the cloud payload): any text reads as a
// snapshot or fails, every value of a read one answers each typed getter the
// way the saved-text rules say, and a snapshot writes back to text that reads
// and writes the same.
#include <cmath>
#include <cstring>

#include "framework/save/DataByGroups.h"
#include "framework/save/SavedText.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

// Each getter of a group answers what the saved-text parser makes of the text.
void CheckGetters(const Brask::ModelDataUpdates& updates) {
    for (const auto& [key, value] : updates) {
        const std::string* text = value.AsText();
        Fuzz::Check(text != nullptr, "a read value is not a text");
        std::int32_t asInt = 0;
        const bool isInt = Brask::SavedText::TryParseInt(*text, asInt);
        Fuzz::Check(updates.GetInt(key, -7, false) == (isInt ? asInt : -7), "GetInt differs from the parser", *text);
        std::int64_t asLong = 0;
        const bool isLong = Brask::SavedText::TryParseLong(*text, asLong);
        Fuzz::Check(updates.GetLong(key, -7, false) == (isLong ? asLong : -7), "GetLong differs from the parser", *text);
        Fuzz::Check(!isInt || (isLong && asLong == asInt), "an int text reads as another long", *text);
        float asFloat = 0;
        const bool isFloat = Brask::SavedText::TryParseFloat(*text, asFloat);
        const float got = updates.GetFloat(key, -7.0f, false);
        const float want = isFloat ? asFloat : -7.0f;
        Fuzz::Check(std::memcmp(&got, &want, sizeof got) == 0 || (std::isnan(got) && std::isnan(want)),
                    "GetFloat differs from the parser", *text);
        bool asBool = false;
        const bool isBool = Brask::SavedText::TryParseBool(*text, asBool);
        Fuzz::Check(updates.GetBool(key, true, false) == (isBool ? asBool : true), "GetBool differs from the parser",
                    *text);
        Fuzz::Check(updates.GetString(key, "", false) == *text, "GetString is not the saved text", *text);
    }
}

}  // namespace

FUZZ_TARGET(data, size) {
    Brask::DataByGroups snapshot;
    std::string failure;
    if (!Brask::DataByGroups::TryFromJson(Fuzz::Text(data, size), snapshot, &failure)) return 0;
    for (const auto& [group, updates] : snapshot.DataByGroup()) {
        Fuzz::Check(updates.DataGroupKey() == group, "a group's values name another group");
        CheckGetters(updates);
    }

    const std::string written = snapshot.ToJson();
    Brask::DataByGroups again;
    Fuzz::Check(Brask::DataByGroups::TryFromJson(written, again, &failure), "a written snapshot does not read back",
                failure);
    Fuzz::Check(again.DataByGroup().size() == snapshot.DataByGroup().size(), "a snapshot read back lost groups");
    Fuzz::Check(again.ToJson() == written, "a snapshot read back writes different text", written);
    return 0;
}
