#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "engine/Object.h"
#include "engine/Signal.h"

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

protected:
    // The services' short notices (the rating prompt's) show in the box too.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription toast_;
};
