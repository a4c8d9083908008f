#pragma once

#include <vector>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"

// An authored list of configurations of one class, kept together for the designers (ItemsCollection).
// The game reads its configurations through the master configuration, not through this list.
template <class T>
class ScriptableCollection : public ScriptableConfig {
public:
    std::vector<ConfigRef<T>> list;

    void DescribeFields(FieldVisitor& fields) override {
        ScriptableConfig::DescribeFields(fields);
        fields("list", list);
    }
};
