#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

// A list's window onto content taller than itself: a finger that starts inside the window and moves slides
// the content up and down between its start and its end. Nothing may be drawn outside the window, so the
// content's rows that do not fit wholly inside it are hidden while they are out.
class UIScrollView : public MonoBase {
public:
    // The tall node that slides; its height is the content's length.
    engine::Ref<engine::RectTransform> content;

    // 1 at the start of the content (its top in the window), 0 at its end; always 1 when it all fits.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Canvas units the content has slid up from its start.
    float Offset() const { return offset_; }
    // Whether a scroll view is sliding its content under the finger: lifting it ends a drag, not a tap on the
    // row it started on.
    static bool AnyDrags(int fingerId);

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float ScrollRange() const;
    void SlideTo(float offset);
    void FollowTheFinger();
    void HideRowsOutside();

    float contentStartY_ = 0;
    float offset_ = 0;
    // The finger sliding the content and its height on the screen when the content last followed it.
    int finger_ = -1;
    float fingerY_ = 0;
};
