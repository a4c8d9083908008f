#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "presentation/ui/OverlayBars.h"

class UIBuildingBuy;
class UIBuildingUpgrade;
class UIClaimCoinBounceTween;
class UIClaimGenerator;
class UIClaimValueTextTween;
class UpgradePanelFocus;

// The interface layer over the island: it makes every building's claim bubble, upgrade panel and buy button
// in layers of its own, and plays the coins and amounts that a collect sends up, reusing the finished ones.
// Nothing of it shows over the bars of the main screen: a piece that touches one is switched off until it is
// clear of them again.
class OverlayClip;

class UIOverlayManager : public MonoBase {
public:
    // Each template makes one inactive instance under the parent it is given.
    template <class T>
    using Template = std::function<T*(engine::SceneObject& parent)>;

    Template<UIClaimGenerator> uiClaimTemplate;
    Template<UIBuildingUpgrade> uiUpgradeTemplate;
    Template<UIBuildingBuy> uiBuyTemplate;
    Template<UIClaimCoinBounceTween> claimJumpCoinObj;
    Template<UIClaimValueTextTween> claimValueTextObj;

    // The layers, each stretched over the interface; later ones are drawn on top.
    engine::Ref<engine::SceneObject> buyParent;
    engine::Ref<engine::SceneObject> claimParent;
    engine::Ref<engine::SceneObject> claimWidgetsParent;
    engine::Ref<engine::SceneObject> claimTextValueWidgetParent;
    engine::Ref<engine::SceneObject> upgradeParent;
    // Which building's upgrade panel shows in full, on the upgrade panels' layer.
    engine::Ref<UpgradePanelFocus> upgradeFocus;

    // The pieces of the interface the overlays keep clear of; hidden ones do not count.
    std::vector<engine::Ref<engine::SceneObject>> bars;

    // Effects that have played to their end, waiting for the next collect.
    std::vector<engine::Ref<UIClaimCoinBounceTween>> freeCoinTweens;
    std::vector<engine::Ref<UIClaimValueTextTween>> freeClaimValuesTweens;

    // Puts the manager on the object with the buildings' templates and its layers as children.
    static UIOverlayManager& Build(engine::SceneObject& object);

    // A new piece for one building; nullptr when a layer or template is missing.
    UIClaimGenerator* RegisterClaim();
    UIBuildingUpgrade* RegisterUpgrade();
    UIBuildingBuy* RegisterBuy();

    // A collect at the point (canvas units from the layers' lower-left corner): a coin bounces out of it and
    // the value rises from it.
    void PlayClaimTweens(engine::Vec2 position, double value);
    void PlayClaimJumpCoin(engine::Vec2 position);
    void PlayClaimTextValue(engine::Vec2 position, double value);

    // Where the bars stand, measured at the start of this frame's late pass, before the overlays follow the
    // camera; the count of changes lets an overlay see cheaply whether they moved.
    const OverlayBars& Bars() const { return bars_; }
    uint64_t BarsVersion() const { return barsVersion_; }

    // Destroys every claim bubble, upgrade panel and buy button: the island is about to be rebuilt.
    void ClearAll();
    // Destroys the node's children, from the last to the first.
    static void DestroyChildren(engine::SceneObject* node);

protected:
    // Measures the bars, then keeps the coins and amounts flying from the bubbles clear of them.
    void LateUpdate() override;

private:
    // Where each bar stands in its parent and the screen's size: the bars are measured again only when these
    // change, since a bar's whole placement is dear and the simulator runs thousands of frames a second.
    struct BarPose {
        bool shown = false;
        engine::Vec3 position{};
        engine::Vec3 scale{};
        friend bool operator==(const BarPose&, const BarPose&) = default;
    };
    bool BarsMayHaveMoved();
    void MeasureBars();
    template <class T>
    T* Register(const Template<T>& make, engine::SceneObject* parent);
    template <class T>
    T* TakeFree(std::vector<engine::Ref<T>>& free, const Template<T>& make, engine::SceneObject* parent);

    OverlayBars bars_;
    // The clips of the coins and amounts that fly from the bubbles, kept as they are made so the late pass
    // needn't look them up among the layers' children every frame.
    std::vector<engine::Ref<OverlayClip>> flyingClips_;
    std::vector<engine::Rect> measured_;
    std::vector<BarPose> poses_;
    std::vector<BarPose> measuredPoses_;
    uint64_t barsVersion_ = 0;
};
