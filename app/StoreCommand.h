#pragma once
// `breezeway store ...`: read and change the settings store from the command line.

#include <iosfwd>

#include "app/ProgramOptions.h"

namespace bw {
class SettingsStore;
}

namespace app {

// Runs one store subcommand; returns the exit status (2 for a value that does not fit its type).
int RunStoreCommand(const ProgramOptions& options, bw::SettingsStore& store, std::ostream& out,
                    std::ostream& err);

}  // namespace app
