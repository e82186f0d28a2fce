#pragma once
// Number and pattern texts in the .NET forms the SDK's log lines and ids use, the same in every
// locale.
#include <initializer_list>
#include <string>
#include <string_view>

namespace korval {

// The shortest text that reads back as the same number, in .NET general form: "3", "0.25",
// "1E+10", "1.5E-05", "-0", "NaN", "Infinity", "-Infinity".
std::string FormatGeneral(float value);

// Fills "{0}", "{1}", ... of `pattern` with the arguments in order ("Level{0}_FPS", {"3"}).
// A placeholder without an argument stays as it is.
std::string FormatIndexed(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace korval
