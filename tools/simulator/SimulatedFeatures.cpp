/*
 * Holds the one shared set of feature steps, created on first use.
 */
#include "tools/simulator/SimulatedFeatures.h"

SimulatedFeatures& SimulatedFeatures::Installed() {
    static SimulatedFeatures installed;
    return installed;
}
