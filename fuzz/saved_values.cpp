// The texts saved values and versions are read from: whatever reads as a
// value writes back in a form that reads as the same value, and a version
// reads back from its own text.
#include <cmath>
#include <cstring>
#include <string>

#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SavedText.h"
#include "framework/save/Version.h"
#include "fuzz/support/FuzzSupport.h"

using Brask::SavedText;

FUZZ_TARGET(data, size) {
    const std::string_view text = Fuzz::Text(data, size);

    bool flag = false;
    if (SavedText::TryParseBool(text, flag)) {
        // Starts as the opposite of flag, so a parser that returned true without storing a value
        // would fail the comparison.
        bool again = !flag;
        Fuzz::Check(SavedText::TryParseBool(SavedText::FromBool(flag), again) && again == flag,
                    "a flag does not read back", text);
    }

    std::int32_t number = 0;
    // Values are compared, not texts: the input may spell a number differently from std::to_string
    // as long as both read as the same number.
    if (SavedText::TryParseInt(text, number)) {
        std::int32_t again = 0;
        Fuzz::Check(SavedText::TryParseInt(std::to_string(number), again) && again == number,
                    "an int does not read back", text);
    }

    std::int64_t wide = 0;
    if (SavedText::TryParseLong(text, wide)) {
        std::int64_t again = 0;
        Fuzz::Check(SavedText::TryParseLong(std::to_string(wide), again) && again == wide,
                    "a long does not read back", text);
    }

    float real = 0;
    if (SavedText::TryParseFloat(text, real)) {
        const std::string form = SavedText::FromFloat(real);
        float again = 0;
        Fuzz::Check(SavedText::TryParseFloat(form, again), "a float's written form does not read", form);
        // Equal bits pass first. NaN needs its own case because it equals nothing, itself
        // included, and its bits may change on the way through text. Zeros pass whatever their
        // sign, so -0 may come back as 0.
        Fuzz::Check(std::memcmp(&again, &real, sizeof real) == 0 || (std::isnan(again) && std::isnan(real)) ||
                        (again == 0.0f && real == 0.0f),
                    "a float reads back as another value", form);
    }

    Brask::Version version;
    if (Brask::Version::TryParse(text, version)) {
        Brask::Version again(9, 9, 9, 9);
        const std::string form = version.ToString();
        Fuzz::Check(Brask::Version::TryParse(form, again) && again == version, "a version does not read back", form);
        // ParseVersion gets the input itself, not the rewritten form, so both readers must agree
        // on each text that TryParse accepts.
        Fuzz::Check(Brask::ModelDataUpdates::ParseVersion(Brask::DataGroupKey::None, text) == version,
                    "a data version reads differently from a version", text);
    }
    return 0;
}
