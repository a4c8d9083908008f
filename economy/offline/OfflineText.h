#pragma once

#include <string>
#include <string_view>

// Text helpers of the offline storage screens.
namespace offline_text {

// The format with every "{0}" replaced by the value.
std::string Fill(std::string_view format, std::string_view value);
// A number as the player reads it in a counter: whole numbers without decimals ("1500"), others with the
// digits they need ("2.5").
std::string PlainNumber(double value);

}  // namespace offline_text
