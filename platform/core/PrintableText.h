#pragma once
// Text from outside (a save file, a stored value, a name read from a file) made safe to print
// on a terminal or into a one-line log: control characters become visible escapes (\n, \x1b,
// \u009b), so the text can neither move the cursor, recolour the terminal nor forge a line of
// its own. Valid UTF-8 letters are kept; a byte that is not part of one is shown as \xNN.
//
//     bw::Log::Error("cannot read '" + bw::PrintableText(nameFromTheSave) + "'");

#include <string>
#include <string_view>

namespace bw {

std::string PrintableText(std::string_view text);

}  // namespace bw
