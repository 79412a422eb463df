// JSON values to text and back.

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace {

// Values are copied and freed by recursion, so hostile nesting must not get as far as a value.
constexpr size_t kDeepestNesting = 128;

class ValueBuilder : public nlohmann::json::json_sax_t {
public:
    Json Take() { return std::move(root_); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw FormatError(Concat("Invalid JSON: ", error.what()));
    }

private:
    Json& Place(Json value) {
        if (open_.empty()) return root_ = std::move(value);
        Json& parent = *open_.back();
        return parent.IsArray() ? parent.Add(std::move(value)) : parent.Set(key_, std::move(value));
    }

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == kDeepestNesting) throw FormatError("Invalid JSON: nested too deeply");
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    std::string key_;
};

void AppendQuoted(std::string& text, const std::string& value) {
    auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (std::all_of(value.begin(), value.end(), isPlain)) {
        text.append(1, '"').append(value).append(1, '"');
    } else {
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void AppendDecimal(std::string& text, double value) {
    std::string digits = ToText(value);
    // JSON has no such numbers, but their names read back as numbers.
    if (!std::isfinite(value)) return AppendQuoted(text, digits);
    text += digits;
    if (digits.find_first_of(".E") == digits.npos) text += ".0";
}

}  // namespace

Json Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != text.npos) throw FormatError("Invalid JSON: it holds a zero byte");
    ValueBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const {
    const char* separator = "";
    if (IsObject()) {
        text += '{';
        for (const auto& [name, value] : Members()) {
            text += std::exchange(separator, ",");
            AppendQuoted(text, name);
            text += ':';
            value.DumpTo(text);
        }
        text += '}';
    } else if (IsArray()) {
        text += '[';
        for (const Json& item : Items()) {
            text += std::exchange(separator, ",");
            item.DumpTo(text);
        }
        text += ']';
    } else if (IsText()) {
        AppendQuoted(text, std::get<std::string>(value_));
    } else if (IsInteger()) {
        text += ToText(AsLong());
    } else if (IsNumber()) {
        AppendDecimal(text, AsDouble());
    } else {
        text += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}
