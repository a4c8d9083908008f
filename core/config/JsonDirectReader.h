#pragma once

#include <string_view>

#include "core/config/Fields.h"
#include "core/config/JsonFields.h"

namespace field {

// Reads JSON text straight into described fields, with no document tree in between, for texts shaped as
// the save file writes them: members in their declared order, a polymorphic value's class first, plain
// ASCII text. It takes in exactly what ReadJsonText would and leaves the same values behind; for any other
// text (malformed, a value of the wrong kind, members out of order, \u escapes or other bytes it leaves to
// the full reader) it returns false, possibly having read part of the target, and the caller reads the text
// again with the full reader, which reports any problem.
bool ReadJsonTextDirectly(std::string_view text, const Slot& target, const ReadOptions& options);

}  // namespace field
