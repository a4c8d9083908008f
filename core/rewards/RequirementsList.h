#pragma once

#include <memory>
#include <vector>

#include "core/rewards/Requirement.h"

// Conditions that must all hold, checked in list order.
class RequirementsList {
public:
    std::vector<std::unique_ptr<Requirement>> requirements;

    // True when every requirement is met (an empty list is met). Stops at the first one that is not; an
    // empty entry is skipped with a warning.
    bool AreMet() const;

    void DescribeFields(FieldVisitor& fields);
};
