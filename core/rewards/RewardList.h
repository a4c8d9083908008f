#pragma once

#include <memory>
#include <vector>

#include "core/rewards/Reward.h"

// Several rewards granted together, in list order.
class RewardList {
public:
    std::vector<std::unique_ptr<Reward>> rewards;

    // Claims each reward in list order; an empty entry is skipped with a warning.
    void Claim() const;

    void DescribeFields(FieldVisitor& fields);
};
