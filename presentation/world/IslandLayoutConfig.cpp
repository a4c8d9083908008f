/*
 * Lists the fields of the island layout types for a FieldVisitor, each under a string key of its
 * own.
 */
#include "presentation/world/IslandLayoutConfig.h"

void IslandPoint::DescribeFields(FieldVisitor& fields) {
    fields("x", x);
    fields("y", y);
}

void IslandBuildingPlace::DescribeFields(FieldVisitor& fields) {
    fields("generator", generator);
    fields("position", position);
}

void IslandDecoration::DescribeFields(FieldVisitor& fields) {
    fields("art", art);
    fields("position", position);
    fields("size", size);
}

void IslandLayoutConfig::DescribeFields(FieldVisitor& fields) {
    // The base describes its fields first; without this call the visitor would never see them for
    // a layout.
    ScriptableConfig::DescribeFields(fields);
    fields("level", level);
    fields("buildings", buildings);
    fields("spots", spots);
    fields("pathPoints", pathPoints);
    fields("walkRadii", walkRadii);
    fields("decorations", decorations);
}
