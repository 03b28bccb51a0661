/*
 * Turns play script text into commands and renders commands back as text, with one pattern table
 * serving both directions. The parser cuts the text into lines, splits a line into tokens and
 * tries these against the shapes in table order until one fits from end to end. When none fits,
 * the failed attempts are compared to build a single error message. The patterns go through the
 * same tokenizer as the scripts, and rendering walks the same shapes, so the order of slots in a
 * pattern is also the order of values in a command. The shape list is built on first use and then
 * only read.
 */
#include "engine/tools/play/play_script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {
namespace {

// The longest wait a script may ask for, in seconds: a day.
constexpr double kLongestWait = 24 * 60 * 60;

// ---- Tokens: bare words and double-quoted strings; `#` outside a string ends the line.

struct Token {
    // For a string, the content with the quotes removed and the escapes resolved.
    std::string text;
    // Keeps "5" in quotes apart from a bare 5: only the bare one can be a number, a flag or a
    // command word.
    bool quoted = false;
};

using Tokens = std::vector<Token>;

// Lines are cut at '\n' alone, so counting '\r' as blank lets files with Windows line ends parse
// the same way.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads the string whose opening quote is at line[i]; leaves i after the closing quote.
std::optional<std::string> readString(std::string_view line, std::size_t& i, std::string& out) {
    // The first increment skips the opening quote. With `"a\"b"` the backslash makes the second
    // quote part of the text, giving a"b.
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash that ends the line has nothing to escape, so it is reported as an
        // unterminated string.
        if (++i == line.size()) break;
        if (line[i] != '"' && line[i] != '\\') {
            return std::string("unknown escape \\") + line[i] + R"( in a string (use \" or \\))";
        }
        out += line[i];
    }
    return "unterminated string";
}

// Splits one line into tokens; returns an error message instead when the line is malformed.
std::optional<std::string> tokenize(std::string_view line, Tokens& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{{}, true};
            // On an error the tokens read so far stay in `out`, so the caller must drop them.
            if (auto error = readString(line, i, token.text)) return error;
            out.push_back(std::move(token));
        } else {
            // A bare word also ends at a quote or `#`, so `click"a"` gives two tokens and `wait
            // 5#x` gives wait and 5. The first character is none of the stoppers, so the loop
            // takes at least one and moves on.
            const std::size_t start = i;
            while (i < line.size() && !isBlank(line[i]) && line[i] != '"' && line[i] != '#') ++i;
            out.push_back({std::string(line.substr(start, i - start)), false});
        }
    }
    return std::nullopt;
}

// Accepts a token only when all of it is one finite number. `5s` stops before its end and fails,
// and `inf`, which from_chars can read, is turned down by the last check.
std::optional<double> toNumber(const Token& token) {
    if (token.quoted) return std::nullopt;
    double value = 0;
    const char* end = token.text.data() + token.text.size();
    const auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads through double, so `3.0` counts as the whole number 3. The range is checked before the
// cast because converting a double that does not fit an int is undefined.
std::optional<int> toWhole(const Token& token, int minimum) {
    const auto value = toNumber(token);
    if (!value || *value != std::floor(*value) || *value < minimum || *value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The reverse of readString: it escapes just the two characters that readString accepts after a
// backslash, so quoted text within one line reads back unchanged.
std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, such
// as 0.1. That fits in 32 characters, so the error code is not looked at.
std::string formatNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// ---- Shapes: every command form, written in the language itself. A quoted word is a
// name slot (its text says what the name is), <...> and [pointer] are value slots.

enum class Slot {
    Word,
    Name,
    Seconds,
    Frames,
    Degrees,
    Opacity,
    Bool,
    OnOff,
    Xy,
    Xyz,
    Scale,
    Pointer
};

// One position in a pattern: a word to match or a slot to fill.
struct Element {
    Slot slot = Slot::Word;
    std::string text;  // the literal word, or what a name slot holds
};

// A pattern after tokenizing, shared by the Matcher, the error messages and the Renderer.
struct Shape {
    PlayKind kind;
    std::vector<Element> elements;
};

// The plain form of a table row, which can be constexpr because it holds only a view of the
// pattern.
struct ShapeText {
    PlayKind kind;
    std::string_view pattern;
};

// Forms that share a first word stay next to each other: the command list relies on it.
constexpr ShapeText kShapeTexts[] = {
    {PlayKind::Scene, R"(scene "scene")"},
    {PlayKind::Wait, "wait <seconds>"},
    {PlayKind::WaitFrames, "wait frames <frames>"},
    {PlayKind::Click, R"(click "name" [pointer])"},
    {PlayKind::DragTo, R"(drag "name" to "target" [pointer])"},
    {PlayKind::DragBy, R"(drag "name" by <xy> [pointer])"},
    {PlayKind::Press, "press <xy> [pointer]"},
    {PlayKind::Move, "move <xy> [pointer]"},
    {PlayKind::Release, "release [pointer]"},
    {PlayKind::Network, "network <on|off>"},
    {PlayKind::Background, "background"},
    {PlayKind::Foreground, "foreground"},
    {PlayKind::AdClose, "ad close"},
    {PlayKind::AdReward, "ad reward"},
    {PlayKind::AdFill, "ad fill <on|off>"},
    {PlayKind::ExpectScene, R"(expect scene "scene")"},
    {PlayKind::ExpectActive, R"(expect active "name" <bool>)"},
    {PlayKind::ExpectParent, R"(expect parent "name" "parent")"},
    {PlayKind::ExpectPosition, R"(expect position "name" <xyz>)"},
    {PlayKind::ExpectScale, R"(expect scale "name" <scale>)"},
    {PlayKind::ExpectRotation, R"(expect rotation "name" <degrees>)"},
    {PlayKind::ExpectLog, R"(expect log "text")"},
    {PlayKind::ExpectNotLog, R"(expect not log "text")"},
    {PlayKind::ExpectPlaying, R"(expect playing "name" <bool>)"},
    {PlayKind::ExpectEnabled, R"(expect enabled "name" "component" <bool>)"},
    {PlayKind::ExpectOpacity, R"(expect opacity "name" <opacity>)"},
    {PlayKind::Shot, R"(shot "name")"},
};

// The quoted test comes first because a quoted pattern word is a name slot whatever its text. A
// bare word that is not in kSlots becomes a literal, so a new value slot must be added to that
// list or scripts would have to contain its spelling word for word.
Element toElement(const Token& token) {
    static const std::pair<std::string_view, Slot> kSlots[] = {
        {"<seconds>", Slot::Seconds}, {"<frames>", Slot::Frames}, {"<degrees>", Slot::Degrees},
        {"<opacity>", Slot::Opacity}, {"<bool>", Slot::Bool},     {"<on|off>", Slot::OnOff},
        {"<xy>", Slot::Xy},           {"<xyz>", Slot::Xyz},       {"<scale>", Slot::Scale},
        {"[pointer]", Slot::Pointer},
    };
    if (token.quoted) return {Slot::Name, token.text};
    for (const auto& [word, slot] : kSlots) {
        if (token.text == word) return {slot, {}};
    }
    return {Slot::Word, token.text};
}

// Built once, on the first call. Attempts keep pointers into this vector while an error is
// explained, so it must not change afterwards.
const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = [] {
        std::vector<Shape> out;
        for (const auto& [kind, pattern] : kShapeTexts) {
            Tokens tokens;
            // The table's patterns are well formed, so the error result is not used.
            tokenize(pattern, tokens);
            Shape shape{kind, {}};
            for (const auto& token : tokens) shape.elements.push_back(toElement(token));
            out.push_back(std::move(shape));
        }
        return out;
    }();
    return all;
}

// Each kind has one row in the table, so the first match is the right one. A new PlayKind needs
// its row too, or describe would render it as a scene command.
const Shape& shapeOf(PlayKind kind) {
    for (const auto& shape : shapes()) {
        if (shape.kind == kind) return shape;
    }
    return shapes().front();  // unreachable: every kind has a shape
}

// "scene, wait, click, ...": each command's first word once, in table order.
std::string commandList() {
    std::vector<std::string> words;
    for (const auto& shape : shapes()) {
        const std::string& word = shape.elements.front().text;
        // Comparing with the last word alone is enough while forms with the same first word are
        // neighbours: the two wait rows give one "wait".
        if (words.empty() || words.back() != word) words.push_back(word);
    }
    std::string out;
    for (const auto& word : words) out += (out.empty() ? "" : ", ") + word;
    return out;
}

// ---- Matching a line's tokens against one shape.

struct Failure {
    // Equals the number of tokens when the line ended too early.
    std::size_t at = 0;       // the token that did not fit
    // Equals the number of elements when the whole shape fitted but tokens were left over.
    std::size_t element = 0;  // the element it did not fit
    bool literal = false;     // a word of the command was expected, not a value
    std::string expected;
    std::string found;
};

// Used when the line ends before enough numbers were written.
std::string numbersWanted(Slot slot) {
    return slot == Slot::Xy ? "2 numbers" : slot == Slot::Xyz ? "3 numbers" : "1 or 3 numbers";
}

// What the user wrote just before the element, for "expected 2 numbers after by".
std::string before(const Element& element) {
    return element.slot == Slot::Name ? "the " + element.text : element.text;
}

// The run of command words starting at an element: "not log" rather than "not".
std::string wordsFrom(const Shape& shape, std::size_t e) {
    std::string out;
    for (; e < shape.elements.size() && shape.elements[e].slot == Slot::Word; ++e) {
        out += (out.empty() ? "" : " ") + shape.elements[e].text;
    }
    return out;
}

// Walks one shape from left to right with a single cursor and never goes back to try another
// reading. Each take function either consumes its tokens and stores their value, or returns a
// Failure about the token at the cursor. The shape and tokens are held by reference and must
// outlive the matcher, and run() moves the command out, so a matcher is good for one run.
class Matcher {
public:
    Matcher(const Shape& shape, const Tokens& tokens) : shape_(shape), tokens_(tokens) {
        command_.kind = shape.kind;
    }

    std::variant<PlayCommand, Failure> run() {
        for (std::size_t e = 0; e < shape_.elements.size(); ++e) {
            if (auto failure = take(e)) {
                // The take functions do not know their own index, so their failures carry 0 until
                // it is set here.
                failure->element = e;
                return *std::move(failure);
            }
        }
        // A shape that is used up before the line is does not fit either. The failure counts as
        // literal, so an attempt that missed a value at the same token is preferred. For
        // `background now` the message is: background: expected the end of the line, found "now".
        if (pos_ < tokens_.size()) {
            // A leftover token where the optional pointer was passed over may be a misspelling of
            // it, so both choices are named.
            const char* expected =
                skippedPointer_ ? "pointer N or the end of the line" : "the end of the line";
            return Failure{pos_, shape_.elements.size(), true, expected, found()};
        }
        return std::move(command_);
    }

private:
    // A string is labelled as such, so that someone who wrote "5" in quotes can see why it was not
    // taken as a number.
    std::string found() const {
        if (pos_ >= tokens_.size()) return "nothing";
        const Token& token = tokens_[pos_];
        if (!token.quoted) return quote(token.text);
        return token.text.empty() ? "an empty string" : "the string " + quote(token.text);
    }

    Failure fail(std::string expected, bool literal = false) const {
        return Failure{pos_, 0, literal, std::move(expected), found()};
    }

    // Null at the end of the line, which the take functions treat as a token that does not fit.
    const Token* next() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }

    std::optional<Failure> take(std::size_t e) {
        const Element& element = shape_.elements[e];
        switch (element.slot) {
            case Slot::Word:
                return takeWord(e);
            case Slot::Name:
                return takeName(element.text);
            case Slot::Seconds:
                return takeSeconds();
            case Slot::Frames:
                return takeFrames();
            case Slot::Degrees:
                return takeNumber(std::nullopt, "a number of degrees");
            case Slot::Opacity:
                return takeOpacity();
            case Slot::Bool:
                return takeFlag("true", "false");
            case Slot::OnOff:
                return takeFlag("on", "off");
            case Slot::Xy:
            case Slot::Xyz:
            case Slot::Scale:
                // Looking one element back is valid because patterns begin with a command word,
                // never with numbers.
                return takeNumbers(element.slot, before(shape_.elements[e - 1]));
            case Slot::Pointer:
                return takePointer();
        }
        return std::nullopt;
    }

    std::optional<Failure> takeWord(std::size_t e) {
        const Token* token = next();
        if (!token || token->quoted || token->text != shape_.elements[e].text) {
            return fail(wordsFrom(shape_, e), true);
        }
        ++pos_;
        return std::nullopt;
    }

    // An empty string is refused like a missing one, so a parsed command has no empty names.
    std::optional<Failure> takeName(const std::string& what) {
        const Token* token = next();
        if (!token || !token->quoted || token->text.empty()) {
            return fail("the " + what + " in double quotes");
        }
        command_.names.push_back(token->text);
        ++pos_;
        return std::nullopt;
    }

    // Any number, or only those above `above`.
    std::optional<Failure> takeNumber(std::optional<double> above, const char* expected) {
        const auto value = next() ? toNumber(*next()) : std::nullopt;
        // The bound itself is excluded: with `above` at 0, `wait 0` fails. Degrees pass no bound,
        // so negative angles fit.
        if (!value || (above && *value <= *above)) return fail(expected);
        command_.numbers.push_back(*value);
        ++pos_;
        return std::nullopt;
    }

    std::optional<Failure> takeOpacity() {
        const auto value = next() ? toNumber(*next()) : std::nullopt;
        if (!value || *value < 0 || *value > 1) return fail("an opacity from 0 to 1");
        command_.numbers.push_back(*value);
        ++pos_;
        return std::nullopt;
    }

    // A wait runs every frame it spans, so one past a day is a typing slip, not a test.
    std::optional<Failure> takeSeconds() {
        if (auto failure = takeNumber(0, "a positive number of seconds")) return failure;
        if (command_.numbers.back() <= kLongestWait) return std::nullopt;
        // takeNumber has already stepped past the number and stored it. Both are undone so that
        // the failure points at the number and quotes it.
        --pos_;
        command_.numbers.pop_back();
        return fail("at most a day (86400 seconds)");
    }

    std::optional<Failure> takeFrames() {
        const auto frames = next() ? toWhole(*next(), 1) : std::nullopt;
        if (!frames) return fail("a positive whole number of frames");
        // 86400 seconds times 60 frames is 5184000, which fits an int, and that exact count is
        // still allowed.
        if (*frames > static_cast<int>(kLongestWait) * 60)
            return fail("at most a day (5184000 frames)");
        command_.numbers.push_back(*frames);
        ++pos_;
        return std::nullopt;
    }

    std::optional<Failure> takeFlag(const char* yes, const char* no) {
        const Token* token = next();
        if (!token || token->quoted || (token->text != yes && token->text != no)) {
            return fail(std::string(yes) + " or " + no);
        }
        command_.flag = token->text == yes;
        ++pos_;
        return std::nullopt;
    }

    // A fixed run of numbers; a scale may also be one number for all three axes.
    std::optional<Failure> takeNumbers(Slot slot, const std::string& after) {
        // A scale wants three numbers like a position; the short form is handled below.
        const std::size_t wanted = slot == Slot::Xy ? 2 : 3;
        std::size_t count = 0;
        // Only looks ahead. The cursor stays put until the count is known to be acceptable.
        while (count < wanted && pos_ + count < tokens_.size() && toNumber(tokens_[pos_ + count])) {
            ++count;
        }
        // `0.8` for a scale is stored as 0.8 0.8 0.8, so users of the command always find three
        // numbers. Two numbers are refused. In `0.8 x` the single number is accepted here and x is
        // then reported by run() as a leftover.
        if (count == wanted || (slot == Slot::Scale && count == 1)) {
            for (std::size_t i = 0; i < wanted; ++i) {
                command_.numbers.push_back(*toNumber(tokens_[pos_ + (count == 1 ? 0 : i)]));
            }
            pos_ += count;
            return std::nullopt;
        }
        // Moves to the token that stopped the count, so that the failure lies there and ranks as
        // having got that far.
        pos_ += count;
        if (next()) return fail("a number");
        const std::string written = count == 0 ? "nothing" : std::to_string(count);
        // The line ended early, so the count is reported instead of a token: `drag "a" by 120`
        // gives "expected 2 numbers after by, found 1".
        return Failure{pos_, 0, false, numbersWanted(slot) + " after " + after, written};
    }

    // The one optional slot. If the word is absent nothing is consumed and the pointer stays 0,
    // and anything else on the line is left for run() to report. Once the word is there, a number
    // must follow.
    std::optional<Failure> takePointer() {
        const Token* token = next();
        if (!token || token->quoted || token->text != "pointer") {
            skippedPointer_ = true;
            return std::nullopt;
        }
        ++pos_;
        const auto id = next() ? toWhole(*next(), 0) : std::nullopt;
        if (!id) return fail("a pointer number (0 or more)");
        command_.pointer = *id;
        ++pos_;
        return std::nullopt;
    }

    const Shape& shape_;
    const Tokens& tokens_;
    // Index of the next token to take.
    std::size_t pos_ = 0;
    bool skippedPointer_ = false;
    PlayCommand command_;
};

// ---- Explaining why a line fits no shape.

using Attempt = std::pair<const Shape*, Failure>;

// The command words the user got right before the failure: "expect position".
std::string wordsBefore(const Shape& shape, std::size_t element) {
    std::string out;
    for (std::size_t e = 0; e < element && shape.elements[e].slot == Slot::Word; ++e) {
        out += (out.empty() ? "" : " ") + shape.elements[e].text;
    }
    return out;
}

// "a", "a or b", "a, b or c".
std::string alternatives(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " or " : ", ";
        out += items[i];
    }
    return out;
}

// Example: `wait x` becomes: wait: expected a positive number of seconds, found "x".
std::string message(const Attempt& attempt, const std::string& expected) {
    const auto& [shape, failure] = attempt;
    return wordsBefore(*shape, failure.element) + ": expected " + expected + ", found " +
           failure.found;
}

// The attempt that got furthest explains the error. A value that did not fit says more
// than a missing command word; when only words were missing, all of them are listed.
std::string explain(const std::vector<Attempt>& attempts) {
    std::size_t furthest = 0;
    for (const auto& attempt : attempts) furthest = std::max(furthest, attempt.second.at);
    std::vector<std::string> words;
    const Attempt* first = nullptr;
    for (const auto& attempt : attempts) {
        const Failure& failure = attempt.second;
        if (failure.at != furthest) continue;
        // Among values missed at the same token, the earlier table row wins. For `wait x` the
        // seconds form answers, and the word "frames" is not suggested.
        if (!failure.literal) return message(attempt, failure.expected);
        if (!first) first = &attempt;
        // `drag "a"` fails both drag forms at the same place and lists "to or by"; wording that
        // repeats is listed once.
        if (std::find(words.begin(), words.end(), failure.expected) == words.end()) {
            words.push_back(failure.expected);
        }
    }
    return message(*first, alternatives(words));
}

// Lists the known commands in either case, but a quoted first token gets its own wording because a
// string can never be a command.
std::string unknownCommand(const Token& token) {
    const std::string known = " (commands: " + commandList() + ")";
    if (token.quoted) return "expected a command, found the string " + quote(token.text) + known;
    return "unknown command " + quote(token.text) + known;
}

// Tries every shape; a line is a command when one fits completely.
std::variant<PlayCommand, std::string> parseTokens(const Tokens& tokens) {
    std::vector<Attempt> attempts;
    for (const auto& shape : shapes()) {
        auto result = Matcher(shape, tokens).run();
        if (auto* command = std::get_if<PlayCommand>(&result)) return std::move(*command);
        auto& failure = std::get<Failure>(result);
        // A failure at element 0 means that the first word belongs to another command, so it
        // explains nothing. If no attempt is left, the word itself is unknown.
        if (failure.element > 0) attempts.emplace_back(&shape, std::move(failure));
    }
    if (attempts.empty()) return unknownCommand(tokens.front());
    return explain(attempts);
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Parses one line: no command for a blank or comment line, or the error message.
std::variant<std::optional<PlayCommand>, std::string> parseLine(std::string_view line) {
    Tokens tokens;
    // A malformed string is reported before any command is tried, even if the first word is
    // unknown too.
    if (auto error = tokenize(line, tokens)) return *std::move(error);
    if (tokens.empty()) return std::nullopt;
    auto result = parseTokens(tokens);
    if (auto* error = std::get_if<std::string>(&result)) return std::move(*error);
    return std::optional(std::get<PlayCommand>(std::move(result)));
}

// ---- Rendering a command back as text.

class Renderer {
public:
    explicit Renderer(const PlayCommand& command) : command_(command) {}

    std::string render(Slot slot, const std::string& word) {
        switch (slot) {
            case Slot::Word:
                return word;
            case Slot::Name:
                return quote(name());
            case Slot::Seconds:
            case Slot::Frames:
            case Slot::Degrees:
            case Slot::Opacity:
                return formatNumber(number());
            case Slot::Bool:
                return command_.flag ? "true" : "false";
            case Slot::OnOff:
                return command_.flag ? "on" : "off";
            case Slot::Xy:
                return numbers(2);
            case Slot::Xyz:
                return numbers(3);
            case Slot::Scale:
                return scale();
            case Slot::Pointer:
                // Pointer 0 is left out because a line without the pointer part parses to 0 again.
                // describe skips the empty piece.
                return command_.pointer == 0 ? "" : "pointer " + std::to_string(command_.pointer);
        }
        return {};
    }

private:
    // A command built in code may hold too few values. Missing names become empty and missing
    // numbers 0, instead of reading past the end of the vector.
    std::string name() { return names_ < command_.names.size() ? command_.names[names_++] : ""; }
    double number() {
        return numbers_ < command_.numbers.size() ? command_.numbers[numbers_++] : 0;
    }

    std::string numbers(int count) {
        // The first number is written apart from the rest so that the text has no leading blank.
        std::string out = formatNumber(number());
        for (int i = 1; i < count; ++i) out += " " + formatNumber(number());
        return out;
    }

    // One number when the axes agree, as it is usually written.
    std::string scale() {
        // Reads the vector directly and leaves the cursor alone in the uniform case, which works
        // because the scale is the only number slot in its shape.
        const auto& n = command_.numbers;
        const bool uniform = n.size() == 3 && n[0] == n[1] && n[1] == n[2];
        return uniform ? formatNumber(n[0]) : numbers(3);
    }

    const PlayCommand& command_;
    std::size_t names_ = 0;
    std::size_t numbers_ = 0;
};

}  // namespace

// A text with no commands gives an empty list, not an error. On an error the commands parsed so
// far are dropped.
PlayScriptResult parsePlayScript(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // some editors' byte order mark
    std::vector<PlayCommand> commands;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // find returns npos on a last line without '\n', and min turns that into the end of the
        // text. The start then lies past the end, which stops the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        auto result = parseLine(line);
        if (auto* error = std::get_if<std::string>(&result)) {
            return PlayScriptError{number, std::move(*error)};
        }
        if (auto& command = std::get<std::optional<PlayCommand>>(result)) {
            command->line = number;
            // Only blanks are trimmed, so a comment after the command stays in the text: `wait 1 #
            // settle` is kept whole.
            command->text = trim(line);
            commands.push_back(std::move(*command));
        }
    }
    return commands;
}

PlayScriptResult loadPlayScript(const std::filesystem::path& path) {
    const PlayScriptError unreadable{0, "cannot read play script " + quote(path.string())};
    std::error_code ec;
    // Some platforms open a directory as a stream without complaint, so it is ruled out first. The
    // error_code form keeps the check from throwing.
    if (std::filesystem::is_directory(path, ec)) return unreadable;
    std::ifstream file(path, std::ios::binary);
    if (!file) return unreadable;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return unreadable;
    return parsePlayScript(text);
}

std::string formatError(const PlayScriptError& error) {
    if (error.line <= 0) return error.message;
    return "line " + std::to_string(error.line) + ": " + error.message;
}

// Works from the fields alone and ignores the stored text, so a command built in code can be
// described too. Spacing, escapes and number forms come out normalized: `wait 5.50` becomes `wait
// 5.5`.
std::string describe(const PlayCommand& command) {
    Renderer renderer(command);
    std::string out;
    for (const auto& element : shapeOf(command.kind).elements) {
        const std::string piece = renderer.render(element.slot, element.text);
        if (!piece.empty()) out += (out.empty() ? "" : " ") + piece;
    }
    return out;
}

}  // namespace engine
