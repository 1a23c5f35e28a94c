/*
 * Turns the command line into Options in one pass, and throws where an argument can't be used.
 */
#include "app/Options.h"

#include <stdexcept>
#include <string>

namespace app {

const char* const Options::usage = R"(Usage: coinshire [--data-dir DIR]

Tap for gold, and watch a town grow.

  --data-dir DIR  keep the save and screenshots in DIR
                  (by default $XDG_DATA_HOME/coinshire, or ~/.local/share/coinshire)
  --version       print the version and exit
  --help          print this text and exit
)";

Options Options::parse(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // Steps past the option at once, so that next already points to the folder when --data-dir
        // wants one. The folder is taken as it stands, even if it looks like an option, and a
        // repeated --data-dir replaces the earlier one.
        const std::string argument = *next++;
        if (argument == "--help")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else if (argument == "--data-dir")
            options.dataDir = next == arguments.end() ? "" : *next++;
        else
            throw std::runtime_error("Unknown option '" + argument + "'; try --help.");
    }
    // Catches both a --data-dir at the end of the line and one followed by an empty argument, as
    // each leaves an empty path.
    if (options.dataDir && options.dataDir->empty())
        throw std::runtime_error("The option --data-dir needs a folder.");
    return options;
}

} // namespace app
