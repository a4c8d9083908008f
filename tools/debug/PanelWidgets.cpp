/*
 * Builds the panels' widgets out of child scene objects with engine UI components. Panel makes a
 * column, and Button, Label and Slider place themselves in it through PlaceInRows, which turns a
 * row number into offsets from the parent's top. Area instead takes what is left below a row. The
 * functions keep no state: they return references to what they added, and the caller wires up
 * clicks and values.
 */
#include "tools/debug/PanelWidgets.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace debug_ui {

namespace {

constexpr float kMargin = 12;
constexpr engine::Color kPanelColour{0.05f, 0.07f, 0.1f, 0.85f};
constexpr engine::Color kButtonColour{0.22f, 0.35f, 0.5f, 1};
constexpr engine::Color kFillColour{0.35f, 0.7f, 0.95f, 1};

// Places an element in rows from the top of its parent, across a share of its width.
void PlaceInRows(engine::SceneObject& object, int row, int rows, float from, float to) {
    // Both vertical anchors sit on the parent's top edge, so the height comes from sizeDelta
    // alone, while the width follows the share between from and to.
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = {from, 1};
    rect.anchorMax = {to, 1};
    rect.pivot = {0.5f, 1};
    // A margin is taken off each side and one off the height. With rows of 96 and a margin of 12,
    // a one-row element is 84 high.
    rect.sizeDelta = {-2 * kMargin, rows * kRowHeight - kMargin};
    // The offset is negative because y grows upwards. Row 2 starts 12 + 2 * 96 = 204 below the top
    // and ends at 288, which leaves 12 before row 3 at 300.
    rect.SetAnchoredPosition({0, -kMargin - row * kRowHeight});
}

engine::Text& AddText(engine::SceneObject& object, const std::string& text) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = 34;
    label.color = engine::Color{1, 1, 1, 1};
    return label;
}

}  // namespace

engine::SceneObject& Panel(engine::SceneObject& parent, const std::string& name, float left, float right) {
    engine::SceneObject& panel = parent.CreateChild(name);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.StretchToParent();
    // The anchors are set after StretchToParent so that the column's own share of the width is
    // what remains.
    rect.anchorMin = {left, 0};
    rect.anchorMax = {right, 1};
    panel.AddComponent<engine::Image>().color = kPanelColour;
    return panel;
}

ButtonParts Button(engine::SceneObject& panel, int row, float from, float to, const std::string& caption) {
    engine::SceneObject& object = panel.CreateChild(caption);
    PlaceInRows(object, row, 1, from, to);
    object.AddComponent<engine::Image>().color = kButtonColour;
    auto& button = object.AddComponent<engine::Button>();
    // The caption is a child stretched over the button, so its text is laid out on its own and
    // centred across the whole button.
    engine::SceneObject& captionObject = object.CreateChild("Caption");
    captionObject.AddComponent<engine::RectTransform>().StretchToParent();
    engine::Text& text = AddText(captionObject, caption);
    text.alignment = engine::TextAlign::Center;
    return {button, text};
}

engine::Text& Label(engine::SceneObject& panel, int row, int rows, const std::string& text) {
    engine::SceneObject& object = panel.CreateChild("Label");
    PlaceInRows(object, row, rows, 0, 1);
    engine::Text& label = AddText(object, text);
    label.wrap = true;
    label.verticalAlignment = engine::VerticalAlign::Top;
    return label;
}

engine::Slider& Slider(engine::SceneObject& panel, int row, float from, float to) {
    engine::SceneObject& object = panel.CreateChild("Slider");
    PlaceInRows(object, row, 1, from, to);
    object.AddComponent<engine::Image>().color = kButtonColour;
    engine::SceneObject& fill = object.CreateChild("Fill");
    fill.AddComponent<engine::RectTransform>();
    fill.AddComponent<engine::Image>().color = kFillColour;
    // The fill child exists before the slider is given its RectTransform. Only its colour is set
    // here; its extent is left to the slider.
    auto& slider = object.AddComponent<engine::Slider>();
    slider.fill = fill.GetComponent<engine::RectTransform>();
    return slider;
}

engine::SceneObject& Area(engine::SceneObject& panel, const std::string& name, int row) {
    engine::SceneObject& area = panel.CreateChild(name);
    auto& rect = area.AddComponent<engine::RectTransform>();
    rect.StretchToParent();
    // The height is the parent's less the rows above: for row 6 that is 6 * 96 = 576 less. With
    // the pivot on the bottom edge and no offset, the whole reduction comes off the top.
    rect.sizeDelta = {0, -row * kRowHeight};
    rect.pivot = {0.5f, 0};
    rect.anchorMin = {0, 0};
    rect.SetAnchoredPosition({0, 0});
    return area;
}

}  // namespace debug_ui
