/*
 * Looks up claimed stages and carries a pass record to JSON text and back. Writing puts the text
 * together by hand, while reading parses it and checks the values before the record is handed out.
 * The member names are spelled out on both sides, so a renamed one has to change in both or saved
 * passes no longer read.
 */
#include "passes/BattlePass.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

bool BattlePass::IsClaimed(int tier, int stage) const {
    return std::find(ClaimedStages.begin(), ClaimedStages.end(), ClaimedStage{tier, stage}) != ClaimedStages.end();
}

std::string BattlePass::ToJson() const {
    std::string out = "{\"_id\":";
    Engine::JsonText::AppendString(out, Id, Engine::JsonText::BrokenUtf8::PerSequence);
    out += ",\"_startTime\":";
    Engine::JsonText::AppendInteger(out, StartTime);
    out += ",\"_endTime\":";
    Engine::JsonText::AppendInteger(out, EndTime);
    out += ",\"_claimedStages\":[";
    bool first = true;
    for (const ClaimedStage& claimed : ClaimedStages) {
        // The comma goes before each entry but the first, so an empty list stays "[]".
        out += first ? "{\"_tier\":" : ",{\"_tier\":";
        first = false;
        Engine::JsonText::AppendInteger(out, claimed.tier);
        out += ",\"_stage\":";
        Engine::JsonText::AppendInteger(out, claimed.stage);
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<BattlePass> BattlePass::FromJson(const std::string& key, const std::string& text) {
    using Reader = Brask::SavedRecordReader;
    BattlePass pass;
    const bool read = Reader::Read(key, text, "a pass record", [&pass](const nlohmann::json& document) {
        const nlohmann::json& id = Reader::Member(document, "_id");
        if (!id.is_string() || id.get<std::string>().empty()) throw Reader::NotRecord("'_id' is no GUID");
        pass.Id = id.get<std::string>();
        pass.StartTime = Reader::Long(document, "_startTime");
        pass.EndTime = Reader::Long(document, "_endTime");
        // Equal times pass: 100 to 100 is a span, 100 to 99 is refused.
        if (pass.StartTime < 0 || pass.EndTime < pass.StartTime)
            throw Reader::NotRecord("the pass's times are no span of Unix seconds");
        for (const nlohmann::json& claimed : Reader::Array(document, "_claimedStages")) {
            const ClaimedStage stage{Reader::Int(claimed, "_tier"), Reader::Int(claimed, "_stage")};
            if (stage.tier < 0 || stage.stage < 0) throw Reader::NotRecord("a claimed stage is negative");
            // A repeated pair is kept once: (0, 1), (0, 1), (1, 0) gives two stages, in saved
            // order.
            if (!pass.IsClaimed(stage.tier, stage.stage)) pass.ClaimedStages.push_back(stage);
        }
    }, "no pass runs");
    // A pass filled partway by a failed read is dropped here.
    if (!read) return std::nullopt;
    return pass;
}

}  // namespace Tundralis
