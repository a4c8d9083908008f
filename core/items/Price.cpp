/*
 * Formats the amount alone, without its currency, and describes both fields for a visitor.
 */
#include "core/items/Price.h"

#include "core/NumberUtils.h"
#include "core/items/ItemConfig.h"

std::string Price::ToString() const {
    return NumberUtils::Format(amount);
}

void Price::DescribeFields(FieldVisitor& fields) {
    fields("currency", currency);
    fields("amount", amount);
}
