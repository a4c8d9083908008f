#pragma once

#include <optional>

#include "economy/shop/ShopPanelState.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The shop: a time skip for gems that makes every building produce hours at once, and the day's ladder of
// free gems, one step per rewarded video, with the countdown to its renewal once it is climbed.
class UIShopComponent : public UIWindow {
public:
    engine::Ref<engine::Text> txtSkipHours;
    engine::Ref<MButton> btnSkip;
    engine::Ref<engine::Text> txtCounter;
    engine::Ref<engine::Text> txtTimer;
    engine::Ref<MButton> btnFree;
    engine::Ref<MButton> btnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::optional<ShopPanelState> state_;
    engine::Subscription skip_;
    engine::Subscription free_;
    engine::Subscription close_;
};

// The shop panel under the windows node, closed.
UIShopComponent& BuildShopPanel(engine::SceneObject& windows);
