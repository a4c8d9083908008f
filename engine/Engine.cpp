/*
 * Runs the frames and the start and end of a run. Step takes in platform events and input, then
 * posted actions and network answers, then runs Update hooks, routines, tweens and LateUpdate
 * hooks, and draws last. The lists of components to call are cached between frames and refreshed
 * when the scene structure or the count of unused hooks has changed. Time, input, scenes and
 * settings are shared by the whole process, so the constructor resets them. Work from other
 * threads enters through PostToMainThread.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/FrameSystems.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
Engine* current = nullptr;
// Goes up with each engine created, so something kept from an earlier engine can be recognised as
// old.
uint64_t generation = 0;

void CollectDrawables(const SceneObject& object, std::vector<const Component*>& world,
                      std::vector<const Component*>& interface) {
    // Returning here hides the whole subtree, since children are reached only through their
    // parent.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        switch (component->Layer()) {
            case DrawLayer::World:
                world.push_back(component.get());
                break;
            case DrawLayer::Interface:
                interface.push_back(component.get());
                break;
            case DrawLayer::None:
                break;
        }
    }
    // Children come after their parent's components, so a child's interface pieces are drawn over
    // its parent's.
    for (const auto& child : object.Children()) CollectDrawables(*child, world, interface);
}

}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    if (current) log::Error("A second engine was created while one is running");
    current = this;
    ++generation;
    Time::Reset();
    Input::Reset();
    SceneManager::Reset();
    systems::ResetRoutines();
    systems::ResetTweens();
    Application::Reset();
    KeyValueStore::Unload();
    Text::SetSizeScale(1);
}

Engine::~Engine() {
    // Runs while this engine's routines and tweens still exist and current is still set, so quit
    // hooks can reach both. It does nothing if the engine was already shut down.
    Shutdown();
    systems::ResetTweens();
    systems::ResetRoutines();
    // Destroying an engine that is no longer current leaves the newer one in place.
    if (current == this) current = nullptr;
}

Engine* Engine::Current() {
    return current;
}
uint64_t Engine::Generation() {
    return generation;
}

void Engine::RefreshUpdateList() {
    const bool structureChanged = updateListVersion_ != SceneManager::StructureVersion();
    if (!structureChanged && unusedHooksSeen_ == Component::UnusedHooksFound()) return;
    // Only a structure change needs the walk through the scenes; a newly found unused hook just
    // filters the existing activeList_ again.
    if (structureChanged) {
        activeList_.clear();
        std::vector<const SceneObject*> pending;
        for (Scene* scene : SceneManager::Loaded()) {
            // The stack gives back the last entry first, so roots and children are pushed in
            // reverse. With root A holding B and C, followed by root D, the visits go A, B, C, D.
            for (auto it = scene->Roots().rbegin(); it != scene->Roots().rend(); ++it)
                pending.push_back(it->get());
            while (!pending.empty()) {
                const SceneObject* object = pending.back();
                pending.pop_back();
                // Its children are never pushed, so everything below an inactive object is left
                // out too.
                if (!object->ActiveSelf()) continue;
                for (const auto& component : object->Components()) {
                    if (component->Enabled()) activeList_.push_back(component.get());
                }
                const auto& children = object->Children();
                for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
            }
        }
        updateListVersion_ = SceneManager::StructureVersion();
    }
    // Most components (pictures, texts, layout) never use the frame hooks: after their first frame they
    // leave these lists, so a frame costs what the components that do work cost.
    updateList_.clear();
    lateUpdateList_.clear();
    for (Component* component : activeList_) {
        if (!component->updateUnused_) updateList_.push_back(component);
        if (!component->lateUpdateUnused_) lateUpdateList_.push_back(component);
    }
    unusedHooksSeen_ = Component::UnusedHooksFound();
}

template <class Hook>
void Engine::ForEachActiveComponent(const std::vector<Component*>& source, Hook hook) {
    // Components added during the pass join next frame; ones disabled during it are skipped.
    // Destruction waits for the end of the frame, so every pointer of the list stays valid.
    const std::vector<Component*> list = source;
    // Copied because a hook may cause a refresh, as SetPaused does, which moves updateListVersion_
    // on. Comparing with the old number keeps the check active for this older list.
    const uint64_t listVersion = updateListVersion_;
    for (Component* component : list) {
        // The list holds only active, enabled components; only after a change of activation, enabling or
        // hierarchy during the pass does an entry need the walk up its hierarchy.
        if (SceneManager::StructureVersion() == listVersion || component->IsActiveAndEnabled())
            hook(*component);
    }
}

void Engine::Step() {
    const double delta = backend_->BeginFrame(*this);
    Time::BeginFrame(delta);
    Input::ProcessFrame();
    // Posted actions and network answers come before the refresh, so components they add or
    // disable are already accounted for in this frame's Update.
    RunMainThreadActions();
    http_.Poll();
    RefreshUpdateList();
    ForEachActiveComponent(updateList_, [](Component& component) { component.RunUpdate(); });
    systems::TickRoutines();
    systems::TickTweens();
    // Updates, routines and tweens may have changed the scene. A component that first appears here
    // gets no LateUpdate yet, because RunLateUpdate waits until it has started.
    RefreshUpdateList();
    ForEachActiveComponent(lateUpdateList_, [](Component& component) { component.RunLateUpdate(); });
    SceneManager::ProcessEndOfFrame();
    if (backend_->HasDisplay()) backend_->Present(*this);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the hooks, so a hook that calls Shutdown again returns at once.
    shutDown_ = true;
    RefreshUpdateList();
    // Uses activeList_ because components that have dropped out of the frame lists must still hear
    // of the quit.
    ForEachActiveComponent(activeList_, [](Component& component) { component.OnApplicationQuit(); });
    // Follows the quit hooks, so that values they store are saved too.
    KeyValueStore::Save();
    SceneManager::UnloadAll();
}

void Engine::SetPaused(bool paused) {
    RefreshUpdateList();
    ForEachActiveComponent(activeList_,
                           [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Draw(Renderer& renderer) const {
    std::vector<const Component*> world;
    std::vector<const Component*> interface;
    for (const SceneObject* root : Canvas::RootsInDrawingOrder()) CollectDrawables(*root, world, interface);
    // Components of equal depth keep their collected order: depths 2, 1, 1 are drawn as 1, 1, 2
    // with the two ones unswapped. Interface components aren't sorted, so their order comes from
    // the roots and the hierarchy alone.
    std::stable_sort(world.begin(), world.end(),
                     [](const Component* a, const Component* b) { return a->DrawDepth() < b->DrawDepth(); });
    for (const Component* component : world) component->Draw(renderer);
    for (const Component* component : interface) component->Draw(renderer);
}

void Engine::PostToMainThread(std::function<void()> action) {
    // The lock lets any thread add an action while the main thread takes the list.
    std::lock_guard lock(mainThreadMutex_);
    mainThreadActions_.push_back(std::move(action));
}

void Engine::RunMainThreadActions() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(mainThreadMutex_);
        // Taking the whole list lets the actions run without the lock. An action can therefore
        // post another without blocking itself, and that one waits for the next frame.
        actions.swap(mainThreadActions_);
    }
    for (auto& action : actions) action();
}

}  // namespace engine
