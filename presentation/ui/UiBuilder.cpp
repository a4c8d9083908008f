/*
 * Builds the game's interface elements as child scene objects with rectangles, and hands back
 * references so a caller can go on adjusting what it made. Node is the base step: Panel and Label
 * add an image or a text to the node it makes, and Button combines Node, Stretch and Label with
 * the click and touch components. New objects hang under the parent passed in, and nothing is kept
 * between calls.
 */
#include "presentation/ui/UiBuilder.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/TouchAnimation.h"
#include "presentation/ui/UiPalette.h"

namespace ui {

engine::SceneObject& Node(engine::SceneObject& parent, std::string name, const Place& place) {
    auto& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors sit on the same point, so sizeDelta is the element's whole size and does not
    // change with the parent's.
    rect.anchorMin = place.anchor;
    rect.anchorMax = place.anchor;
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.offset);
    return object;
}

engine::SceneObject& Stretch(engine::SceneObject& parent, std::string name) {
    auto& object = parent.CreateChild(std::move(name));
    object.AddComponent<engine::RectTransform>().StretchToParent();
    return object;
}

engine::Image& Panel(engine::SceneObject& parent, std::string name, const Place& place, engine::Color color,
                     float cornerRadius) {
    auto& image = Node(parent, std::move(name), place).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Text& Label(engine::SceneObject& parent, std::string name, const Place& place, std::string_view text,
                    float size, engine::Color color, engine::TextAlign align) {
    auto& label = Node(parent, std::move(name), place).AddComponent<engine::Text>();
    // The text is copied, so the characters behind the view need not outlive the call.
    label.text = std::string(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = align;
    label.richText = true;
    return label;
}

MButton& Button(engine::SceneObject& parent, std::string name, const Place& place, ButtonType type,
                std::string_view caption, bool showAdIcon) {
    Place fingertip = place;
    // Raises a height that is too small and leaves the width alone: 300 by 90 becomes 300 by 128,
    // while a height of 160 stays.
    fingertip.size.y = std::max(fingertip.size.y, ui_palette::kMinButtonHeight);
    auto& object = Node(parent, std::move(name), fingertip);
    // Built switched off, so the button wakes with its colour and mode already chosen.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    // The button's own rectangle catches the fingers and keeps its size; only its look grows and wobbles
    // under the finger, so a tap on its edge lands even while the last click's wobble plays.
    object.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
    engine::SceneObject& look = Stretch(object, "Look");
    auto& background = look.AddComponent<engine::Image>();
    background.cornerRadius = ui_palette::kCornerRadius;
    // Centred and 24 units narrower than the button, which leaves 12 free on either side. It
    // starts empty because the caption goes in through Set, once the button holds its label and
    // background.
    auto& label = Label(look, "Caption", Centered({fingertip.size.x - 24, fingertip.size.y}), "",
                        ui_palette::kHeadingSize, ui_palette::kWhite);
    auto& button = object.AddComponent<MButton>();
    object.AddComponent<TouchAnimation>().target = &look;
    button.type = type;
    button.showAdIcon = showAdIcon;
    button.imgBG = &background;
    button.txtValue = &label;
    button.Set(caption);
    object.SetActive(wasActive);
    return button;
}

}  // namespace ui
