// The input script parser: words of a line checked against each command's arguments.
#include "desktop/Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/NumberText.h"

namespace {

using Type = ScriptCommand::Type;

// What follows a command's name.
enum class Arguments { None, Seconds, Point, Drag, KeyCode, File, Finger, Answer, Seed, Size, Store };

// One row of the command table: the type to store and the shape of the arguments to check. Several
// commands share a shape, so a new command often needs just a row in the table and no new parsing
// method.
struct Grammar
{
    Type type;
    Arguments arguments;
};

const std::map<std::string, Grammar, std::less<>>& grammars()
{
    // Built once, on the first call. Every caller gets the same map, so an iterator from find()
    // may be compared with end() from a second call.
    static const std::map<std::string, Grammar, std::less<>> table{
        {"wait", {Type::Wait, Arguments::Seconds}},
        {"tap", {Type::Tap, Arguments::Point}},
        {"down", {Type::Down, Arguments::Point}},
        {"move", {Type::Move, Arguments::Point}},
        {"up", {Type::Up, Arguments::Point}},
        {"drag", {Type::Drag, Arguments::Drag}},
        {"back", {Type::Back, Arguments::None}},
        {"key", {Type::Key, Arguments::KeyCode}},
        {"background", {Type::Background, Arguments::None}},
        {"foreground", {Type::Foreground, Arguments::None}},
        {"reward", {Type::Reward, Arguments::None}},
        {"screenshot", {Type::Screenshot, Arguments::File}},
        {"tree", {Type::Tree, Arguments::File}},
        {"quit", {Type::Quit, Arguments::None}},
        {"frame", {Type::Frame, Arguments::Seconds}},
        {"finger", {Type::Finger, Arguments::Finger}},
        {"press", {Type::Press, Arguments::KeyCode}},
        {"release", {Type::Release, Arguments::KeyCode}},
        {"answer", {Type::Answer, Arguments::Answer}},
        {"seed", {Type::Seed, Arguments::Seed}},
        {"view", {Type::View, Arguments::Size}},
        {"resize", {Type::Resize, Arguments::Size}},
        {"lang", {Type::Lang, Arguments::File}},
        {"store", {Type::Store, Arguments::Store}},
    };
    return table;
}

std::vector<std::string> splitWords(std::string_view line)
{
    // Cuts the line at the first '#', even inside a word: "tree a#b" gives "tree" and "a". With no
    // '#', find() gives npos and substr() keeps the whole line. A carriage return counts as white
    // space, so lines with Windows endings split the same way.
    std::istringstream stream{std::string(line.substr(0, line.find('#')))};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Reads the words of one line into a command, or says what is wrong with them.
class LineParser
{
public:
    // Both arguments are kept by reference, so they must outlive the parser. The words must not be
    // empty: name() reads the first one and count() subtracts it from the size, which would wrap
    // round at zero.
    LineParser(const std::vector<std::string>& words, ScriptCommand& command)
        : words_(words), command_(command)
    {
    }

    // Picks the method for the argument shape. Here and in the methods below an empty string means
    // success and any other is the fault to report. A failed parse may leave the command half
    // filled, which does no harm as parseScript() then drops it.
    std::string parse(Arguments arguments)
    {
        switch (arguments) {
        case Arguments::None: return expectCount(0, 0);
        case Arguments::Seconds: return parseWait();
        case Arguments::Point: return parsePoint();
        case Arguments::Drag: return parseDrag();
        case Arguments::KeyCode: return parseKey();
        case Arguments::File: return parseFile();
        case Arguments::Finger: return parseFinger();
        case Arguments::Answer: return parseAnswer();
        case Arguments::Seed: return parseSeed();
        case Arguments::Size: return parseSize();
        case Arguments::Store: return parseStore();
        }
        return {};
    }

private:
    const std::string& name() const { return words_[0]; }
    std::size_t count() const { return words_.size() - 1; }

    // Must pass before any argument is read, since the other methods index words_ unchecked. For
    // `drag 1 2 3` the count is 3, outside 4 to 5, and the fault reads "drag needs 4 or 5
    // arguments, got 3".
    std::string expectCount(std::size_t least, std::size_t most) const
    {
        if (count() >= least && count() <= most) {
            return {};
        }
        if (most == 0) {
            return name() + " takes no arguments";
        }
        std::string wanted = least == most ? std::to_string(least)
                                           : std::to_string(least) + " or " + std::to_string(most);
        return name() + " needs " + wanted + (most == 1 ? " argument" : " arguments") + ", got " +
               std::to_string(count());
    }

    // Indexes count the command's name as 0, so the first argument is 1. The value is left
    // untouched when the word is no number.
    std::string number(std::size_t index, double& value) const
    {
        const std::string& word = words_[index];
        std::optional<double> number = engine::parseReal(word);
        if (!number) {
            return "'" + word + "' is not a finite number";
        }
        value = *number;
        return {};
    }

    // Shared by `wait`, `frame` and the last argument of `drag`; name() puts the right command in
    // the fault. Zero is allowed.
    std::string seconds(std::size_t index)
    {
        if (std::string fault = number(index, command_.seconds); !fault.empty()) {
            return fault;
        }
        return command_.seconds < 0 ? name() + " time must not be negative" : std::string();
    }

    // A coordinate is a float: a number past a float's range would be an infinite one.
    std::string coordinate(std::size_t index, float& into) const
    {
        double value = 0;
        if (std::string fault = number(index, value); !fault.empty()) {
            return fault;
        }
        // The test is made on the double, before the conversion: 1e39 is a finite double but lies
        // past the largest float, about 3.4e38, so it is refused here.
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            return "'" + words_[index] + "' is beyond the range of a coordinate";
        }
        into = static_cast<float>(value);
        return {};
    }

    // Takes two words, index for x and index + 1 for y. When both are bad, the fault names x.
    std::string point(std::size_t index, engine::Vec2& into) const
    {
        std::string fault = coordinate(index, into.x);
        return fault.empty() ? coordinate(index + 1, into.y) : fault;
    }

    std::string parseWait()
    {
        std::string fault = expectCount(1, 1);
        return fault.empty() ? seconds(1) : fault;
    }

    std::string parsePoint()
    {
        std::string fault = expectCount(2, 2);
        return fault.empty() ? point(1, command_.point) : fault;
    }

    std::string parseDrag()
    {
        std::string fault = expectCount(4, 5);
        if (fault.empty()) {
            fault = point(1, command_.point);
        }
        if (fault.empty()) {
            fault = point(3, command_.to);
        }
        // Set before the optional fifth argument is read, so that a given time replaces the
        // default.
        command_.seconds = defaultDragSeconds;
        if (fault.empty() && count() == 5) {
            fault = seconds(5);
        }
        // Keeps the player's frame count within an int: 35791394 seconds at 60 frames a second are
        // 2147483640 frames, just under the limit of 2147483647, while one second more would pass
        // it.
        if (fault.empty() && command_.seconds > longestDragSeconds) {
            fault = "drag time must be at most " + engine::formatShortest(longestDragSeconds) + " seconds";
        }
        return fault;
    }

    std::string parseKey()
    {
        std::string fault = expectCount(1, 1);
        if (!fault.empty()) {
            return fault;
        }
        const std::string& word = words_[1];
        auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), command_.keyCode);
        // The whole word must be used up: "12x" stops at the x and is refused. A code too large
        // for an int sets error. from_chars takes a minus sign but no plus sign or leading space.
        if (error != std::errc() || stop != word.data() + word.size()) {
            return "'" + word + "' is not a key code";
        }
        return {};
    }

    std::string parseFile()
    {
        std::string fault = expectCount(1, 1);
        if (fault.empty()) {
            // The name is stored twice because this shape serves `screenshot` and `tree`, which
            // use file, and `lang`, which uses word. It cannot hold a space or a '#', as
            // splitWords() has already cut there.
            command_.file = words_[1];
            command_.word = words_[1];
        }
        return fault;
    }

    // Works in long long so that the limits can be checked before a caller narrows the result; the
    // largest seed, 4294967295, would not fit a 32-bit int. Both limits are included. A number too
    // big even for long long is an error and leaves `into` as it was.
    std::string wholeNumber(std::size_t index, long long least, long long most, long long& into) const
    {
        const std::string& word = words_[index];
        auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), into);
        if (error != std::errc() || stop != word.data() + word.size() || into < least || into > most) {
            return "'" + word + "' is not a whole number from " + std::to_string(least) + " to " + std::to_string(most);
        }
        return {};
    }

    std::string parseFinger()
    {
        static const std::map<std::string, ScriptCommand::Phase, std::less<>> phases{
            {"down", ScriptCommand::Phase::Down}, {"move", ScriptCommand::Phase::Move},
            {"up", ScriptCommand::Phase::Up}, {"cancel", ScriptCommand::Phase::Cancel}};
        std::string fault = expectCount(4, 4);
        if (!fault.empty()) {
            return fault;
        }
        auto phase = phases.find(words_[1]);
        if (phase == phases.end()) {
            return "'" + words_[1] + "' is not down, move, up or cancel";
        }
        command_.phase = phase->second;
        long long id = 0;
        // For `finger move 2 100 50` the phase is word 1, the id word 2 and the point words 3 and
        // 4. The id starts at 0, so the cast below has a value even when the word is not a number.
        fault = wholeNumber(2, 0, 1000, id);
        command_.finger = static_cast<int>(id);
        return fault.empty() ? point(3, command_.point) : fault;
    }

    std::string parseAnswer()
    {
        if (std::string fault = expectCount(1, 1); !fault.empty()) {
            return fault;
        }
        command_.quit = words_[1] == "quit";
        // Any word but "quit" leaves the flag false, so "keep" has to be told apart from a wrong
        // word here.
        return command_.quit || words_[1] == "keep" ? std::string() : "'" + words_[1] + "' is not quit or keep";
    }

    std::string parseSeed()
    {
        std::string fault = expectCount(1, 1);
        long long seed = 0;
        if (fault.empty()) {
            fault = wholeNumber(1, 0, 0xFFFFFFFFLL, seed);
        }
        command_.seed = static_cast<std::uint32_t>(seed);
        return fault;
    }

    std::string parseSize()
    {
        std::string fault = expectCount(2, 2);
        long long width = 0, height = 0;
        if (fault.empty()) {
            fault = wholeNumber(1, 1, 16384, width);
        }
        if (fault.empty()) {
            fault = wholeNumber(2, 1, 16384, height);
        }
        // The size travels in the command's point, width as x and height as y. Whole numbers up to
        // 16384 are exact in a float.
        command_.point = engine::Vec2(static_cast<float>(width), static_cast<float>(height));
        return fault;
    }

    std::string parseStore()
    {
        std::string fault = expectCount(3, 3);
        if (!fault.empty()) {
            return fault;
        }
        command_.word = words_[1];
        command_.storeType = words_[2];
        // A bool is spelled true or false and kept as 1 or 0, so `store K bool 1` is refused. The
        // type stays beside the value, which lets a reader tell a bool's 1 from a number's.
        if (command_.storeType == "bool") {
            if (words_[3] != "true" && words_[3] != "false") {
                return "'" + words_[3] + "' is not true or false";
            }
            command_.storeValue = words_[3] == "true" ? 1 : 0;
            return {};
        }
        // The type is checked before the value, so a line with both wrong reports the type.
        if (command_.storeType != "int" && command_.storeType != "float") {
            return "'" + command_.storeType + "' is not bool, int or float";
        }
        return number(3, command_.storeValue);
    }

    const std::vector<std::string>& words_;
    ScriptCommand& command_;
};

} // namespace

ScriptResult parseScript(const std::string& text)
{
    ScriptResult result;
    // An editor's UTF-8 byte-order mark is no part of the first command.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank and comment lines are skipped, so the number in a fault matches the
        // one an editor shows.
        ++lineNumber;
        std::vector<std::string> words = splitWords(line);
        // Guards words[0] below and the parser's need for at least one word.
        if (words.empty()) {
            continue;
        }
        // A fresh command for each line, so no field carries over from the line before.
        ScriptCommand command;
        command.line = lineNumber;
        std::string fault;
        auto grammar = grammars().find(words[0]);
        if (grammar == grammars().end()) {
            fault = "unknown command '" + words[0] + "'";
        } else {
            command.type = grammar->second.type;
            fault = LineParser(words, command).parse(grammar->second.arguments);
        }
        if (!fault.empty()) {
            // The first fault ends the parse and discards the commands already read, so a script
            // with an error never runs in part. A second line of `tap 5` gives "script:2: tap
            // needs 2 arguments, got 1".
            return {{}, "script:" + std::to_string(lineNumber) + ": " + fault};
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

// `resize` and `answer` are left out although recordings use them too: they belong to moments
// within the run. The player does nothing on the four types named here, so they must be applied
// before play starts.
bool isSetup(const ScriptCommand& command)
{
    return command.type == Type::Seed || command.type == Type::View || command.type == Type::Lang ||
           command.type == Type::Store;
}
