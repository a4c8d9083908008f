/*
 * Keeps a non-owning pointer to the presenter in use.
 */
#include "core/rewards/RewardPresenter.h"

namespace {

RewardPresenter* installed = nullptr;

}  // namespace

RewardPresenter* RewardPresenter::Current() {
    return installed;
}

void RewardPresenter::Install(RewardPresenter& presenter) {
    installed = &presenter;
}

void RewardPresenter::Remove(const RewardPresenter& presenter) {
    // Removing a presenter that has already been replaced leaves the newer one installed.
    if (installed == &presenter) installed = nullptr;
}
