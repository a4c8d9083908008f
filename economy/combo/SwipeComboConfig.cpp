/*
 * Adds the five combo tuning numbers to the fields of the base class, which are visited first.
 */
#include "economy/combo/SwipeComboConfig.h"

#include "core/config/Fields.h"

void SwipeComboConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("activationThreshold", activationThreshold);
    fields("deactivationThreshold", deactivationThreshold);
    fields("gain", gain);
    fields("decreaseSpeed", decreaseSpeed);
    fields("maxMultiplier", maxMultiplier);
}
