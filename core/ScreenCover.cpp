/*
 * Looks the cover up anew on every call, so no pointer is kept.
 */
#include "core/ScreenCover.h"

#include "engine/Scene.h"

ScreenCover* ScreenCover::Main() {
    return engine::SceneManager::FindObjectOfType<ScreenCover>(true);
}
