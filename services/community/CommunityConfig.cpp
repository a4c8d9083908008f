/*
 * Names the three web addresses for the field visitor and rejects a config in which one of them
 * fails the test that CommunityLinks also applies before opening.
 */
#include "services/community/CommunityConfig.h"

#include "core/config/Fields.h"
#include "services/community/CommunityLinks.h"

void CommunityConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("forumUrl", forumUrl);
    fields("chatUrl", chatUrl);
    fields("privacyPolicyUrl", privacyPolicyUrl);
}

// Stops at the first bad address and names its field in error. An empty address fails too.
bool CommunityConfig::Validate(const MasterConfig&, std::string& error) const {
    for (const auto& [field, url] : {std::pair{"forumUrl", &forumUrl}, std::pair{"chatUrl", &chatUrl},
                                     std::pair{"privacyPolicyUrl", &privacyPolicyUrl}}) {
        if (!CommunityLinks::IsWebAddress(*url)) {
            error = std::string(field) + ": '" + *url + "' is not an http or https address";
            return false;
        }
    }
    return true;
}
