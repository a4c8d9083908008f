#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"

class UIScrollView;

// Beside a scroll view: every time the view is shown again, its content is back at the start.
class ScrollReseter : public MonoBase {
public:
    // Found on its own object when it wakes.
    engine::Ref<UIScrollView> scroll;

protected:
    void Awake() override;
    void OnEnable() override;
};
