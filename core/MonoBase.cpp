#include "core/MonoBase.h"

#include "engine/ui/CanvasGroup.h"

engine::CanvasGroup* MonoBase::CanvasGroup() const {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.Get();
}
