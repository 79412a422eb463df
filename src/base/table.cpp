/*
 * Turns comma-separated text into rows that are read by column name. ParseAll takes the first line
 * that is neither blank nor a comment as the header, and the rows share that one list of names.
 * Values stay raw text until they are asked for, so a bad field throws when it is read and not
 * when the table is loaded.
 */
#include "base/table.h"

#include <fmt/format.h>

#include <algorithm>

std::vector<std::string> SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields(1);
    // A comma splits when an even number of quotes follows it. In a,"b,c" the first comma has two
    // ahead and splits; the second has one and stays in its field.
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char character : line) {
        if (character == '"') --quotesAhead;
        if (character == ',' && quotesAhead % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

std::vector<TableRow> TableRow::ParseAll(std::string_view text, std::string_view source) {
    std::vector<TableRow> rows;
    std::shared_ptr<const std::vector<std::string>> columns;
    int number = 0;
    for (const std::string& line : SplitLines(text)) {
        // Skipped lines count too, so that the place in a message matches the source.
        ++number;
        if (Trim(line).empty() || line.starts_with('#')) continue;
        if (!columns) {
            columns = std::make_shared<const std::vector<std::string>>(SplitCsvLine(line));
            continue;
        }
        TableRow& row = rows.emplace_back();
        row.columns_ = columns;
        row.fields_ = SplitCsvLine(line);
        row.place_ = fmt::format("{}:{}", source, number);
    }
    return rows;
}

std::string TableRow::Text(std::string_view column) const {
    const size_t index = std::ranges::find(*columns_, column) - columns_->begin();
    // The first test catches an unknown column, the second a row with fewer fields than the
    // header.
    if (index == columns_->size() || index >= fields_.size()) Fail(column);
    // Blanks go before quotes, so blanks inside the quotes are kept.
    return Trim(Trim(fields_[index]), "\"");
}

int TableRow::Int(std::string_view column) const {
    if (const auto value = TryParseInt(Text(column))) return *value;
    Fail(column);
}

float TableRow::Float(std::string_view column) const {
    if (const auto value = TryParseFloat(Text(column))) return *value;
    Fail(column);
}

bool TableRow::Flag(std::string_view column) const {
    // The match is exact: "Yes" fails.
    static constexpr std::pair<std::string_view, bool> kWords[] = {{"yes", true}, {"no", false}, {"", false}};
    return Choice(column, kWords);
}

void TableRow::Fail(std::string_view column) const {
    throw FormatError(fmt::format("{}: no valid '{}'", place_, column));
}
