/*
 * Names the three values of one threshold for whichever visitor is passed in.
 */
#include "economy/balance/LevelThreshold.h"

#include "core/config/Fields.h"

void LevelThreshold::DescribeFields(FieldVisitor& fields) {
    fields("type", type);
    fields("level", level);
    fields("multiplier", multiplier);
}
