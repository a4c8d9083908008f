/*
 * Turns finger presses and releases into calls on pointer handlers in the scene tree. A screen
 * point is tested against a cached list of graphics from the last drawn backwards, and the hit
 * graphic's owner, or the nearest ancestor with an enabled handler, becomes the target. Press
 * remembers that target per finger and Release looks it up again, so the release reaches the
 * pressed object even after the finger has slid off it. A click follows only when the release
 * point still leads to the same object.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

struct Press {
    Ref<SceneObject> target;
    Vec2 position;
};

struct RouterState {
    std::vector<Graphic*> graphics;
    // The largest value stands for "not gathered yet": it differs from the scene version, so the
    // first lookup fills the list.
    uint64_t graphicsVersion = ~uint64_t{0};
    std::map<int, Press> presses;
};

RouterState state;

void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) out.push_back(graphic);
    }
    // An object's own graphics go in before its children's, so later entries lie on top, which
    // GraphicAt relies on. An inactive object has returned above, which leaves out its whole
    // subtree.
    for (const auto& child : object.Children()) CollectGraphics(*child, out);
}

// Every graphic of the loaded scenes in drawing order, gathered again only after the scenes changed.
const std::vector<Graphic*>& GraphicsInDrawingOrder() {
    if (state.graphicsVersion != SceneManager::StructureVersion()) {
        state.graphics.clear();
        for (const SceneObject* root : Canvas::RootsInDrawingOrder()) CollectGraphics(*root, state.graphics);
        state.graphicsVersion = SceneManager::StructureVersion();
    }
    return state.graphics;
}

std::vector<PointerHandler*> HandlersOn(const SceneObject& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// The object whose handlers hear a finger on the graphic: the graphic's own or the nearest above it.
SceneObject* HandlerObjectFor(Graphic* graphic) {
    for (SceneObject* node = graphic ? &graphic->Owner() : nullptr; node; node = node->Parent()) {
        if (!HandlersOn(*node).empty()) return node;
    }
    return nullptr;
}

template <class Call>
void Notify(SceneObject* target, Call call) {
    if (!target) return;
    for (PointerHandler* handler : HandlersOn(*target)) call(*handler);
}

}  // namespace

Graphic* PointerRouter::GraphicAt(Vec2 screenPoint) {
    const auto& graphics = GraphicsInDrawingOrder();
    auto topmost = std::find_if(graphics.rbegin(), graphics.rend(), [&](const Graphic* graphic) {
        return graphic->CatchesFingerAt(screenPoint);
    });
    return topmost == graphics.rend() ? nullptr : *topmost;
}

bool PointerRouter::Press(int fingerId, Vec2 screenPoint) {
    Graphic* graphic = GraphicAt(screenPoint);
    SceneObject* target = HandlerObjectFor(graphic);
    // Stored even when the target is null, and a second press of the same finger id replaces the
    // first.
    state.presses[fingerId] = {target, screenPoint};
    const PointerEvent event{fingerId, screenPoint, screenPoint};
    Notify(target, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
    // A graphic without any handler still counts as interface, so a plain panel keeps the finger
    // from the world.
    return graphic != nullptr;
}

void PointerRouter::Release(int fingerId, Vec2 screenPoint) {
    auto press = state.presses.find(fingerId);
    if (press == state.presses.end()) return;
    SceneObject* target = press->second.target.Get();
    const PointerEvent event{fingerId, screenPoint, press->second.position};
    // The entry goes before the handlers run, so target and event had to be read from it first;
    // the iterator is invalid from here on.
    state.presses.erase(press);
    if (!target) return;
    Notify(target, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    // Objects are compared, not graphics: pressing a button's label and releasing on its
    // background is still a click when both lead to the same handler object.
    if (HandlerObjectFor(GraphicAt(screenPoint)) == target) {
        Notify(target, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
    }
}

void PointerRouter::Reset() {
    state.presses.clear();
    state.graphicsVersion = ~uint64_t{0};
    state.graphics.clear();
}

}  // namespace engine
