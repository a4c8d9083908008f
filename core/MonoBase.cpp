/*
 * Looks components up on first request and caches them; a lookup that found nothing is repeated
 * next time.
 */
#include "core/MonoBase.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* MonoBase::Rect() const {
    if (!rect_) rect_ = GetComponent<engine::RectTransform>();
    return rect_.Get();
}

engine::CanvasGroup* MonoBase::CanvasGroup() const {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.Get();
}
