/*
 * Reads the two GUIDs that name an expedition segment, then asks the progress model about that
 * segment on each check, keeping no result in between.
 */
#include "tasks/core/ExpeditionSegmentCompletedTaskCompletionSource.h"

#include <string>

#include "framework/Guid.h"
#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionSegmentsProgress.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// GUIDs are checked while reading, so a broken text fails its asset, not a frame.
SerializableGuid ReadGuid(const Engine::FieldReader& fields, std::string_view field) {
    const std::string text = fields.String(field);
    Brask::Guid parsed;
    // Empty text skips the parse and is accepted, so only text that is present but malformed
    // fails.
    if (!text.empty() && !Brask::Guid::TryParse(text, parsed)) fields.Fail(field, "'" + text + "' is no GUID");
    // The parsed value serves only as a check; the text itself is stored and converted by ToGuid
    // when IsCompleted runs.
    return SerializableGuid(text);
}

}  // namespace

void ExpeditionSegmentCompletedTaskCompletionSource::ReadFields(Engine::FieldReader& fields) {
    _expeditionId = ReadGuid(fields, "_expeditionId");
    _segmentId = ReadGuid(fields, "_segmentId");
}

bool ExpeditionSegmentCompletedTaskCompletionSource::IsCompleted(IModelsHolder* models) const {
    auto* progress = ModelsHolderExtensions::Find<Expeditions::IExpeditionSegmentsProgress>(models);
    if (progress == nullptr) return false;
    return progress->IsExpeditionSegmentCompleted(_expeditionId.ToGuid(), _segmentId.ToGuid());
}

}  // namespace Tundralis::Gameplay::Tasks
