/*
 * Looks up the page addresses in the loaded CommunityConfig at each press and hands the wanted one
 * to CommunityLinks, which checks and opens it.
 */
#include "services/community/CommunityComponent.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "services/community/CommunityConfig.h"
#include "services/community/CommunityLinks.h"

namespace {

// Null when App::Configs is null or holds no CommunityConfig; the buttons then do nothing beyond
// this warning.
const CommunityConfig* Pages() {
    const CommunityConfig* pages = App::Configs ? App::Configs->Get<CommunityConfig>() : nullptr;
    if (!pages) Log::Wrn("[Community] No CommunityConfig is loaded: there is no page to open");
    return pages;
}

}  // namespace

void CommunityComponent::OpenForum() {
    if (const CommunityConfig* pages = Pages()) CommunityLinks::Open(pages->forumUrl);
}

void CommunityComponent::OpenChat() {
    if (const CommunityConfig* pages = Pages()) CommunityLinks::Open(pages->chatUrl);
}
