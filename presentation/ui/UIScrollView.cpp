/*
 * Scrolls a column of rows by finger and hides the rows that are not wholly inside the window. The
 * scroll state is offset_, in canvas units from the start, and SlideTo is where it is clamped and
 * applied to the content. Each late pass first follows the finger, then refreshes the rows, so
 * rows that changed without a drag are caught too.
 */
#include "presentation/ui/UIScrollView.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

// A row counts as inside when it sticks out by less than this, in pixels.
constexpr float kTolerance = 0.5f;

bool WhollyInside(const engine::Rect& row, const engine::Rect& window) {
    return row.x >= window.x - kTolerance && row.y >= window.y - kTolerance &&
           row.x + row.width <= window.x + window.width + kTolerance &&
           row.y + row.height <= window.y + window.height + kTolerance;
}

}  // namespace

// Idle views hold -1 as their finger, so the id passed must be a real one: -1 would match any idle
// view.
bool UIScrollView::AnyDrags(int fingerId) {
    const auto views = engine::SceneManager::FindObjectsOfType<UIScrollView>();
    return std::any_of(views.begin(), views.end(),
                       [fingerId](const UIScrollView* view) { return view->finger_ == fingerId; });
}

void UIScrollView::Awake() {
    // The content's resting height; SlideTo adds the offset to it instead of accumulating moves.
    if (content) contentStartY_ = content->AnchoredPosition().y;
}

void UIScrollView::OnDisable() {
    finger_ = -1;
}

float UIScrollView::ScrollRange() const {
    const engine::RectTransform* window = Rect();
    if (!content || !window) return 0;
    // Content shorter than the window gives 0, which pins the offset at the start.
    return std::max(0.f, content->Size().y - window->Size().y);
}

float UIScrollView::VerticalNormalizedPosition() const {
    const float range = ScrollRange();
    // With content 1000 and window 400 the range is 600, so an offset of 150 gives 0.75. With
    // nothing to scroll it is 1, the start.
    return range > 0 ? 1 - offset_ / range : 1;
}

void UIScrollView::SetVerticalNormalizedPosition(float position) {
    SlideTo((1 - std::clamp(position, 0.f, 1.f)) * ScrollRange());
}

void UIScrollView::SlideTo(float offset) {
    offset_ = std::clamp(offset, 0.f, ScrollRange());
    if (!content) return;
    const engine::Vec2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({at.x, contentStartY_ + offset_});
    HideRowsOutside();
}

void UIScrollView::LateUpdate() {
    FollowTheFinger();
    HideRowsOutside();
}

void UIScrollView::FollowTheFinger() {
    const auto& fingers = engine::Input::Fingers();
    auto held = std::find_if(fingers.begin(), fingers.end(),
                             [this](const engine::Finger& finger) { return finger.id == finger_; });
    // The held finger has lifted, or there was none: look for a new one. It must be swiping, so a
    // plain tap does not move the list, and must have gone down inside the window, wherever it is
    // now.
    if (held == fingers.end()) {
        finger_ = -1;
        const engine::Rect window = engine::RectTransform::PlacementOf(Owner()).rect;
        held = std::find_if(fingers.begin(), fingers.end(), [&window](const engine::Finger& finger) {
            return finger.isDown && finger.swiping && window.Contains(finger.startScreenPosition);
        });
        if (held == fingers.end()) return;
        // The content catches up with the finger from where it went down.
        finger_ = held->id;
        fingerY_ = held->startScreenPosition.y;
    }
    const float pixelsPerUnit = engine::RectTransform::PlacementOf(Owner()).pixelsPerUnit;
    // Screen pixels count downwards: a finger moving up slides the content up, further into it.
    const float moved = fingerY_ - held->screenPosition.y;
    fingerY_ = held->screenPosition.y;
    // A finger going from y 800 to 780 at 2 pixels per unit adds 10 units to the offset.
    if (moved != 0 && pixelsPerUnit > 0) SlideTo(offset_ + moved / pixelsPerUnit);
}

void UIScrollView::HideRowsOutside() {
    if (!content) return;
    const engine::Rect window = engine::RectTransform::PlacementOf(Owner()).rect;
    for (const auto& row : content->Owner().Children()) {
        const bool inside = WhollyInside(engine::RectTransform::PlacementOf(*row).rect, window);
        // A row only partly inside is hidden whole. SetActive is called just on a change, as this
        // runs every frame.
        if (row->ActiveSelf() != inside) row->SetActive(inside);
    }
}
