// The words of one line of a script, taken from left to right. Blanks part them, and a # at a word's start begins a
// comment. Within double quotes neither does, and \" \\ and \n are escapes. Whatever does not fit throws a SyntaxError.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drive {

class Words {
public:
    using Value = std::variant<int, float, std::string>;

    explicit Words(std::string_view line);

    bool AtEnd() const { return next_ == words_.size(); }
    bool NextIsQuoted() const { return !AtEnd() && words_[next_].quoted; }
    // Empty at the end.
    std::string_view Peek() const;

    // Takes the next word if it is this one, unquoted.
    bool Accept(std::string_view word);
    // Any word, quoted or not.
    std::string Word();
    // A word in quotes.
    std::string Text();
    int Integer();
    double Number();
    double Seconds();
    // A whole number, a decimal or a "text".
    Value TypedValue();

    void ExpectEnd() const;
    // Throws, naming what was wanted and what comes next instead.
    [[noreturn]] void Reject(std::string_view wanted) const;

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    static Token TakeToken(std::string_view& line);
    template <class T>
    bool TakeNumber(T& number);

    std::vector<Token> words_;
    size_t next_ = 0;
};

// A text as a script would write it.
std::string Quoted(std::string_view text);

}  // namespace drive
