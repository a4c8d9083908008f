#pragma once

#include "core/MonoBase.h"

// The community buttons: one opens the forum, the other the chat's invitation, in the desktop's browser.
class CommunityComponent : public MonoBase {
public:
    void OpenForum();
    void OpenChat();
};
