/*
 * Claims rewards one by one; Claim reports no result, so a reward that grants nothing doesn't stop
 * the rest.
 */
#include "core/rewards/RewardList.h"

#include "core/Log.h"
#include "core/config/Fields.h"

void RewardList::Claim() const {
    for (const auto& reward : rewards) {
        if (!reward) {
            Log::Wrn("[Rewards] NULL reward in list");
            continue;
        }
        reward->Claim();
    }
}

void RewardList::DescribeFields(FieldVisitor& fields) {
    fields("rewards", rewards);
}
