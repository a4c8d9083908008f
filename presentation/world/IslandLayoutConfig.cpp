#include "presentation/world/IslandLayoutConfig.h"

void IslandPoint::DescribeFields(FieldVisitor& fields) {
    fields("x", x);
    fields("y", y);
}

void IslandBuildingPlace::DescribeFields(FieldVisitor& fields) {
    fields("generator", generator);
    fields("position", position);
}

void IslandLayoutConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("level", level);
    fields("buildings", buildings);
    fields("spots", spots);
    fields("pathPoints", pathPoints);
}
