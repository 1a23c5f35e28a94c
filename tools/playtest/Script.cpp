#include "tools/playtest/Script.h"

#include "tools/playtest/Dump.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace tools {
namespace {

using platform::PointerEvent;
using Words = std::vector<std::string>;

template <class Number>
Number number(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw std::runtime_error("'" + word + "' is not a fitting number");
    return value;
}

template <class Number>
Number notNegative(const std::string& word) {
    const auto value = number<Number>(word);
    if (value < 0)
        throw std::runtime_error("'" + word + "' is negative");
    return value;
}

void runCommand(Playtest& game, const std::string& line, const Words& words, std::ostream& answers) {
    const auto is = [&](std::string_view command, std::size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    const auto point = [&] { return platform::Vec2{number<float>(words[1]), number<float>(words[2])}; };

    if (is("frames", 1))
        game.frames(notNegative<int>(words[1]));
    else if (is("frames", 2))
        game.frames(notNegative<int>(words[1]), notNegative<float>(words[2]));
    else if (is("tap", 1))
        game.tap(words[1]);
    else if (is("press", 2))
        game.pointer({PointerEvent::Kind::Press, point()});
    else if (is("move", 2))
        game.pointer({PointerEvent::Kind::Move, point()});
    else if (is("release", 2))
        game.pointer({PointerEvent::Kind::Release, point()});
    else if (is("key", 1) && (words[1] == "S" || words[1] == "Space"))
        game.key(words[1] == "S" ? platform::Key::S : platform::Key::Space);
    else if (is("dump", 0))
        answers << dump(game.scene()) << std::endl;
    else if (is("shot", 1))
        game.shot(words[1]);
    else if (is("quit", 0))
        game.quit();
    else
        throw std::runtime_error("'" + line + "' is not a command");
}

} // namespace

void runScript(Playtest& game, std::istream& script, std::ostream& answers) {
    std::string line;
    for (int lineNumber = 1; !game.hasQuit() && std::getline(script, line); ++lineNumber) {
        std::istringstream stream(line);
        const Words words(std::istream_iterator<std::string>(stream), {});
        if (words.empty() || words[0][0] == '#')
            continue;
        try {
            runCommand(game, line, words, answers);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
}

} // namespace tools
