/*
 * Splits a whole script line into tokens when a Words is built, then hands them out through the
 * cursor next_. A quote left open therefore throws before any word is taken. Readers move the
 * cursor only once a word fits, so a failed try leaves it there for another reading or for Reject
 * to name.
 */
#include "drive/words.h"

#include <charconv>
#include <cmath>

#include "drive/failure.h"

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

char TakeLetter(std::string_view& line) {
    if (line.empty()) throw SyntaxError("a quote is not closed");
    char letter = line.front();
    line.remove_prefix(1);
    return letter;
}

void TakeUpToQuote(std::string_view& line, std::string& text) {
    for (char letter = TakeLetter(line); letter != '"'; letter = TakeLetter(line)) {
        if (letter == '\\') {
            // The escaped letter skips the loop's test, so \" does not end the text. Any letter
            // but n stands for itself: \t gives t.
            letter = TakeLetter(line);
            if (letter == 'n') letter = '\n';
        }
        text += letter;
    }
}

}  // namespace

Words::Words(std::string_view line) {
    while (true) {
        size_t start = line.find_first_not_of(kBlanks);
        if (start == line.npos || line[start] == '#') return;
        line.remove_prefix(start);
        words_.push_back(TakeToken(line));
    }
}

// The line must not be empty, which the constructor sees to. A quote may open in mid-word: a"b c"d
// is one word, ab cd, and counts as unquoted.
Words::Token Words::TakeToken(std::string_view& line) {
    Token token{.quoted = line.front() == '"'};
    while (!line.empty() && kBlanks.find(line.front()) == kBlanks.npos) {
        char letter = TakeLetter(line);
        if (letter == '"') {
            TakeUpToQuote(line, token.text);
        } else {
            token.text += letter;
        }
    }
    return token;
}

std::string_view Words::Peek() const { return AtEnd() ? std::string_view() : words_[next_].text; }

bool Words::Accept(std::string_view word) {
    if (AtEnd() || NextIsQuoted() || Peek() != word) return false;
    ++next_;
    return true;
}

std::string Words::Word() {
    if (AtEnd()) Reject("another word");
    return words_[next_++].text;
}

std::string Words::Text() {
    if (!NextIsQuoted()) Reject("a text in quotes");
    return Word();
}

template <class T>
bool Words::TakeNumber(T& number) {
    std::string_view word = Peek();
    // from_chars accepts no leading plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    if (word.empty() || NextIsQuoted()) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so 3.5 is no int. The check for finite numbers turns away
    // inf and nan, which from_chars reads as doubles.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return false;
    ++next_;
    return true;
}

int Words::Integer() {
    int number = 0;
    if (!TakeNumber(number)) Reject("a whole number");
    return number;
}

double Words::Number() {
    double number = 0;
    if (!TakeNumber(number)) Reject("a number");
    return number;
}

double Words::Seconds() {
    double seconds = 0;
    // The sign is tested first, so even -0 is refused.
    if (Peek().starts_with('-') || !TakeNumber(seconds)) Reject("a number of seconds");
    return seconds;
}

Words::Value Words::TypedValue() {
    if (NextIsQuoted()) return Text();
    if (int whole = 0; TakeNumber(whole)) return whole;
    // 2.5 fails as an int at its point and is read here, while 1e3 has no point and is rejected.
    if (float decimal = 0; Peek().find('.') != std::string_view::npos && TakeNumber(decimal)) return decimal;
    Reject("a whole number, a decimal or a text in quotes");
}

void Words::ExpectEnd() const {
    if (!AtEnd()) Reject("the end of the line");
}

void Words::Reject(std::string_view wanted) const {
    throw SyntaxError(fmt::format("expected {}, but found {}", wanted, AtEnd() ? "nothing" : Quoted(Peek())));
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char letter : text) {
        // These are the escapes that TakeUpToQuote undoes, so the result reads back as the same
        // text.
        if (letter == '"' || letter == '\\' || letter == '\n') quoted += '\\';
        quoted += letter == '\n' ? 'n' : letter;
    }
    return quoted + '"';
}

}  // namespace drive
