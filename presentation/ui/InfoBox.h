#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// The short notice that pops up in the middle of the screen and fades away by itself ("Not enough gems").
class InfoBox : public Singleton<InfoBox> {
public:
    engine::Ref<engine::Text> txtInfo;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::CanvasGroup> canvas;

    // Shows the notice on the scene's box.
    static void Show(std::string_view text);
    void ShowMessage(std::string_view text);
};
