/*
 * Assembles interface objects from a few layers: a placed or stretched child, an image on it, a
 * centred text in a child of its own, and a button over these. The functions return references
 * into the object tree, which the parent owns, so callers can go on adding to the result.
 */
#include "presentation/minigames/MiniGameWidgets.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/MiniGamePalette.h"

namespace minigame_widgets {

engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& box = parent.CreateChild(std::move(name));
    auto& rect = box.AddComponent<engine::RectTransform>();
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the box's
    // actual size.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return box;
}

engine::SceneObject& Cover(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& cover = parent.CreateChild(std::move(name));
    cover.AddComponent<engine::RectTransform>().StretchToParent();
    return cover;
}

engine::Image& Fill(engine::SceneObject& object, engine::Color color, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Text& Label(engine::SceneObject& parent, std::string text, float size, engine::Color color) {
    // The text gets its own child, so an object that already has an image from Fill can still take
    // a label.
    auto& label = Cover(parent, "Label").AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = engine::TextAlign::Center;
    label.wrap = true;
    label.richText = true;
    return label;
}

engine::Button& CaptionButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color color,
                              std::string caption) {
    engine::SceneObject& object = Box(parent, std::move(name), anchor, position, size);
    Fill(object, color, 28);
    Label(object, std::move(caption), minigame_palette::kHeadingSize, minigame_palette::kWhite);
    return object.AddComponent<engine::Button>();
}

}  // namespace minigame_widgets
