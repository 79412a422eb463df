// The tree of a record as an XML document, and back.

#include <cxxabi.h>

#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

#include "base/record.h"

namespace {

// The root stands at depth 0, so an element at depth 128 is still read and one at 129 throws. The
// bound keeps hostile or broken input from exhausting the stack through ReadElement's recursion.
constexpr int kDeepestNesting = 128;
constexpr const char* kNil = "xsi:nil";

// Null becomes a nil attribute, an object one child element for each member, and other values
// text. An empty text leaves the element bare, which ReadElement turns back into "".
void FillElement(pugi::xml_node element, const Json& value) {
    if (value.IsNull()) {
        element.append_attribute(kNil) = true;
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) FillElement(element.append_child(name.c_str()), member);
    } else if (value.IsBool()) {
        // pugixml spells a bool "true" or "false", as XML Schema does, where ToText would give
        // "True".
        element.text() = value.AsBool();
    } else if (std::string text = value.AsText(); !text.empty()) {
        element.text() = text.c_str();
    }
}

// Gives null, an object or a text. The document carries no types, so a number or boolean comes
// back as its text, and an object without members as "".
Json ReadElement(pugi::xml_node element, int depth) {
    if (depth > kDeepestNesting) throw FormatError("Invalid XML: nested too deeply");
    // A missing attribute counts as false. Nil is tested first, so it wins over any content.
    if (element.attribute(kNil).as_bool()) return nullptr;
    Json::Object children;
    for (pugi::xml_node child : element.children()) {
        // Entries are appended in document order, and repeated names each add one. Text that
        // stands beside child elements is left out.
        if (child.type() == pugi::node_element) children.emplace_back(child.name(), ReadElement(child, depth + 1));
    }
    if (children.empty()) return element.text().get();
    return children;
}

}  // namespace

std::string RecordCodecs::WriteXml(const std::string& rootName, const Json& tree) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName.c_str());
    // The xsi prefix must be declared here, because FillElement may use it on the root or anywhere
    // below.
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    FillElement(root, tree);
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

Json RecordCodecs::ReadXml(const std::string& rootName, std::string_view text) {
    // Line ends and blank texts are kept as they were written. The text is UTF-8 whatever its declaration says.
    constexpr unsigned kOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    // Naming the encoding stops pugixml from guessing it out of the first bytes or the
    // declaration.
    auto result = document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
    if (!result) throw FormatError(Concat("Invalid XML at byte ", result.offset, ": ", result.description()));
    pugi::xml_node root = document.document_element();
    if (root.name() != rootName) throw FormatError(Concat("Expected <", rootName, "> but found <", root.name(), ">"));
    return ReadElement(root, 0);
}

std::string RecordCodecs::XmlTypeName(const std::type_info& type) {
    const std::pair<const std::type_info&, const char*> kBuiltIn[] = {
        {typeid(bool), "boolean"},         {typeid(uint8_t), "unsignedByte"}, {typeid(int16_t), "short"},
        {typeid(uint32_t), "unsignedInt"}, {typeid(std::string), "string"},   {typeid(DateTime), "dateTime"},
        {typeid(Vec2), "Vector2"},         {typeid(Vec3), "Vector3"},         {typeid(Int2), "Vector2i"},
        {typeid(Int3), "Vector3i"},        {typeid(Quat), "Quaternion"}};
    for (const auto& [builtIn, name] : kBuiltIn) {
        if (type == builtIn) return name;
    }
    // __cxa_demangle allocates with malloc, hence std::free. It gives null on failure, and then
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as they may hold colons of their own: "a::Box<b::Item>" becomes
    // "a::Box", then "Box".
    name = name.substr(0, name.find('<'));
    // Without a colon or space, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.find_last_of(": ") + 1));
}

std::string RecordCodecs::XmlListName(std::string_view itemName) {
    // "string" gives "ArrayOfString". The name must not be empty, or substr(1) throws
    // std::out_of_range.
    return Concat("ArrayOf", ToUpper(itemName.substr(0, 1)), itemName.substr(1));
}
