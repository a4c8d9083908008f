/*
 * Names a modifier's type, percentage and building to a visitor.
 */
#include "economy/modifiers/Mod.h"

#include "core/config/Fields.h"

void Mod::DescribeFields(FieldVisitor& fields) {
    fields("type", type);
    fields("valuePct", valuePct);
    fields("generator", generator);
}
