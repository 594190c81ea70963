#pragma once
// The program: reads the command line, opens the data folder and the settings store, and
// runs the game or a store command.

#include <iosfwd>

namespace app {

int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
