#pragma once

#include <string>

#include "core/config/ScriptableConfig.h"

// The game's pages on the web: the community forum, the community chat's invitation and the privacy policy.
class CommunityConfig : public ScriptableConfig {
public:
    std::string forumUrl;
    std::string chatUrl;
    std::string privacyPolicyUrl;

    void DescribeFields(FieldVisitor& fields) override;
    // Every address must be an http or https address.
    bool Validate(const MasterConfig& content, std::string& error) const override;
};
