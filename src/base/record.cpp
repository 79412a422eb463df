/*
 * Holds the parts of record reading and writing that need no templates. When writing, a
 * FieldMapper gathers keys and values in order until they are taken as one Json object; when
 * reading, it looks up each key and passes the value found to a decoder for the field's type.
 * Vectors, rotations and colours are wrapped so that they take this same path. The remaining
 * helpers shape lists and maps, which look different in JSON and in XML.
 */
#include "base/record.h"

#include <algorithm>

namespace {

// Null stands for an empty collection or record, and so does an XML element with nothing in it.
bool IsNothing(const Json& json, RecordForm form) {
    // Blank text counts only in XML; in JSON an empty string is not accepted as a record or list.
    return json.IsNull() || (form == RecordForm::Xml && json.IsText() && Trim(json.AsText()).empty());
}

void RequireObject(const Json& json, RecordForm form) {
    if (!json.IsObject() && !IsNothing(json, form)) throw FormatError("Expected a record");
}

// The exact match comes first, so that keys differing only in case each reach their own field.
// Otherwise the first match in stored order wins. The result points into the object.
const Json* FindIgnoringCase(const Json& object, std::string_view key) {
    if (const Json* exact = object.Find(key)) return exact;
    for (const auto& [name, value] : object.Members()) {
        if (name.size() == key.size() && EqualsIgnoringCase(name, key)) return &value;
    }
    return nullptr;
}

// Text is ruled out first, so even an empty string is not blank.
bool IsBlank(const Json& value) { return value.IsNull() || (!value.IsText() && !value.BoolOr(true)); }

// Gives a vector, rotation or colour the MapFields that it lacks.
template <class T>
struct Components {
    // A reference, so that decoding writes straight into the caller's value. It also leaves this
    // type without a default constructor, so the terse form keeps zero components: (0, 1, 0) is
    // written with x, y and z.
    T& value;

    void MapFields(FieldMapper& field) {
        if constexpr (std::same_as<T, Color>) {
            field("r", value.r);
            field("g", value.g);
            field("b", value.b);
            field("a", value.a);
        } else {
            field("x", value.x);
            field("y", value.y);
            // Decided at compile time, since a two-part vector has no z to name. A rotation has
            // length 4 and gets both z and w.
            if constexpr (T::length() > 2) field("z", value.z);
            if constexpr (T::length() > 3) field("w", value.w);
        }
    }
};

template <class T>
Json EncodeComponents(T value, RecordForm form) {
    return EncodeValue(Components<T>{value}, form);
}

template <class T>
void DecodeComponents(const Json& json, T& value, RecordForm form) {
    // Components missing from the JSON keep the values that they had.
    Components<T> components{value};
    DecodeValue(json, components, form);
}

}  // namespace

// Only the address of the source is kept, so it must outlive the mapper.
FieldMapper::FieldMapper(const Json& source, RecordForm form) : form_(form), source_(&source) {
    RequireObject(source, form);
}

void FieldMapper::Read(std::string_view key, void* target, Decoder decode) const {
    const Json* value = FindIgnoringCase(*source_, key);
    if (!value) return;
    try {
        decode(*value, target, form_);
    } catch (const FormatError& error) {
        // Each level puts its key in front as the error passes outwards, so a bad x inside pos
        // reads "pos: x: ...".
        throw FormatError(Concat(key, ": ", error.what()));
    }
}

void FieldMapper::Write(std::string_view key, Json value) { written_.emplace_back(key, std::move(value)); }
// Moves the fields out, so it is to be called once, after the last field is written.
Json FieldMapper::TakeWritten() { return std::move(written_); }

Json RecordCodecs::Encode(DateTime value, RecordForm) { return ToIsoText(value); }
Json RecordCodecs::Encode(Vec2 value, RecordForm form) { return EncodeComponents(value, form); }
Json RecordCodecs::Encode(Vec3 value, RecordForm form) { return EncodeComponents(value, form); }
Json RecordCodecs::Encode(Int2 value, RecordForm form) { return EncodeComponents(value, form); }
Json RecordCodecs::Encode(Int3 value, RecordForm form) { return EncodeComponents(value, form); }
Json RecordCodecs::Encode(Color value, RecordForm form) { return EncodeComponents(value, form); }

// Stored rotations carry their angles too; reading ignores them.
Json RecordCodecs::Encode(Quat value, RecordForm form) {
    Json fields = EncodeComponents(value, form);
    fields.Set("eulerAngles", Encode(ToEuler(value), form));
    return fields;
}

void RecordCodecs::Decode(const Json& json, Vec2& value, RecordForm form) { DecodeComponents(json, value, form); }
void RecordCodecs::Decode(const Json& json, Vec3& value, RecordForm form) { DecodeComponents(json, value, form); }
void RecordCodecs::Decode(const Json& json, Int2& value, RecordForm form) { DecodeComponents(json, value, form); }
void RecordCodecs::Decode(const Json& json, Int3& value, RecordForm form) { DecodeComponents(json, value, form); }
void RecordCodecs::Decode(const Json& json, Quat& value, RecordForm form) { DecodeComponents(json, value, form); }
void RecordCodecs::Decode(const Json& json, Color& value, RecordForm form) { DecodeComponents(json, value, form); }

void RecordCodecs::Decode(const Json& json, std::string& value, RecordForm) {
    // A null clears the text, whereas a missing key never gets this far and leaves it alone.
    value = json.IsNull() ? "" : json.AsText();
}

void RecordCodecs::Decode(const Json& json, DateTime& value, RecordForm) {
    auto date = TryParseIsoDate(json.AsText());
    if (!date) throw FormatError(Concat("\"", json.AsText(), "\" is not a date"));
    value = *date;
}

void RecordCodecs::ThrowOutOfRange(int64_t value) { throw FormatError(Concat(value, " is out of range")); }

Json RecordCodecs::WithoutBlanks(const Json& fields, const Json& fieldsWhenNew) {
    Json::Object kept = fields.Members();
    // A field must be blank and also equal to its value in a new record. A count that starts at 5
    // and is now 0 is kept, because reading a record without it would give 5 again.
    std::erase_if(
        kept, [&](const auto& field) { return IsBlank(field.second) && field.second == fieldsWhenNew[field.first]; });
    return kept;
}

Json RecordCodecs::AsElements(const std::string& name, Json::Array items) {
    Json::Object elements;
    // The same name is repeated for each item, so the order of the elements is the order of the
    // list.
    for (Json& item : items) elements.emplace_back(name, std::move(item));
    return elements;
}

// The pointers lead into the given list, which must outlive them. Element names are not checked,
// so items under another name are read too.
std::vector<const Json*> RecordCodecs::ItemsOf(const Json& list, RecordForm form) {
    bool isList = form == RecordForm::Xml ? list.IsObject() : list.IsArray();
    if (!isList && !IsNothing(list, form)) throw FormatError("Expected a list");
    std::vector<const Json*> items;
    for (const Json& item : list.Items()) items.push_back(&item);
    for (const auto& element : list.Members()) items.push_back(&element.second);
    return items;
}

// Not every key would do as the name of an XML element, so there an entry is a record.
void RecordCodecs::AddEntry(Json::Object& entries, Json key, Json value, RecordForm form) {
    if (form == RecordForm::Xml) {
        entries.emplace_back("Entry", Json::Object{{"Key", std::move(key)}, {"Value", std::move(value)}});
    } else {
        // JSON names are text, so the key is stored as its text.
        entries.emplace_back(key.AsText(), std::move(value));
    }
}

// Keys are returned by value, because a JSON name must first be wrapped as a Json. Values are
// pointers into the map, which must outlive the result.
std::vector<std::pair<Json, const Json*>> RecordCodecs::EntriesOf(const Json& map, RecordForm form) {
    RequireObject(map, form);
    std::vector<std::pair<Json, const Json*>> entries;
    for (const auto& [name, value] : map.Members()) {
        if (form == RecordForm::Xml) {
            entries.emplace_back(value.At("Key"), &value["Value"]);
        } else {
            entries.emplace_back(name, &value);
        }
    }
    return entries;
}
