// The saved text of the story scenes' state-changeable objects: any text is
// read or refused without a crash, and what reads writes back to a text that
// reads as the same records.
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "player/world/SceneStateChangableObjectsDataWrapper.h"

using Tundralis::Gameplay::SceneStateChangableObjectsDataWrapper;

FUZZ_TARGET(data, size) {
    const std::string text(Fuzz::Text(data, size));
    std::string why;
    const auto records = SceneStateChangableObjectsDataWrapper::Read(text, why);
    if (!records) return 0;
    const std::string written = SceneStateChangableObjectsDataWrapper::Write(*records);
    const auto again = SceneStateChangableObjectsDataWrapper::Read(written, why);
    Fuzz::Check(again.has_value(), "written records do not read", written);
    if (!again) return 0;
    Fuzz::Check(again->size() == records->size(), "written records read as another count", written);
    auto left = records->begin();
    auto right = again->begin();
    for (; left != records->end() && right != again->end(); ++left, ++right)
        Fuzz::Check(left->first == right->first && left->second == right->second, "a record reads back changed", written);
    return 0;
}
