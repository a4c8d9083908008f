/*
 * Keeps one modifiers object for the whole program in a function-local static made on first use,
 * so Current() has one to return from the first call.
 */
#include "economy/boost/BoostModifiers.h"

namespace {

std::unique_ptr<BoostModifiers>& Installed() {
    static std::unique_ptr<BoostModifiers> installed = std::make_unique<BoostModifiers>();
    return installed;
}

}  // namespace

BoostModifiers& BoostModifiers::Current() {
    return *Installed();
}

// The previous object is destroyed here, so a reference taken earlier from Current() must not be
// used afterwards.
void BoostModifiers::Install(std::unique_ptr<BoostModifiers> modifiers) {
    Installed() = modifiers ? std::move(modifiers) : std::make_unique<BoostModifiers>();
}
