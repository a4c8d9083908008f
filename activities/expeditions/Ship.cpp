/*
 * Looks up a ship's crew need in its configuration and describes its fields after the base
 * record's.
 */
#include "activities/expeditions/Ship.h"

int Ship::RequiredCrew() const {
    const ShipConfig* config = Config();
    return config ? config->requiredCrew : 0;
}

void Ship::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("amount", amount);
    fields("expeditionID", expeditionID);
}
