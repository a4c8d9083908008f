#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

// The one small message panel for short notices: shows a line of text for a few seconds, then hides.
class InfoBox : public Singleton<InfoBox> {
public:
    static constexpr float kShownSeconds = 2.5f;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> text;

    static void Show(const std::string& message);
    void ShowMessage(const std::string& message);

private:
    engine::Tween hide_;
};
