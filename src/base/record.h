// Structs as JSON or XML. A record lists its stored fields once, in order:
//
//     struct Pet {
//         std::string name;
//         Vec3 position;
//         std::optional<int> age;
//
//         void MapFields(FieldMapper& field) {
//             field("name", name);
//             field("pos", position);
//             field("age", age);
//         }
//     };
//
//     std::string text = ToJson(pets);
//     auto pets = FromJson<std::vector<Pet>>(text);
//
// A field may be a number, bool, enumeration, text, date, vector, rotation, colour, Json or record; a list, set, array
// or map of those; or an optional, unique_ptr or shared_ptr, which is null when empty. A type with a form of its own
// has `Json Encode(RecordForm) const` and `void Decode(const Json&, RecordForm)` in place of MapFields.
//
// Reading matches keys exactly and then ignoring case, skips unknown keys, and leaves a field alone when its key is
// missing. It throws FormatError, naming the field, for a value that does not fit.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/color.h"
#include "base/date_time.h"
#include "base/json.h"
#include "base/math.h"

enum class RecordForm {
    Json,
    // Enumerations by name, and without the fields that are zero, false or null both here and in a new record.
    TerseJson,
    // One element for each field, and for each item of a list one named after its type. Enumerations by name.
    Xml,
};

// An enumeration has names when it has, beside it, a function like
//     constexpr auto NamesOf(Mood) { return std::to_array<EnumName<Mood>>({{Mood::Calm, "Calm"}, ...}); }
// Without one it is always written as its number.
template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

template <class T>
Json EncodeValue(const T& value, RecordForm form = RecordForm::Json);
// Reads over what `value` holds.
template <class T>
void DecodeValue(const Json& json, T& value, RecordForm form = RecordForm::Json);

// What MapFields is given: it either writes each field that it is shown, or reads it.
class FieldMapper {
public:
    explicit FieldMapper(RecordForm form) : form_(form) {}
    FieldMapper(const Json& source, RecordForm form);

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (IsReading()) {
            Read(key, &value, [](const Json& json, void* target, RecordForm form) {
                DecodeValue(json, *static_cast<T*>(target), form);
            });
        } else {
            Write(key, EncodeValue(value, form_));
        }
    }

    bool IsReading() const { return source_ != nullptr; }
    Json TakeWritten();

private:
    using Decoder = void (*)(const Json&, void*, RecordForm);

    void Read(std::string_view key, void* target, Decoder decode) const;
    void Write(std::string_view key, Json value);

    RecordForm form_;
    const Json* source_ = nullptr;
    Json::Object written_;
};

#include "base/record_codecs.h"

template <class T>
std::string ToJson(const T& value, RecordForm form = RecordForm::Json) {
    return EncodeValue(value, form).Dump();
}

// Ask for std::optional<T> to tell the text "null" from an empty record.
template <class T>
T FromJson(std::string_view text, RecordForm form = RecordForm::Json) {
    T value{};
    DecodeValue(Json::Parse(text), value, form);
    return value;
}

// None for null and for anything malformed.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// The root element is named after the type: "Pet", "ArrayOfPet".
template <class T>
std::string ToXml(const T& value) {
    return RecordCodecs::WriteXml(RecordCodecs::XmlName<T>(), EncodeValue(value, RecordForm::Xml));
}

template <class T>
T FromXml(std::string_view text) {
    T value{};
    DecodeValue(RecordCodecs::ReadXml(RecordCodecs::XmlName<T>(), text), value, RecordForm::Xml);
    return value;
}
