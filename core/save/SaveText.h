#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/Fields.h"

// The save file's text form of a described object. Writing follows the file's conventions: no indentation,
// members in their declared order, derived values included, numbers in their shortest exact form.
namespace save {

std::string ToText(const field::Slot& source);

struct ReadResult {
    // Empty when the text was read; otherwise why it couldn't be (not JSON, or a member of the wrong kind).
    std::string error;
    // The paths of numbers that were not finite in the text; they kept their values from before the read.
    std::vector<std::string> repairedFields;
};

// Reads a save text into the object. Members it doesn't know are ignored, members it lacks keep their
// values, derived values are skipped, and records in maps replace the ones with the same id.
ReadResult FromText(std::string_view text, const field::Slot& target);

}  // namespace save
