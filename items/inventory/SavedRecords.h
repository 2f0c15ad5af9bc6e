#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tundralis::SavedRecords {

// The one text builder every holder builds its save texts in (one at a time,
// on the main thread); it keeps its capacity between saves.
std::string& SharedTextBuilder();
// Split buffers reused by every load (depth 0 for records, 1 for fields).
std::vector<std::string_view>& SplitBuffer(int depth);

// The text as a 32-bit decimal; 0, logged as `failurePrefix` + text, when it is none.
std::int32_t ParseProperty(std::string_view property, const char* failurePrefix);

// The worn GUIDs of a slot map joined by the delimiter, in map order, in the shared builder.
template <typename SlotMap>
const std::string& JoinEquipped(const SlotMap& equipped, char delimiter) {
    std::string& text = SharedTextBuilder();
    text.clear();
    bool first = true;
    for (const auto& [slot, guid] : equipped) {
        if (!first) text += delimiter;
        text += guid;
        first = false;
    }
    return text;
}

// The parts of `text` between the delimiters, empty ones included; views into `text`.
void Split(std::string_view text, char delimiter, std::vector<std::string_view>& parts);
// A whole signed 32-bit decimal ("+" allowed, nothing else around it).
bool TryParseInt(std::string_view text, std::int32_t& value);
// Appends the decimal text without any allocation beyond the text's growth.
void AppendInt(std::string& text, std::int64_t value);
// Rounded half to even, held inside the 32-bit range.
std::int32_t RoundToInt32(float value);

}  // namespace Tundralis::SavedRecords
