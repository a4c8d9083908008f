/*
 * Builds interface pieces on one shared step: Child makes the object with its sized and positioned
 * rectangle, and Picture and Label add their graphic to it. They return the new graphic, so
 * callers can adjust it further.
 */
#include "presentation/buildings/OverlayParts.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace overlay_parts {

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                           engine::Vec2 size) {
    engine::SceneObject& child = parent.CreateChild(name);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(center);
    return child;
}

engine::Image& Picture(engine::SceneObject& parent, const std::string& name, const std::string& art,
                       engine::Vec2 center, engine::Vec2 size) {
    auto& image = Child(parent, name, center, size).AddComponent<engine::Image>();
    image.sprite = art;
    // Lets presses through to what lies beneath. A caller that needs the picture itself to take
    // them turns this back on, as the upgrade tag's badge does.
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                    engine::Vec2 size, float fontSize, engine::Color color) {
    auto& text = Child(parent, name, center, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = engine::TextAlign::Center;
    return text;
}

}  // namespace overlay_parts
