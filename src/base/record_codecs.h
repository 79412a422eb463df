// The inside of base/record.h, which includes it: how each kind of field is written and read. Both forms go through a
// Json tree. For XML its objects stand for elements, so they may repeat a key, and every leaf is read as text.
#pragma once

// These concepts choose the overload for a field's type at compile time; the expressions inside
// them are never run.
template <class T>
concept MappedRecord = requires(T record, FieldMapper mapper) { record.MapFields(mapper); };
template <class T>
concept SelfCodedField = requires(T value) { value.Decode(value.Encode(RecordForm::Json), RecordForm::Json); };
// Fits optional, unique_ptr and shared_ptr alike, as each can be reset and dereferenced.
template <class T>
concept NullableField = requires(T holder) { holder.reset(), *holder; };
// A string also has begin and end, and would otherwise count as a list of characters.
template <class T>
concept ListField = !std::same_as<T, std::string> && requires(T list) { list.begin(), list.end(); };
// Built on ListField, so that for a map, which satisfies both, the compiler prefers the map
// overload as the more constrained one.
template <class T>
concept MapField = ListField<T> && requires { typename T::mapped_type; };
// NamesOf is found through the enumeration's own namespace, so it must be declared there.
template <class T>
concept NamedEnum = requires(T value) { NamesOf(value); };

// The overloads call one another for nested fields. As members of one class they are all visible
// inside each body whatever their order, so a list can hold records that hold maps.
class RecordCodecs {
public:
    // ---- Single values

    static Json Encode(const Json& value, RecordForm) { return value; }
    static Json Encode(const std::string& value, RecordForm) { return value; }
    static Json Encode(DateTime value, RecordForm);
    static Json Encode(Vec2 value, RecordForm form);
    static Json Encode(Vec3 value, RecordForm form);
    static Json Encode(Int2 value, RecordForm form);
    static Json Encode(Int3 value, RecordForm form);
    static Json Encode(Quat value, RecordForm form);
    static Json Encode(Color value, RecordForm form);

    static void Decode(const Json& json, Json& value, RecordForm) { value = json; }
    static void Decode(const Json& json, std::string& value, RecordForm);
    static void Decode(const Json& json, DateTime& value, RecordForm);
    static void Decode(const Json& json, Vec2& value, RecordForm form);
    static void Decode(const Json& json, Vec3& value, RecordForm form);
    static void Decode(const Json& json, Int2& value, RecordForm form);
    static void Decode(const Json& json, Int3& value, RecordForm form);
    static void Decode(const Json& json, Quat& value, RecordForm form);
    static void Decode(const Json& json, Color& value, RecordForm form);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    static Json Encode(Number value, RecordForm) {
        return value;
    }

    template <class Number>
        requires std::is_arithmetic_v<Number>
    static void Decode(const Json& json, Number& value, RecordForm) {
        if constexpr (std::same_as<Number, bool>) {
            value = json.AsBool();
        } else if constexpr (std::floating_point<Number>) {
            value = static_cast<Number>(json.AsDouble());
        } else {
            int64_t wide = json.AsLong();
            // Narrowing and widening again must give the same number. For an 8-bit unsigned field,
            // 300 becomes 44 and is refused, and so is -1, which becomes 255.
            if (static_cast<int64_t>(static_cast<Number>(wide)) != wide) ThrowOutOfRange(wide);
            value = static_cast<Number>(wide);
        }
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    static Json Encode(Enum value, [[maybe_unused]] RecordForm form) {
        if constexpr (NamedEnum<Enum>) {
            for (const auto& named : NamesOf(value)) {
                // A value without a listed name falls through and is written as its number.
                if (form != RecordForm::Json && named.value == value) return named.name;
            }
        }
        return static_cast<int64_t>(value);
    }

    // Names are accepted in every form, not only in those that write them. Whatever matches no
    // name is read as a number of the underlying type, which need not be a listed value.
    template <class Enum>
        requires std::is_enum_v<Enum>
    static void Decode(const Json& json, Enum& value, RecordForm form) {
        if constexpr (NamedEnum<Enum>) {
            for (const auto& named : NamesOf(value)) {
                if (!json.IsText() || !EqualsIgnoringCase(named.name, json.AsText())) continue;
                value = named.value;
                return;
            }
        }
        value = static_cast<Enum>(Decoded<std::underlying_type_t<Enum>>(json, form));
    }

    // ---- Records

    template <MappedRecord Record>
    static Json Encode(const Record& record, RecordForm form) {
        Json fields = FieldsOf(record, form);
        if constexpr (std::is_default_constructible_v<Record>) {
            // The new record is encoded in the same form, so that the two sets of fields compare
            // like for like. A type that cannot be default-constructed keeps all its fields.
            if (form == RecordForm::TerseJson) return WithoutBlanks(fields, FieldsOf(Record(), form));
        }
        return fields;
    }

    template <MappedRecord Record>
    static void Decode(const Json& json, Record& record, RecordForm form) {
        // The constructor refuses a value that is not a record, before any field has been touched.
        FieldMapper reader(json, form);
        record.MapFields(reader);
    }

    template <SelfCodedField T>
    static Json Encode(const T& value, RecordForm form) {
        return value.Encode(form);
    }

    template <SelfCodedField T>
    static void Decode(const Json& json, T& value, RecordForm form) {
        value.Decode(json, form);
    }

    template <NullableField Holder>
    static Json Encode(const Holder& holder, RecordForm form) {
        return holder ? Encode(*holder, form) : Json();
    }

    template <NullableField Holder>
    static void Decode(const Json& json, Holder& holder, RecordForm form) {
        // Only null empties the holder; blank XML text is decoded into it instead.
        if (json.IsNull()) return holder.reset();
        // Smart pointers have an element_type and optional does not. The unique_ptr made here also
        // converts to a shared_ptr.
        if constexpr (requires { typename Holder::element_type; }) {
            if (!holder) holder = std::make_unique<typename Holder::element_type>();
        } else {
            if (!holder) holder.emplace();
        }
        // An object already held is read over in place, so its missing fields keep their values,
        // and other owners of a shared_ptr see the change.
        Decode(json, *holder, form);
    }

    // ---- Collections. What is read replaces a list, and is added to a map.

    template <ListField List>
    static Json Encode(const List& list, RecordForm form) {
        Json::Array items;
        // The item type is spelled out so that a vector<bool>, which yields proxies, still gives a
        // plain bool.
        for (const typename List::value_type& item : list) items.push_back(Encode(item, form));
        if (form == RecordForm::Xml) return AsElements(XmlName<typename List::value_type>(), std::move(items));
        return items;
    }

    template <ListField List>
    static void Decode(const Json& json, List& list, RecordForm form) {
        auto items = ItemsOf(json, form);
        if constexpr (requires { list.clear(); }) {
            list.clear();
            // Inserting at the end serves vectors and sets alike; in a set, the position is only a
            // hint and duplicates collapse. If an item does not fit, the list keeps those read
            // before it.
            for (const Json* item : items) list.insert(list.end(), Decoded<typename List::value_type>(*item, form));
        } else {
            // An array has a fixed size and cannot be cleared. With two items for an array of
            // three, the third element keeps its value.
            if (items.size() > list.size()) throw FormatError("The list has too many items");
            for (size_t i = 0; i < items.size(); ++i) Decode(*items[i], list[i], form);
        }
    }

    template <MapField Map>
    static Json Encode(const Map& map, RecordForm form) {
        Json::Object entries;
        for (const auto& [key, value] : map) {
            // Plain JSON writes enumerations as numbers, but as map keys they go by name, so the
            // key is encoded in the terse form: a Mood::Calm key becomes "Calm".
            AddEntry(entries, Encode(key, form == RecordForm::Json ? RecordForm::TerseJson : form), Encode(value, form),
                     form);
        }
        return entries;
    }

    template <MapField Map>
    static void Decode(const Json& json, Map& map, RecordForm form) {
        for (const auto& [key, value] : EntriesOf(json, form)) {
            // The value is decoded from scratch and replaces the old one whole, rather than being
            // read over it. When a key is repeated, the last entry wins.
            map[Decoded<typename Map::key_type>(key, form)] = Decoded<typename Map::mapped_type>(*value, form);
        }
    }

    // ---- XML

    template <class T>
    static std::string XmlName() {
        if constexpr (NullableField<T>) {
            // A nullable type takes the name of what it holds, so a list of optional pets is named
            // like a list of pets.
            return XmlName<std::remove_cvref_t<decltype(*std::declval<T&>())>>();
        } else if constexpr (MapField<T>) {
            return "Map";
        } else if constexpr (ListField<T>) {
            return XmlListName(XmlName<typename T::value_type>());
        } else {
            return XmlTypeName(typeid(T));
        }
    }

    static std::string WriteXml(const std::string& rootName, const Json& tree);
    static Json ReadXml(const std::string& rootName, std::string_view text);

private:
    template <class T>
    static T Decoded(const Json& json, RecordForm form) {
        // Starts from a value-initialized T, so fields missing from the JSON have their defaults.
        // T must be default-constructible.
        T value{};
        Decode(json, value, form);
        return value;
    }

    template <class Record>
    static Json FieldsOf(const Record& record, RecordForm form) {
        FieldMapper writer(form);
        // MapFields is not const because reading uses it too. A record must therefore change its
        // fields there only when the mapper is reading.
        const_cast<Record&>(record).MapFields(writer);  // a writer changes nothing
        return writer.TakeWritten();
    }

    [[noreturn]] static void ThrowOutOfRange(int64_t value);
    static Json WithoutBlanks(const Json& fields, const Json& fieldsWhenNew);
    static Json AsElements(const std::string& name, Json::Array items);
    static std::vector<const Json*> ItemsOf(const Json& list, RecordForm form);
    static void AddEntry(Json::Object& entries, Json key, Json value, RecordForm form);
    static std::vector<std::pair<Json, const Json*>> EntriesOf(const Json& map, RecordForm form);
    static std::string XmlTypeName(const std::type_info& type);
    static std::string XmlListName(std::string_view itemName);
};

// Declared in base/record.h so that FieldMapper can call it before RecordCodecs exists, and
// defined here once the class is complete.
template <class T>
Json EncodeValue(const T& value, RecordForm form) {
    return RecordCodecs::Encode(value, form);
}

template <class T>
void DecodeValue(const Json& json, T& value, RecordForm form) {
    RecordCodecs::Decode(json, value, form);
}
