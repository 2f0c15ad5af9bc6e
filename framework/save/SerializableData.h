#pragma once

#include <string>
#include <string_view>

#include "platform/core/OrderedMap.h"

namespace Brask {

// The save file's document: {"_serializedData":[{"_k":..,"_v":..}, ...]}.
// The list exists only in the file; in memory the pairs live in Dict, in the
// order their keys first entered it.
class SerializableData {
public:
    enum class ReadResult {
        Document,    // read; Dict holds its pairs
        NoDocument,  // empty text: nothing to read, not a failure
        Failed,      // not a save document; the reason says why
    };

    // The live map the store reads and writes.
    Engine::OrderedMap<std::string, std::string> Dict;

    // Compact JSON of Dict in its order.
    std::string ToJson() const;
    // The same appended to `out` (a reused buffer keeps its capacity).
    void AppendJson(std::string& out) const;

    // Replaces Dict with the document's pairs in list order; the first of a
    // repeated key wins. Unknown members are ignored. A document without the
    // list, or with a pair lacking either text, is no save and fails (an
    // empty list is an empty save). On failure Dict is left empty. Never throws.
    ReadResult ReadJson(std::string_view json, std::string& failure);
};

}  // namespace Brask
