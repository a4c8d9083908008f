#include "presentation/minigames/FishingView.h"

#include <cmath>

#include "activities/minigames/FishingController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/minigames/MiniGamePalette.h"

namespace {

constexpr engine::Color kSky = engine::Color::FromRgb(0x8fd3f4);
constexpr engine::Color kLagoon = engine::Color::FromRgb(0x1b7fa8);
constexpr engine::Color kPier = engine::Color::FromRgb(0x8a5a33);
constexpr engine::Color kRod = engine::Color::FromRgb(0x3b2414);
constexpr engine::Color kLine = engine::Color::FromRgb(0xf2f2f2);
constexpr engine::Color kFloat = engine::Color::FromRgb(0xe0342b);
constexpr engine::Color kTrack = engine::Color::FromRgb(0x0d3b52, 0.85f);
constexpr engine::Color kBand = engine::Color::FromRgb(0x3cb44b, 0.7f);
constexpr engine::Color kBandHeld = engine::Color::FromRgb(0x6ee07a, 0.8f);
constexpr engine::Color kFish = engine::Color::FromRgb(0xffa630);
constexpr engine::Color kMeterBack = engine::Color::FromRgb(0x0d3b52, 0.85f);
constexpr engine::Color kMeter = engine::Color::FromRgb(0xffc531);

const FishingController* ControllerAbove(const engine::SceneObject& object) {
    for (const engine::SceneObject* node = &object; node; node = node->Parent()) {
        if (const auto* controller = node->GetComponent<FishingController>()) return controller;
    }
    return nullptr;
}

}  // namespace

void FishingSceneView::Draw(engine::Renderer& renderer) const {
    const auto* controller = GetComponent<FishingController>();
    if (!controller) return;
    const engine::Vec2 screen = renderer.ScreenSize();
    renderer.FillRect({0, 0, screen.x, screen.y * 0.35f}, kSky);
    renderer.FillRect({0, screen.y * 0.35f, screen.x, screen.y * 0.65f}, kLagoon);
    renderer.FillRect({0, screen.y * 0.86f, screen.x, screen.y * 0.14f}, kPier);

    // The rod leans back while casting and swings forward once the line is out.
    const float unit = screen.y / 1920;
    const engine::Vec2 grip{screen.x * 0.5f, screen.y * 0.9f};
    float lean = -0.35f;
    if (controller->CurrentMode() == FishingController::Mode::Throw) {
        lean = -0.35f - std::sin(controller->ThrowProgress() * 3.14159f) * 0.6f +
               controller->ThrowProgress() * 0.7f;
    } else if (controller->CurrentMode() != FishingController::Mode::Idle) {
        lean = 0.35f;
    }
    const float length = 620 * unit;
    const engine::Vec2 tip = grip + engine::Vec2{std::sin(lean) * length, -std::cos(lean) * length};
    renderer.DrawLine(grip, tip, 14 * unit, kRod);

    if (const FishingRound* round = controller->Round()) {
        const float bob = std::sin(static_cast<float>(engine::Time::UnscaledGameTime()) * 4) * 6 * unit;
        const engine::Vec2 floatAt{screen.x * 0.62f,
                                   screen.y * (0.55f - 0.15f * round->FishPosition()) + bob};
        renderer.DrawLine(tip, floatAt, 3 * unit, kLine);
        renderer.FillCircle(floatAt, 16 * unit, kFloat);
        if (const auto* fish = controller->Fish()) {
            renderer.DrawText(fish->name, {screen.x * 0.5f, screen.y * 0.08f},
                              minigame_palette::kHeadingSize * unit, minigame_palette::kWhite,
                              engine::TextAlign::Center);
        }
    }
}

void FishingSlidersView::Draw(engine::Renderer& renderer) const {
    const FishingController* controller = ControllerAbove(Owner());
    const FishingRound* round = controller ? controller->Round() : nullptr;
    if (!round) return;
    const engine::ScreenPlacement placement = engine::RectTransform::PlacementOf(Owner());
    const engine::Rect area = placement.rect;
    const engine::Rect track{area.x, area.y, area.width * 0.6f, area.height};
    const engine::Rect meter{area.x + area.width * 0.75f, area.y, area.width * 0.25f, area.height};
    // Positions run from the bottom of the track (0) to its top (1).
    const auto heightOf = [&track](float position) { return track.y + track.height * (1 - position); };

    renderer.FillRoundedRect(track, 18 * placement.pixelsPerUnit, kTrack);
    const float bandTop = heightOf(round->BandPosition() + FishingRound::kBandHalfWidth);
    const float bandBottom = heightOf(round->BandPosition() - FishingRound::kBandHalfWidth);
    renderer.FillRoundedRect({track.x + 6, bandTop, track.width - 12, bandBottom - bandTop},
                             12 * placement.pixelsPerUnit, controller->IsHolding() ? kBandHeld : kBand);
    renderer.FillCircle({track.x + track.width / 2, heightOf(round->FishPosition())}, track.width * 0.3f,
                        kFish);

    renderer.FillRoundedRect(meter, 12 * placement.pixelsPerUnit, kMeterBack);
    const float filled = meter.height * round->Meter();
    renderer.FillRoundedRect({meter.x + 4, meter.y + meter.height - filled, meter.width - 8, filled},
                             10 * placement.pixelsPerUnit, kMeter);
}
