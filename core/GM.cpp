/*
 * Keeps the building registry in a function-local static, built on first call.
 */
#include "core/GM.h"

ObjectCollection<BuildingComponent>& GM::Buildings() {
    static ObjectCollection<BuildingComponent> buildings;
    return buildings;
}
