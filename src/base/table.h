// Comma-separated text whose first line names the columns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// Splits at every comma outside double quotes. Quotes stay in their field, and nothing is trimmed.
std::vector<std::string> SplitCsvLine(std::string_view line);

// A row of a hand-written table, read by column name. A missing column or a malformed value throws FormatError, which
// says where it stands.
class TableRow {
public:
    // Blank lines and lines that start with # are skipped. `source` is for messages.
    static std::vector<TableRow> ParseAll(std::string_view text, std::string_view source);

    // Trimmed, and without quotes round it.
    std::string Text(std::string_view column) const;
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;
    // "yes", or else "no" or nothing.
    bool Flag(std::string_view column) const;

    // The value that a table of {name, value} pairs gives to the field's text.
    template <class Names>
    auto Choice(std::string_view column, const Names& names) const {
        const std::string text = Text(column);
        for (const auto& [name, value] : names) {
            if (text == name) return value;
        }
        Fail(column);
    }

private:
    [[noreturn]] void Fail(std::string_view column) const;

    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<std::string> fields_;
    std::string place_;
};
