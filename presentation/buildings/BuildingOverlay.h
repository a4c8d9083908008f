#pragma once

#include <cstdint>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

class BuildingComponent;
class OverlayClip;
namespace engine {
class Camera;
class Canvas;
}  // namespace engine

// A building's piece of the interface (its claim bubble, buy button or upgrade panel) that stands over the
// building on the screen wherever the camera moves. The overlay manager (GM's UIOverlay) makes them.
class BuildingOverlay : public MonoBase {
public:
    engine::Ref<BuildingComponent> building;
    // World units from the building's foot to the overlay's pivot, so it keeps its place at every zoom.
    engine::Vec3 worldOffset{0, 0, 0};

    // Moves the overlay over its building now, and shows it only while it is clear of the bars.
    void Place();

protected:
    // Follows the building only when the camera, the screen or the building moved: the balance simulator
    // runs thousands of frames a second with every overlay standing still.
    void LateUpdate() override;

private:
    // What the overlay's place on the screen depends on.
    struct View {
        const engine::Camera* camera = nullptr;
        engine::Vec3 cameraPosition{};
        float orthographicSize = 0;
        engine::Vec2 screenSize{};
        engine::Vec3 anchor{};
        friend bool operator==(const View&, const View&) = default;
    };
    View CurrentView() const;
    // Switches the overlay off while it touches one of the main screen's bars; the bars move on their own too
    // (a menu button pops in, the upgrade mode's bar slides up), so this follows them without placing the
    // overlay again.
    void KeepClear();

    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<OverlayClip> clip_;
    View placedAt_;
    uint64_t clearedAt_ = 0;
};
