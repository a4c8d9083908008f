/*
 * Checks requirements until one fails; those after it are not evaluated and log nothing.
 */
#include "core/rewards/RequirementsList.h"

#include "core/Log.h"
#include "core/config/Fields.h"

bool RequirementsList::AreMet() const {
    for (const auto& requirement : requirements) {
        if (!requirement) {
            Log::Wrn("NULL requirement in list");
            // A list of nothing but empty entries therefore counts as met.
            continue;
        }
        if (!requirement->IsMet()) return false;
    }
    return true;
}

void RequirementsList::DescribeFields(FieldVisitor& fields) {
    fields("requirements", requirements);
}
