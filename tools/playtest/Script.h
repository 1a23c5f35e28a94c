#pragma once

#include "tools/playtest/Playtest.h"

#include <iosfwd>

namespace tools {

/// Carries out one command a line until the game quits or the script ends; blank lines and lines that begin with #
/// are skipped. Throws, with the line's number, at a command that is wrong or can't be carried out.
void runScript(Playtest& game, std::istream& script, std::ostream& answers);

} // namespace tools
