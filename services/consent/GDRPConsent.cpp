/*
 * Stores the answer as an integer; a player who has not answered reads as not accepted.
 */
#include "services/consent/GDRPConsent.h"

#include "engine/KeyValueStore.h"

bool GDRPConsent::Value() {
    return engine::KeyValueStore::GetInt(KEY, 0) != 0;
}

void GDRPConsent::Set(bool value) {
    engine::KeyValueStore::SetInt(KEY, value ? 1 : 0);
}
