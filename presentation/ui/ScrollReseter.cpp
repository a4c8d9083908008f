/*
 * Scrolls back on every enable; normalized position 1 is the content's start.
 */
#include "presentation/ui/ScrollReseter.h"

#include "presentation/ui/UIScrollView.h"

void ScrollReseter::Awake() {
    if (!scroll) scroll = GetComponent<UIScrollView>();
}

void ScrollReseter::OnEnable() {
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}
