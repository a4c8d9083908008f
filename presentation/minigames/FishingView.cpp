/*
 * Draws the fishing game in two parts that both read a FishingController: the scene, from the
 * controller on its own object, and the gauges, from the nearest one at or above theirs. The
 * controller's mode sets the rod's lean, and its round places the float, the fish, the band and
 * the meter. The scene's only state of its own is the time the catch began, which Update records
 * and Draw turns into the leap.
 */
#include "presentation/minigames/FishingView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "activities/minigames/FishingController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/minigames/MiniGamePalette.h"

namespace {

constexpr engine::Color kSky = engine::Color::FromRgb(0x8fd3f4);
constexpr engine::Color kLagoon = engine::Color::FromRgb(0x1b7fa8);
constexpr engine::Color kRod = engine::Color::FromRgb(0x9a6a3a);
constexpr engine::Color kRodEdge = engine::Color::FromRgb(0x3b2414);
constexpr engine::Color kReel = engine::Color::FromRgb(0xb0b8c0);
constexpr engine::Color kFoam = engine::Color::FromRgb(0xf4fbff);
// A fish under the water: its own colours darkened and blended into the lagoon.
constexpr engine::Color kUnderWater{0.35f, 0.5f, 0.6f, 0.75f};
constexpr engine::Color kLine = engine::Color::FromRgb(0xf2f2f2);
constexpr engine::Color kTrack = engine::Color::FromRgb(0x0d3b52, 0.85f);
constexpr engine::Color kBand = engine::Color::FromRgb(0x3cb44b, 0.7f);
constexpr engine::Color kBandHeld = engine::Color::FromRgb(0x6ee07a, 0.8f);
constexpr engine::Color kFish = engine::Color::FromRgb(0xffa630);
constexpr engine::Color kMeterBack = engine::Color::FromRgb(0x0d3b52, 0.85f);
constexpr engine::Color kMeter = engine::Color::FromRgb(0xffc531);

// Looks at the object itself first, then up through its parents; null when none of them has a
// controller.
const FishingController* ControllerAbove(const engine::SceneObject& object) {
    for (const engine::SceneObject* node = &object; node; node = node->Parent()) {
        if (const auto* controller = node->GetComponent<FishingController>()) return controller;
    }
    return nullptr;
}

}  // namespace

// Keeps only letters and digits, so a name such as "Red Fin-2" gives "minigames/fish_redfin2". The
// casts to unsigned char matter because the character functions are undefined for negative values.
std::string FishingSceneView::FishArt(const std::string& fishName) {
    std::string art = "minigames/fish_";
    for (const char letter : fishName) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            art += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return art;
}

void FishingSceneView::Update() {
    const auto* controller = GetComponent<FishingController>();
    const bool catching = controller && controller->CurrentMode() == FishingController::Mode::Catch;
    if (!catching) {
        // Cleared on leaving the catch, so the next one starts a new leap.
        catchStartedAt_ = -1;
    } else if (catchStartedAt_ < 0) {
        // Set only on the first update of a catch; setting it on each one would hold the leap at
        // its start. Draw must read the same unscaled clock.
        catchStartedAt_ = engine::Time::UnscaledGameTime();
    }
}

void FishingSceneView::Draw(engine::Renderer& renderer) const {
    const auto* controller = GetComponent<FishingController>();
    if (!controller) return;
    const engine::Vec2 screen = renderer.ScreenSize();
    // Lengths below are designed for a screen 1920 high: at 960 high a unit is half a pixel.
    const float unit = screen.y / 1920;
    // The backdrop is drawn for the portrait screen and centred: a wider window shows more of its sides.
    const float backdropWidth = std::max(screen.x, 1080 * unit);
    // Plain sky and water go first, so they show wherever the picture leaves the screen uncovered.
    renderer.FillRect({0, 0, screen.x, screen.y * 0.35f}, kSky);
    renderer.FillRect({0, screen.y * 0.35f, screen.x, screen.y * 0.65f}, kLagoon);
    renderer.DrawImage("minigames/fishing_scene",
                       {(screen.x - backdropWidth) / 2, 0, backdropWidth, screen.y});

    // The rod leans back while casting and swings forward once the line is out.
    const engine::Vec2 grip{screen.x * 0.5f, screen.y * 0.9f};
    // Radians from upright, with positive values leaning right.
    float lean = -0.35f;
    if (controller->CurrentMode() == FishingController::Mode::Throw) {
        // Swings back before going forward: progress 0 gives -0.35, 0.5 gives -0.6 and 1 gives
        // 0.35. The last equals the lean of the modes after the throw, so the rod doesn't jump.
        lean = -0.35f - std::sin(controller->ThrowProgress() * 3.14159f) * 0.6f +
               controller->ThrowProgress() * 0.7f;
    } else if (controller->CurrentMode() != FishingController::Mode::Idle) {
        lean = 0.35f;
    }
    const float length = 620 * unit;
    // Screen y grows downwards, so the minus puts the tip above the grip.
    const engine::Vec2 tip = grip + engine::Vec2{std::sin(lean) * length, -std::cos(lean) * length};
    renderer.DrawLine(grip, tip, 16 * unit, kRodEdge);
    renderer.DrawLine(grip, tip, 10 * unit, kRod);
    renderer.FillCircle(grip + (tip - grip) * 0.18f, 22 * unit, kReel);
    renderer.FillCircle(grip + (tip - grip) * 0.18f, 9 * unit, kRodEdge);

    const FishingRound* round = controller->Round();
    // Without a round there is no line, float or fish to place, so the picture ends with the rod.
    if (!round) return;
    const double now = engine::Time::UnscaledGameTime();
    const float bob = std::sin(static_cast<float>(now) * 4) * 6 * unit;
    // The float moves up the screen with the fish: position 0 puts it at 0.55 of the height and
    // position 1 at 0.40, before the bobbing of 6 units either way.
    const engine::Vec2 floatAt{screen.x * 0.62f, screen.y * (0.55f - 0.15f * round->FishPosition()) + bob};
    const FishingConfig::Fish* fish = controller->Fish();
    const std::string art = fish ? FishArt(fish->name) : std::string();
    const engine::Vec2 fishSize{260 * unit, 162 * unit};
    // Until Update has recorded the start of the catch, the fish is still drawn circling.
    if (catchStartedAt_ >= 0 && fish) {
        // The catch: the fish leaps from the float in an arc and hangs wriggling on the line over the water.
        const float t = std::clamp(static_cast<float>(now - catchStartedAt_) / kLeapSeconds, 0.f, 1.f);
        const engine::Vec2 hang{screen.x * 0.5f, screen.y * 0.3f};
        // The sine is 0 at both ends, so the leap starts at the float and ends at the hanging
        // point. Halfway, 0.35 seconds in, the fish is 220 units above the straight line between
        // them.
        const engine::Vec2 at =
            floatAt + (hang - floatAt) * t + engine::Vec2{0, -std::sin(t * 3.14159f) * 220 * unit};
        const float wriggle = std::sin(static_cast<float>(now) * 14) * 12;
        renderer.DrawLine(tip, at, 3 * unit, kLine);
        const float splash = 1 - t;
        if (splash > 0) {
            engine::Color foam = kFoam;
            foam.a = splash;
            for (int drop = 0; drop < 8; ++drop) {
                // Spreads the drops over the upper side only, from 18 to 162 degrees. They move
                // from 20 to 160 units away while the foam fades.
                const float angle = 3.14159f * (0.1f + 0.8f * static_cast<float>(drop) / 7);
                const float reach = (1 - splash) * 140 * unit + 20 * unit;
                renderer.FillCircle(floatAt + engine::Vec2{std::cos(angle) * reach, -std::sin(angle) * reach},
                                    (8 + drop % 3 * 3) * unit, foam);
            }
        }
        // The fish grows as if coming nearer, from 260 by 162 units to about 364 by 227.
        const float grow = 1 + 0.4f * t;
        renderer.DrawImage(art,
                           {at.x - fishSize.x * grow / 2, at.y - fishSize.y * grow / 2, fishSize.x * grow,
                            fishSize.y * grow},
                           {}, -70 + wriggle);
        // The wriggle swings the fish between -82 and -58 degrees.
        renderer.DrawText(fish->name, {screen.x * 0.5f, screen.y * 0.08f},
                          minigame_palette::kHeadingSize * unit, minigame_palette::kWhite,
                          engine::TextAlign::Center);
        // Leaves out the bobber and the circling fish, since the fish is now on the line.
        return;
    }
    renderer.DrawLine(tip, floatAt, 3 * unit, kLine);
    if (fish) {
        // Under the float the fish circles, a dark shape under the water, tugging one way and the other.
        const float swim = static_cast<float>(now) * 1.6f;
        // The height swings twice for each swing from side to side, so the path is a flat figure
        // of eight around a point 70 units below the float. One round takes about 3.9 seconds.
        const engine::Vec2 under =
            floatAt + engine::Vec2{std::cos(swim) * 90 * unit, 70 * unit + std::sin(swim * 2) * 14 * unit};
        renderer.DrawImage(art, {under.x - fishSize.x / 2, under.y - fishSize.y / 2, fishSize.x, fishSize.y},
                           kUnderWater, std::sin(swim) * 12);
        renderer.DrawText(fish->name, {screen.x * 0.5f, screen.y * 0.08f},
                          minigame_palette::kHeadingSize * unit, minigame_palette::kWhite,
                          engine::TextAlign::Center);
    }
    renderer.DrawImage("minigames/bobber",
                       {floatAt.x - 24 * unit, floatAt.y - 50 * unit, 48 * unit, 64 * unit});
}

void FishingSlidersView::Draw(engine::Renderer& renderer) const {
    const FishingController* controller = ControllerAbove(Owner());
    const FishingRound* round = controller ? controller->Round() : nullptr;
    if (!round) return;
    const engine::ScreenPlacement placement = engine::RectTransform::PlacementOf(Owner());
    const engine::Rect area = placement.rect;
    // The track takes 60% of the width, the gap 15% and the meter 25%: in a width of 200 the track
    // ends at 120 and the meter starts at 150.
    const engine::Rect track{area.x, area.y, area.width * 0.6f, area.height};
    const engine::Rect meter{area.x + area.width * 0.75f, area.y, area.width * 0.25f, area.height};
    // Positions run from the bottom of the track (0) to its top (1).
    const auto heightOf = [&track](float position) { return track.y + track.height * (1 - position); };

    renderer.FillRoundedRect(track, 18 * placement.pixelsPerUnit, kTrack);
    // Screen y grows downwards, so the higher position gives the smaller y. Swapping the two edges
    // would make the band's height negative.
    const float bandTop = heightOf(round->BandPosition() + FishingRound::kBandHalfWidth);
    const float bandBottom = heightOf(round->BandPosition() - FishingRound::kBandHalfWidth);
    renderer.FillRoundedRect({track.x + 6, bandTop, track.width - 12, bandBottom - bandTop},
                             12 * placement.pixelsPerUnit, controller->IsHolding() ? kBandHeld : kBand);
    const engine::Vec2 fishAt{track.x + track.width / 2, heightOf(round->FishPosition())};
    if (const FishingConfig::Fish* fish = controller->Fish()) {
        const engine::Vec2 size{track.width * 1.15f, track.width * 0.72f};
        renderer.DrawImage(FishingSceneView::FishArt(fish->name),
                           {fishAt.x - size.x / 2, fishAt.y - size.y / 2, size.x, size.y});
    } else {
        // Without a fish to name a picture, a plain circle still marks the position.
        renderer.FillCircle(fishAt, track.width * 0.3f, kFish);
    }

    renderer.FillRoundedRect(meter, 12 * placement.pixelsPerUnit, kMeterBack);
    const float filled = meter.height * round->Meter();
    // Fills from the bottom up: with a height of 400 and a meter of 0.25, the fill is 100 high and
    // starts 300 below the top.
    renderer.FillRoundedRect({meter.x + 4, meter.y + meter.height - filled, meter.width - 8, filled},
                             10 * placement.pixelsPerUnit, kMeter);
}
