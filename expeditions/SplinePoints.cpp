/*
 * Turns a JSON list into points strictly, so that one malformed entry rejects the whole list.
 */
#include "expeditions/SplinePoints.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis::Gameplay {

std::vector<glm::vec3> ReadSplinePoints(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<glm::vec3> read;
    const nlohmann::json* points = fields.Raw(field);
    if (points == nullptr) return read;
    // Checked before the loop because nlohmann also iterates objects: {"a": [1, 2, 3]} would
    // otherwise read as one point.
    if (!points->is_array()) fields.Fail(field, "expected a list of [x, y, z] points");
    for (const nlohmann::json& point : *points) {
        // The size test comes before the indexing; [1, 2] fails here and point[2] is not touched.
        if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
            !point[2].is_number())
            fields.Fail(field, "expected a list of [x, y, z] points");
        read.emplace_back(Engine::UntrustedJson::Float(point[0]),
                          Engine::UntrustedJson::Float(point[1]),
                          Engine::UntrustedJson::Float(point[2]));
    }
    return read;
}

}  // namespace Tundralis::Gameplay
