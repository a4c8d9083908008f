/*
 * Routes results through one non-owning pointer, so a presenter must call Remove before it is
 * destroyed. A later Install replaces the earlier presenter, whose own Remove then changes
 * nothing.
 */
#include "core/MiniGameResultPresenter.h"

#include <utility>

namespace {

MiniGameResultPresenter* installed = nullptr;

}  // namespace

MiniGameResultPresenter* MiniGameResultPresenter::Current() {
    return installed;
}

void MiniGameResultPresenter::Install(MiniGameResultPresenter& presenter) {
    installed = &presenter;
}

void MiniGameResultPresenter::Remove(const MiniGameResultPresenter& presenter) {
    if (installed == &presenter) installed = nullptr;
}

void MiniGameResultPresenter::Present(const MiniGameResult& result, std::function<void()> onDismissed) {
    if (installed) {
        installed->Show(result, std::move(onDismissed));
    } else if (onDismissed) {
        // Runs before Present returns; an empty callback is skipped.
        onDismissed();
    }
}
