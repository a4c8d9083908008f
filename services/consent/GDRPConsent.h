#pragma once

// The player's answer to the privacy terms, kept in the settings store under "gdpr" (1 accepted, 0 not).
class GDRPConsent {
public:
    static constexpr const char* KEY = "gdpr";

    static bool Value();
    static void Set(bool value);
};
