#pragma once

#include <string>
#include <string_view>

struct Mod;

// The size of a modifier's percentage in plain numbers, as the research and skill screens write it: "10"
// for +10 % and for −10 %, "2.5" for 2.5 %; the text around it says which way it goes.
std::string PercentText(const Mod& mod);

// The text with every "{0}" replaced by the argument.
std::string FormatWith(std::string_view format, std::string_view argument);
