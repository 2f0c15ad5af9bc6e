// The combined save file's reader: any text either reads as a save or fails
// with an empty map; only a document with the pair list whose every pair has
// both texts is a save (other JSON is not); a save that was read writes back
// to text that reads the same.
#include <nlohmann/json.hpp>

#include "framework/save/SerializableData.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/SameEntries.h"

namespace {

bool IsSaveDocument(const nlohmann::json& document) {
    if (!document.is_object()) return false;
    const auto list = document.find("_serializedData");
    if (list == document.end() || !list->is_array()) return false;
    for (const auto& pair : *list) {
        if (!pair.is_object()) return false;
        const auto key = pair.find("_k");
        const auto value = pair.find("_v");
        if (key == pair.end() || !key->is_string() || value == pair.end() || !value->is_string()) return false;
    }
    return true;
}

}  // namespace

FUZZ_TARGET(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Brask::SerializableData save;
    std::string failure;
    const auto result = save.ReadJson(text, failure);
    if (result != Brask::SerializableData::ReadResult::Document) {
        Fuzz::Check(save.Dict.empty(), "a save that did not read left pairs behind");
        return 0;
    }
    // The fast reader and the general one must both refuse what is not JSON.
    Fuzz::Check(nlohmann::json::accept(text), "text that is not JSON read as a save");
    Fuzz::Check(IsSaveDocument(nlohmann::json::parse(text)), "JSON that is no save read as one", text);

    const std::string written = save.ToJson();
    Brask::SerializableData again;
    Fuzz::Check(again.ReadJson(written, failure) == Brask::SerializableData::ReadResult::Document,
                "a written save does not read back", failure);
    Fuzz::Check(Fuzz::SameEntries(save.Dict, again.Dict), "a written save reads back different pairs", written);
    Fuzz::Check(again.ToJson() == written, "a save read back writes different text", written);
    return 0;
}
