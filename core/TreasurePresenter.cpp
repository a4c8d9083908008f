/*
 * Keeps one pointer without owning the presenter. A later Install replaces it, and removing the
 * replaced presenter then changes nothing.
 */
#include "core/TreasurePresenter.h"

namespace {

TreasurePresenter* installed = nullptr;

}  // namespace

TreasurePresenter* TreasurePresenter::Current() {
    return installed;
}

void TreasurePresenter::Install(TreasurePresenter& presenter) {
    installed = &presenter;
}

void TreasurePresenter::Remove(const TreasurePresenter& presenter) {
    if (installed == &presenter) installed = nullptr;
}
