#include "platform/system/StandardErrorLog.h"
#include "tools/playtest/Script.h"

#include <csignal>
#include <ctime>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* usage = "usage: playtest --data-dir DIR [--now 2026-01-31T12:00:00] [--size 450x900] < script";

platform::DateTime parseLocalTime(const std::string& text) {
    std::tm time{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!rest || *rest != '\0')
        throw std::runtime_error("'" + text + "' is not a time such as 2026-01-31T12:00:00");
    time.tm_isdst = -1;
    return platform::DateTime(std::chrono::seconds(std::mktime(&time)));
}

SDL_Point parseSize(const std::string& text) {
    constexpr int smallest = 45;
    constexpr int largest = 8192;
    std::istringstream stream(text);
    SDL_Point size{};
    char times = 0;
    stream >> size.x >> times >> size.y;
    if (!stream || !stream.eof() || times != 'x' || std::min(size.x, size.y) < smallest ||
        std::max(size.x, size.y) > largest)
        throw std::runtime_error("'" + text + "' is not a size such as 450x900");
    return size;
}

tools::Playtest::Setup parseOptions(const std::vector<std::string>& arguments) {
    tools::Playtest::Setup setup{.dataDir = {}, .now = parseLocalTime("2026-01-31T12:00:00")};
    if (arguments.size() % 2 != 0)
        throw std::runtime_error(usage);
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i] == "--data-dir")
            setup.dataDir = arguments[i + 1];
        else if (arguments[i] == "--now")
            setup.now = parseLocalTime(arguments[i + 1]);
        else if (arguments[i] == "--size")
            setup.size = parseSize(arguments[i + 1]);
        else
            throw std::runtime_error(usage);
    }
    if (setup.dataDir.empty())
        throw std::runtime_error(usage);
    return setup;
}

} // namespace

int main(int argc, char** argv) {
    // As in the game, a limit on file size is a failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        platform::StandardErrorLog log;
        tools::Playtest game(parseOptions({argv + 1, argv + argc}), log);
        tools::runScript(game, std::cin, std::cout);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
