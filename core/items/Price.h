#pragma once

#include <string>

#include "core/config/ConfigRef.h"
#include "core/config/Fields.h"

class ItemConfig;

// What something costs: an amount of one currency item.
struct Price {
    ConfigRef<ItemConfig> currency;
    double amount = 0;

    // The amount as every price label shows it ("1.5K").
    std::string ToString() const;

    void DescribeFields(FieldVisitor& fields);
};
