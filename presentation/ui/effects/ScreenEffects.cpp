/*
 * Builds one canvas with two hidden full-screen effects, a time warp and a skill card, and
 * registers both with the manager it returns. Each builder makes its root through EffectRoot,
 * hangs the pictures under it and gives the effect a function that resets the start state and
 * returns a fresh tween sequence. Those functions hold references to scene objects created here,
 * so the objects must outlive them. The card's SkillEffect goes back to the caller through a
 * reference parameter, because the manager needs it apart from the effect.
 */
#include "presentation/ui/effects/ScreenEffects.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "core/App.h"
#include "core/audio/AudioEntry.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioPlayer.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/ui/effects/SkillEffect.h"
#include "presentation/ui/effects/UIEffectManager.h"

namespace {

using namespace ui_palette;

// A hidden full-screen effect whose fade group starts transparent.
UIEffect& EffectRoot(engine::SceneObject& canvas, std::string name, EffectType type) {
    engine::SceneObject& root = ui::Stretch(canvas, std::move(name));
    // The root is switched off before its components are added, so they join an inactive object.
    root.SetActive(false);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& effect = root.AddComponent<UIEffect>();
    effect.type = type;
    return effect;
}

// A corner radius of half the side turns a square into a disc, as for the dial, the marks and the
// hub; zero leaves the corners square.
engine::Image& Shape(engine::SceneObject& parent, std::string name, const ui::Place& place,
                     engine::Color color, float cornerRadius = 0) {
    engine::Image& image = ui::Panel(parent, std::move(name), place, color, cornerRadius);
    image.raycastTarget = false;
    return image;
}

engine::Image& Fill(engine::SceneObject& parent, std::string name, engine::Color color) {
    auto& image = ui::Stretch(parent, std::move(name)).AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A blue wash over the island with a clock dial whose twelve hour marks light up one after another, twice
// round, while a ripple spreads from the dial: the hours just skipped. Interface pictures do not turn, so the
// marks stand in for a sweeping hand.
constexpr float kWarpSeconds = 1.2f;
constexpr float kDialSide = 560;
constexpr int kHourMarks = 12;
constexpr float kMarkSide = 44;
constexpr engine::Color kMarkDim{1, 1, 1, 0.3f};

// Takes the colour by value, so the palette constant passed in keeps its own alpha.
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// An image's colour towards `to` over the seconds.
engine::Tween Light(engine::Image& mark, engine::Color to, float seconds) {
    // Both lambdas hold the image by reference, so the tween is linked to the object that owns the
    // image.
    return engine::tween::To([&mark] { return mark.color; },
                             [&mark](engine::Color color) { mark.color = color; }, to, seconds)
        .SetLink(mark.Owner());
}

UIEffect& BuildTimeWarp(engine::SceneObject& canvas) {
    UIEffect& effect = EffectRoot(canvas, "Time Warp", EffectType::TimeWarp);
    engine::SceneObject& root = effect.Owner();
    Fill(root, "Wash", WithAlpha(kGem, 0.35f));
    // Created before the dial so that it lies beneath it; it shows as it grows past the dial's
    // edge.
    engine::Image& ripple =
        Shape(root, "Ripple", ui::Centered({kDialSide, kDialSide}), kWhite, kDialSide / 2);
    engine::SceneObject& dial =
        Shape(root, "Dial", ui::Centered({kDialSide, kDialSide}), WithAlpha(kWhite, 0.3f), kDialSide / 2)
            .Owner();
    Shape(dial, "Face", ui::Centered({kDialSide - 60, kDialSide - 60}), WithAlpha(kPanelHeader, 0.55f),
          (kDialSide - 60) / 2);
    std::vector<engine::Image*> marks;
    // The marks' centres lie 560 / 2 - 70 = 210 units out. With a half side of 22 they reach 232,
    // inside the face's radius of 250.
    const float radius = kDialSide / 2 - 70;
    for (int hour = 0; hour < kHourMarks; ++hour) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(hour) / kHourMarks;
        // Sine for x and cosine for y put hour 0 at the top and run clockwise: hour 3 has an angle
        // of a quarter turn and lands at (210, 0), on the right.
        const engine::Vec2 at{radius * std::sin(angle), radius * std::cos(angle)};
        marks.push_back(&Shape(dial, "Hour " + std::to_string(hour), ui::Centered({kMarkSide, kMarkSide}, at),
                               kMarkDim, kMarkSide / 2));
    }
    Shape(dial, "Hub", ui::Centered({72, 72}), kCoin, 36);

    // The list of marks is copied into the function because the local vector ends with this
    // builder; the dial and the ripple are scene objects and are held by reference. The values are
    // reset first since a finished run leaves the dial at 1.1, the ripple at 2.4 and the ripple's
    // colour transparent.
    effect.sequence = [&dial, &ripple, marks](UIEffect& played) {
        engine::CanvasGroup& group = *played.CanvasGroup();
        group.alpha = 0;
        dial.GetTransform().localScale = {0.6f, 0.6f, 1};
        ripple.GetTransform().localScale = {0.5f, 0.5f, 1};
        ripple.color = WithAlpha(kWhite, 0.45f);
        // Insert takes absolute times, so the movements run side by side over the 1.2 seconds. The
        // group fades in from 0 to 0.2 and out from 0.9 to 1.2, so the two fades never overlap.
        engine::Sequence sequence =
            engine::Sequence::Create()
                .Append(engine::tween::Fade(group, 1, 0.2f))
                .Insert(0, engine::tween::Scale(dial.GetTransform(), 1.1f, kWarpSeconds)
                               .SetEase(engine::Ease::OutBack))
                .Insert(0, engine::tween::Scale(ripple.GetTransform(), 2.4f, kWarpSeconds)
                               .SetEase(engine::Ease::OutQuad))
                .Insert(0, Light(ripple, WithAlpha(kWhite, 0), kWarpSeconds))
                .Insert(kWarpSeconds - 0.3f, engine::tween::Fade(group, 0, 0.3f));
        // Twice round the dial: each mark flashes gold as the sweep passes it and fades back.
        const float step = (kWarpSeconds - 0.3f) / (2 * kHourMarks);
        // A step is 0.9 / 24 = 0.0375 seconds. A mark takes one step to turn gold and three to
        // dim, 0.15 seconds in all, and its next turn comes twelve steps or 0.45 seconds later, so
        // its tweens do not collide. The last mark starts at 0.8625 and is dim again at 1.0125,
        // before the sequence ends.
        for (int lap = 0; lap < 2; ++lap) {
            for (std::size_t hour = 0; hour < marks.size(); ++hour) {
                engine::Image& mark = *marks[hour];
                // This runs while the sequence is being built, not when the flash is due, and
                // clears a mark left half lit by a run that was cut short.
                mark.color = kMarkDim;
                // Lap 1, hour 3 is flash number 15 and starts at 15 * 0.0375 = 0.5625 seconds.
                const float at = step * static_cast<float>(lap * kHourMarks + static_cast<int>(hour));
                sequence.Insert(at, Light(mark, kCoin, step))
                    .Insert(at + step, Light(mark, kMarkDim, 3 * step));
            }
        }
        return sequence;
    };
    return effect;
}

// The authored sound of that name, or none.
ConfigRef<AudioEntry> AuthoredSound(std::string_view name) {
    // Without loaded configs the result is an empty reference, the same as for an unknown name. If
    // several entries share the name, the first one wins.
    if (!App::Configs) return {};
    for (AudioEntry* entry : App::Configs->GetAll<AudioEntry>()) {
        if (entry->name == name) return entry;
    }
    return {};
}

// A dimmed screen with a card in the middle: the skill's icon on a round tile, its title and its stat.
constexpr engine::Vec2 kCardSize{860, 760};
// The time the card stands still between its entrance and its fade-out, not the length of the
// whole effect.
constexpr float kCardShownSeconds = 1.8f;

UIEffect& BuildSkillCard(engine::SceneObject& canvas, SkillEffect*& card) {
    UIEffect& effect = EffectRoot(canvas, "Skill Unlocked", EffectType::SkillUnlocked);
    engine::SceneObject& root = effect.Owner();
    root.AddComponent<AudioPlayer>().audioEntry = AuthoredSound("skillUnlocked");
    Fill(root, "Dim", engine::Color{0, 0, 0, 0.55f});
    engine::SceneObject& panel = Shape(root, "Card", ui::Centered(kCardSize), kPanel, kCornerRadius).Owner();
    Shape(panel, "Header", ui::Pinned({0.5f, 1}, {}, {kCardSize.x, 140}), kPanelHeader, kCornerRadius);
    ui::Label(panel, "Heading", ui::Pinned({0.5f, 1}, {0, -30}, {kCardSize.x - 60, 80}),
              "<b>Skill unlocked</b>", kHeadingSize, kWhite)
        .raycastTarget = false;
    engine::Image& tile = Shape(panel, "Tile", ui::Pinned({0.5f, 1}, {0, -180}, {220, 220}), kGood, 110);
    auto& skill = panel.AddComponent<SkillEffect>();
    // A star stands on the tile under the skill's own picture, so a skill still without art shows one.
    Shape(tile.Owner(), "Star", ui::Centered({150, 150}), kWhite).sprite = "overlays/star";
    // The icon has the same size and place as the star and so covers it. SkillEffect::Set disables
    // the icon when the skill has no picture, which leaves the star in view.
    skill.icon = &Shape(tile.Owner(), "Icon", ui::Centered({150, 150}), kWhite);
    // Title and stat start empty because SkillEffect::Set writes them for each skill.
    skill.txtTitle = &ui::Label(panel, "Title", ui::Pinned({0.5f, 1}, {0, -430}, {kCardSize.x - 80, 90}), "",
                                kTitleSize, kInk);
    skill.txtTitle->raycastTarget = false;
    skill.txtStat = &ui::Label(panel, "Stat", ui::Pinned({0.5f, 1}, {0, -540}, {kCardSize.x - 120, 180}), "",
                               kBodySize, kInkSoft);
    skill.txtStat->wrap = true;
    skill.txtStat->raycastTarget = false;
    card = &skill;

    // The fade and the scale start together, and the pause follows the longer one, the scale. The
    // card is up at 0.35 seconds, begins to fade at 2.15 and is gone at 2.45. OutBack carries the
    // scale a little past 1 before it settles.
    effect.sequence = [&panel](UIEffect& played) {
        engine::CanvasGroup& group = *played.CanvasGroup();
        group.alpha = 0;
        panel.GetTransform().localScale = {0, 0, 1};
        return engine::Sequence::Create()
            .Append(engine::tween::Fade(group, 1, 0.25f))
            .Join(engine::tween::Scale(panel.GetTransform(), 1, 0.35f).SetEase(engine::Ease::OutBack))
            .AppendInterval(kCardShownSeconds)
            .Append(engine::tween::Fade(group, 0, 0.3f));
    };
    return effect;
}

}  // namespace

UIEffectManager& BuildScreenEffects(engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateObject("Screen Effects");
    canvas.AddComponent<engine::Canvas>();
    auto& manager = canvas.AddComponent<UIEffectManager>();
    // Stays null until BuildSkillCard fills it in, so the manager's skillEffect is set after that
    // call. The effects can be added after the manager itself because it searches the list only
    // when asked to play.
    SkillEffect* card = nullptr;
    manager.effects.emplace_back(&BuildTimeWarp(canvas));
    manager.effects.emplace_back(&BuildSkillCard(canvas, card));
    manager.skillEffect = card;
    return manager;
}
