/*
 * Carries out the include, define, set, each and use lines of a source file, fills in what stands
 * between braces, and returns the plain lines that remain. Values travel down in a Scope that is
 * passed by copy, so a 'set' reaches the lines after it and their children, but not the level
 * above. Definitions are shared by the whole run and must be read before they are used, which is
 * why the common plan goes first.
 */
#include "bake/core/expand.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace bake {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The value of what stands between braces: + - * / and brackets over numbers and names.
class Arithmetic {
public:
    // Keeps views and references only, so the text, the values and the line must outlive it.
    Arithmetic(std::string_view text, const Values& values, const Line& line)
        : rest_(text), values_(values), line_(line) {}

    float Evaluate() {
        float value = Sum();
        if (!rest_.empty()) line_.Fail(fmt::format("cannot work out '{}'", rest_));
        return value + 0.0f;  // no minus zero
    }

private:
    bool Take(char sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float Sum() {
        // The sign is left for Term to take as part of the next product. In 5-2*3 the second
        // product reads -2*3 as -6, and the sum is -1.
        float value = Product();
        while (rest_.starts_with('+') || rest_.starts_with('-')) value += Product();
        return value;
    }

    float Product() {
        // Works from left to right, so 12/4*3 is 9.
        float value = Term();
        while (true) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
            } else {
                return value;
            }
        }
    }

    float Term() {
        // Signs may stand before any term and may repeat, so 2*-3 works.
        if (Take('+')) return Term();
        if (Take('-')) return -Term();
        if (Take('(')) {
            float value = Sum();
            if (!Take(')')) line_.Fail("a bracket is not closed");
            return value;
        }
        std::string_view word = rest_.substr(0, rest_.find_first_of("+-*/()"));
        rest_.remove_prefix(word.size());
        auto named = values_.find(word);
        // An empty word means that an operand is missing, as at the end of 2*. A word that begins
        // with a letter can only be a name. Anything else is left to Number to read.
        if (named == values_.end() && (word.empty() || std::isalpha(word[0]))) {
            line_.Fail(fmt::format("no value is named '{}'", word));
        }
        return line_[0].With(named == values_.end() ? std::string(word) : named->second).Number();
    }

    std::string_view rest_;
    const Values& values_;
    const Line& line_;
};

void Substitute(std::string& text, const Values& values, const Line& line) {
    // The whole content is looked up as a name first, so a value that is plain text goes in
    // unchanged, and only then worked out. With w=3, a{w}b{w*2} becomes a3b6. The search goes on
    // behind the inserted value, so braces within a value are not filled in again. Results of
    // arithmetic keep six significant digits.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        size_t close = text.find('}', open);
        if (close == text.npos) line.Fail("a brace is not closed");
        std::string inside = text.substr(open + 1, close - open - 1);
        auto named = values.find(inside);
        std::string value =
            named != values.end() ? named->second : fmt::format("{:g}", Arithmetic(inside, values, line).Evaluate());
        text.replace(open, close - open + 1, value);
        open += value.size();
    }
}

// usedAt is the file and line of the outermost 'use', and depth counts the uses around the current
// line.
struct Scope {
    Values values;
    std::string usedAt;
    int depth = 0;
};

// The line with its braces filled in, and without its children.
Line Filled(const Line& source, const Scope& scope) {
    Line line{source.file, source.number, source.text, source.words, source.options, {}, scope.usedAt};
    for (std::string& word : line.words) Substitute(word, scope.values, line);
    for (auto& option : line.options) Substitute(option.second, scope.values, line);
    Substitute(line.text, scope.values, line);
    return line;
}

class Expander {
public:
    explicit Expander(Job& job) : job_(job) {}

    void Include(const std::string& path, std::vector<Line>& out) {
        // Noted before the file is read, so a file that is included twice, or that includes
        // itself, adds its lines once.
        if (!included_.insert(path).second) return;
        files_.push_back(path);
        // Starts with no values: an included file does not see those of the including one and
        // hands none back, only lines and definitions.
        Expand(job_.ReadLines(path), {}, out);
        files_.pop_back();
    }

private:
    static constexpr int kDeepestUse = 32;

    void Expand(const std::vector<Line>& lines, Scope scope, std::vector<Line>& out) {
        for (const Line& source : lines) {
            if (source.Keyword() == "define") {
                // Stored with its braces unfilled, since they take their values at each use. A
                // later definition of the same name replaces this one.
                definitions_[source[1].Text()] = source;
            } else if (source.Keyword() == "set") {
                for (auto [name, value] : source.options) {
                    // Each value is stored before the next is filled in, so within one line a
                    // later value can build on an earlier one.
                    Substitute(value, scope.values, source);
                    scope.values[name] = value;
                }
            } else {
                ExpandLine(Filled(source, scope), source.children, scope, out);
            }
        }
    }

    void ExpandLine(Line line, const std::vector<Line>& children, const Scope& scope, std::vector<Line>& out) {
        if (line.Keyword() == "include") return Include(Locate(line[1]), out);
        if (line.Keyword() == "each") return Each(line, children, scope, out);
        if (line.Keyword() == "use") {
            if (!children.empty()) children.front().Fail("nothing belongs under a 'use' line");
            return Use(line, scope, out);
        }
        // The children of a plain line go into the line itself, which is why it is moved to the
        // output only afterwards.
        Expand(children, scope, line.children);
        out.push_back(std::move(line));
    }

    // Beside the including file, or else from the folder of all sources.
    std::string Locate(const Field& name) {
        // The last of files_ is the file being expanded, so an include within a definition is
        // looked for beside the file that uses it.
        for (const std::string& path : {Beside(files_.back(), name.Text()), name.Text()}) {
            if (job_.Exists(path)) return path;
        }
        name.Fail(fmt::format("there is no file '{}'", name.Text()));
    }

    void Each(const Line& line, const std::vector<Line>& body, Scope scope, std::vector<Line>& out) {
        if (line.options.empty()) line.Fail("'each' needs name=first,second,...");
        // Semicolons part values that have commas in them.
        auto valuesOf = [&](const auto& option) {
            // The list 1,2;3,4 has two values, 1,2 and 3,4.
            return line[option.first].List(option.second.find(';') == std::string::npos ? ',' : ';');
        };
        // The lists run side by side and are not combined: x=1,2 y=5,6 gives two rounds, x=1 y=5
        // and x=2 y=6.
        size_t count = valuesOf(line.options.front()).size();
        for (size_t round = 0; round < count; ++round) {
            for (const auto& option : line.options) {
                std::vector<Field> list = valuesOf(option);
                if (list.size() != count) line.Fail("the lists differ in length");
                scope.values[option.first] = list[round].Text();
            }
            Expand(body, scope, out);
        }
    }

    void Use(const Line& line, const Scope& caller, std::vector<Line>& out) {
        // The name 'none' stands for nothing at all, so a value can switch a use off.
        if (line[1].Text() == "none") return;
        auto found = definitions_.find(line[1].Text());
        if (found == definitions_.end()) line.Fail(fmt::format("nothing is defined as '{}'", line[1].Text()));
        // Without this limit a definition that uses itself would never end.
        if (caller.depth == kDeepestUse) line.Fail("a definition uses itself");
        // A copy, since the body may define the same name again and so replace the entry while it
        // is being expanded.
        const Line definition = found->second;
        // The two extra words are 'use' and the definition's name.
        if (line.words.size() > definition.options.size() + 2) line.Fail("too many values");

        Scope scope{caller.values, caller.usedAt, caller.depth + 1};
        // Set only by the outermost use, and nested ones inherit it.
        if (scope.usedAt.empty()) scope.usedAt = fmt::format("{}:{}", line.file, line.number);
        std::string parameters;
        int word = 2;
        for (auto [name, fallback] : definition.options) {
            Substitute(fallback, scope.values, definition);
            // A named option wins over the word in that position, and the word over the fallback.
            // Fallbacks are filled in after the earlier parameters, so they can refer to them: for
            // w=2 h={w*2}, a use with the word 3 gives w=3 and h=6.
            scope.values[name] = line[name].Text(line[word++].Text(fallback));
            parameters += name + ' ';
        }
        // Can only come after the loop, which collects the permitted names.
        line.AllowOptions(parameters);
        Expand(definition.children, scope, out);
    }

    Job& job_;
    std::map<std::string, Line> definitions_;
    std::set<std::string> included_;
    std::vector<std::string> files_;
};

}  // namespace

std::vector<Line> ReadExpanded(Job& job, const std::string& path) {
    std::vector<Line> lines;
    Expander expander(job);
    if (job.Exists(kCommonPlan)) expander.Include(kCommonPlan, lines);
    // Adds nothing more when the path is the common plan itself, as that has been included
    // already.
    expander.Include(path, lines);
    return lines;
}

}  // namespace bake
