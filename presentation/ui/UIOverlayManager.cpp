/*
 * Creates the overlay pieces for buildings, runs the collect effects and tracks the screen areas
 * that the overlays avoid. Pieces pass through Clipped, which gives them the OverlayClip that can
 * switch them off. Effects are pooled: a finished coin or amount puts itself on a free list, and
 * the next collect takes it from there before making a new one. In the late pass the bars are
 * measured first and the flying effects are then checked against the result, while a version
 * number tells others that the areas changed.
 */
#include "presentation/ui/UIOverlayManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/buildings/UIClaimCoinBounceTween.h"
#include "presentation/buildings/UIClaimGenerator.h"
#include "presentation/buildings/UIClaimValueTextTween.h"
#include "presentation/buildings/UpgradePanelFocus.h"
#include "presentation/ui/OverlayClip.h"

namespace {

// The layer fills its parent, so a position inside it can be compared directly with the bars,
// which are in canvas units from the lower-left corner.
engine::SceneObject& StretchedLayer(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& layer = parent.CreateChild(std::move(name));
    layer.AddComponent<engine::RectTransform>().StretchToParent();
    return layer;
}

template <class T>
T* Clipped(T* overlay) {
    // A template may give nullptr, which is passed on without a clip.
    if (overlay) overlay->Owner().template AddComponent<OverlayClip>();
    return overlay;
}

}  // namespace

UIOverlayManager& UIOverlayManager::Build(engine::SceneObject& object) {
    auto& manager = object.AddComponent<UIOverlayManager>();
    manager.uiClaimTemplate = &UIClaimGenerator::Create;
    manager.uiUpgradeTemplate = &UIBuildingUpgrade::Create;
    manager.uiBuyTemplate = &UIBuildingBuy::Create;
    manager.claimJumpCoinObj = &UIClaimCoinBounceTween::Create;
    manager.claimValueTextObj = &UIClaimValueTextTween::Create;
    // Bottom to top: a claim's coin and amount fly over the bubbles, and an open upgrade panel covers the
    // buy buttons around it.
    manager.buyParent = &StretchedLayer(object, "Buy Buttons");
    manager.claimParent = &StretchedLayer(object, "Claim Bubbles");
    manager.claimWidgetsParent = &StretchedLayer(object, "Claim Coins");
    manager.claimTextValueWidgetParent = &StretchedLayer(object, "Claim Values");
    manager.upgradeParent = &StretchedLayer(object, "Upgrade Panels");
    // Needs the upgrade layer, so it comes after that layer is made.
    manager.upgradeFocus = &manager.upgradeParent->AddComponent<UpgradePanelFocus>();
    return manager;
}

template <class T>
T* UIOverlayManager::Register(const Template<T>& make, engine::SceneObject* parent) {
    // Nothing is made in this case, so callers of the Register methods have to be ready for
    // nullptr.
    if (!make || !parent) {
        Log::Wrn("[UIOverlay] A building asked for a piece the overlay has no layer or template for");
        return nullptr;
    }
    return Clipped(make(*parent));
}

UIClaimGenerator* UIOverlayManager::RegisterClaim() {
    return Register(uiClaimTemplate, claimParent.Get());
}

UIBuildingUpgrade* UIOverlayManager::RegisterUpgrade() {
    return Register(uiUpgradeTemplate, upgradeParent.Get());
}

UIBuildingBuy* UIOverlayManager::RegisterBuy() {
    return Register(uiBuyTemplate, buyParent.Get());
}

template <class T>
T* UIOverlayManager::TakeFree(std::vector<engine::Ref<T>>& free, const Template<T>& make,
                              engine::SceneObject* parent) {
    // Takes the most recently finished effect first. References whose object is gone are dropped
    // on the way, and a new instance is made only once the list is empty.
    while (!free.empty()) {
        engine::Ref<T> instance = free.back();
        free.pop_back();
        if (instance) return instance.Get();
    }
    T* made = make && parent ? Clipped(make(*parent)) : nullptr;
    // Done for new instances only: a reused one has been in the list since it was made, and adding
    // it again would check it twice a frame.
    if (made) flyingClips_.emplace_back(made->Owner().template GetComponent<OverlayClip>());
    return made;
}

void UIOverlayManager::PlayClaimTweens(engine::Vec2 position, double value) {
    PlayClaimJumpCoin(position);
    PlayClaimTextValue(position, value);
}

void UIOverlayManager::PlayClaimJumpCoin(engine::Vec2 position) {
    UIClaimCoinBounceTween* coin = TakeFree(freeCoinTweens, claimJumpCoinObj, claimWidgetsParent.Get());
    if (!coin) return;
    // The effect returns itself to the free list when it ends. Both are held as references, and
    // the manager is tested first because it may be gone by then.
    coin->Play(position, [self = engine::Ref<UIOverlayManager>(this), coin = engine::Ref(coin)] {
        if (self) self->freeCoinTweens.push_back(coin);
    });
}

void UIOverlayManager::PlayClaimTextValue(engine::Vec2 position, double value) {
    UIClaimValueTextTween* text =
        TakeFree(freeClaimValuesTweens, claimValueTextObj, claimTextValueWidgetParent.Get());
    if (!text) return;
    text->Play(position, value, [self = engine::Ref<UIOverlayManager>(this), text = engine::Ref(text)] {
        if (self) self->freeClaimValuesTweens.push_back(text);
    });
}

bool UIOverlayManager::BarsMayHaveMoved() {
    poses_.clear();
    // The screen size takes the first entry, so a resize alone makes the lists differ even if no
    // bar moved.
    poses_.push_back({true, {engine::Screen::Size().x, engine::Screen::Size().y, 0}, {}});
    for (const auto& bar : bars) {
        const bool shown = bar && bar->ActiveInHierarchy();
        // A hidden bar is recorded with a zero pose, so moving it while hidden causes no new
        // measurement, but showing it does.
        poses_.push_back({shown, shown ? bar->GetTransform().localPosition : engine::Vec3{},
                          shown ? bar->GetTransform().localScale : engine::Vec3{}});
    }
    if (poses_ == measuredPoses_) return false;
    // The new poses become the ones to compare with next time; the old list is kept as a buffer
    // and cleared on the next call.
    std::swap(poses_, measuredPoses_);
    return true;
}

void UIOverlayManager::MeasureBars() {
    const engine::Canvas* canvas = engine::Canvas::Of(Owner());
    // The canvas is tested first because BarsMayHaveMoved stores the new poses: asked without a
    // canvas, it would use up the change and the bars would stay unmeasured.
    if (!canvas || !BarsMayHaveMoved()) return;
    const float scale = canvas->ScaleFactor();
    const float height = canvas->SizeInUnits().y;
    measured_.clear();
    for (const auto& bar : bars) {
        if (!bar || !bar->ActiveInHierarchy()) continue;
        // Screen pixels count down from the top, canvas units up from the bottom.
        const engine::Rect rect = engine::RectTransform::PlacementOf(*bar).rect;
        // With scale 2 and a canvas 960 units high, a bar at pixel y 0 that is 200 pixels high
        // gets its lower edge at 960 - 200 / 2 = 860 and a height of 100, so it ends at the top,
        // 960.
        measured_.push_back({rect.x / scale, height - (rect.y + rect.height) / scale, rect.width / scale,
                             rect.height / scale});
    }
    // A pose can change without moving any area, for instance when a bar without size is shown;
    // the version then stays, and overlays comparing it have nothing to redo.
    if (measured_ == bars_.areas) return;
    std::swap(measured_, bars_.areas);
    ++barsVersion_;
}

void UIOverlayManager::LateUpdate() {
    // Without a display nothing is drawn to keep clear of the bars: the manager leaves the late pass for
    // good.
    if (!engine::Application::HasDisplay()) return MonoBase::LateUpdate();
    MeasureBars();
    // The buildings' own pieces keep themselves clear when they follow the camera.
    std::erase_if(flyingClips_, [](const auto& clip) { return !clip; });
    for (const auto& clip : flyingClips_) {
        // Effects waiting in the free lists are skipped while inactive. The list was purged just
        // above, so each clip can be used without a test.
        if (clip->Owner().ActiveSelf()) clip->Keep(bars_);
    }
}

// The coin and amount layers are left alone, so effects in flight and those in the free lists
// outlive the rebuild.
void UIOverlayManager::ClearAll() {
    DestroyChildren(claimParent.Get());
    DestroyChildren(upgradeParent.Get());
    DestroyChildren(buyParent.Get());
}

void UIOverlayManager::DestroyChildren(engine::SceneObject* node) {
    if (!node) return;
    const auto& children = node->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}
