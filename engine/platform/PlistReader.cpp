// PlistReader: turns the element tree of an XML property list (parsed by pugixml) into a Value.
#include "engine/platform/PlistReader.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace engine {

namespace {

// A string of spaces only is kept as it is, not dropped as layout between elements.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Walks the element tree that pugixml built and maps its elements to a Value. readPlist and
// parsePlist load the document; reportOrConvert logs a parse error or passes the tree to
// convertDocument, which starts at the first element below the root. convert chooses by element
// name and recurses through convertDict and convertArray. A fault on the way is thrown as a
// PlistFault with the node's offset, and reportOrConvert catches it, logs it and gives a null
// Value.
struct PlistFault {
    std::ptrdiff_t offset;
    std::string what;
};

// Never returns, which is why convert may end with a call to it and no return value.
[[noreturn]] void fail(const pugi::xml_node& node, const std::string& what)
{
    throw PlistFault{node.offset_debug(), what};
}

// The result is a view into `text`, not a copy, so it lives only as long as the document does.
// Text of white space alone gives an empty view.
std::string_view trimmed(const char* text)
{
    std::string_view view(text);
    const char* space = " \t\r\n";
    std::size_t first = view.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 42\n" the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 =
    // 2.
    return view.substr(first, view.find_last_not_of(space) - first + 1);
}

std::optional<long long> parseInteger(std::string_view text)
{
    long long number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text, so "12abc" is refused, as is one beyond long
    // long.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// An <integer> or a <real>: its trimmed text, a leading '+' allowed, read whole by `read`.
template <class Number>
Value parseNumber(const pugi::xml_node& node, std::optional<Number> (*read)(std::string_view))
{
    std::string_view text = trimmed(node.child_value());
    // std::from_chars takes a '-' but no '+', so the plus sign is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::optional<Number> number = read(text);
    if (!number) {
        fail(node, std::string("malformed <") + node.name() + ">");
    }
    return Value(*number);
}

Value convert(const pugi::xml_node& node, int depth);

// Expects elements in pairs, a <key> and then its value, and steps over nodes between them that
// are not elements.
Value convertDict(const pugi::xml_node& node, int depth)
{
    Value::Dictionary dictionary;
    for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
        if (key.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(key.name(), "key") != 0) {
            fail(key, std::string("<") + key.name() + "> where a <key> belongs");
        }
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) {
            value = value.next_sibling();
        }
        if (!value) {
            fail(key, std::string("key \"") + key.child_value() + "\" without a value");
        }
        // A repeated key keeps the value that comes last.
        dictionary[key.child_value()] = convert(value, depth + 1);
        // Moves the loop onto the value, so that its next step reaches the following key; without
        // this the value would be taken for a key.
        key = value;
    }
    return Value(std::move(dictionary));
}

Value convertArray(const pugi::xml_node& node, int depth)
{
    Value::Array array;
    for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
        if (item.type() == pugi::node_element) {
            array.push_back(convert(item, depth + 1));
        }
    }
    return Value(std::move(array));
}

Value convert(const pugi::xml_node& node, int depth)
{
    // The top value has depth 0 and each dict or array adds one, so a value inside 100 containers
    // is refused. This bounds the recursion.
    if (depth >= MaxPlistDepth) {
        fail(node, "nesting deeper than " + std::to_string(MaxPlistDepth));
    }
    std::string_view name = node.name();
    if (name == "dict") {
        return convertDict(node, depth);
    }
    if (name == "array") {
        return convertArray(node, depth);
    }
    // The text is kept untrimmed, unlike that of numbers, and an element without text gives an
    // empty string.
    if (name == "string" || name == "date" || name == "data") {
        return Value(std::string(node.child_value()));
    }
    if (name == "integer") {
        return parseNumber(node, parseInteger);
    }
    if (name == "real") {
        return parseNumber(node, parseReal);
    }
    if (name == "true" || name == "false") {
        return Value(name == "true");
    }
    fail(node, "unknown element <" + std::string(name) + ">");
}

Value convertDocument(const pugi::xml_document& document)
{
    pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        fail(root, "the root element is not <plist>");
    }
    pugi::xml_node top = root.find_child([](const pugi::xml_node& child) {
        return child.type() == pugi::node_element;
    });
    if (!top) {
        fail(root, "empty <plist>");
    }
    return convert(top, 0);
}

Value reportOrConvert(const pugi::xml_document& document, const pugi::xml_parse_result& result,
                      const std::string& sourceName)
{
    // pugixml can leave a partial tree behind after a parse error, so the result is tested before
    // the tree is used.
    if (!result) {
        log("plist: %s: %s at offset %td", sourceName.c_str(), result.description(),
            result.offset);
        return Value();
    }
    try {
        return convertDocument(document);
    } catch (const PlistFault& fault) {
        log("plist: %s: %s at offset %td", sourceName.c_str(), fault.what.c_str(), fault.offset);
        return Value();
    }
}

} // namespace

Value readPlist(const std::string& path)
{
    std::error_code error;
    // Refuses folders and missing paths before pugixml is asked to open anything.
    if (!std::filesystem::is_regular_file(path, error)) {
        log("plist: cannot read %s", path.c_str());
        return Value();
    }
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_file(path.c_str(), ParseOptions);
    // Only failures to open or read end here; faults in the XML itself have a useful offset and go
    // through reportOrConvert.
    if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
        log("plist: cannot read %s", path.c_str());
        return Value();
    }
    return reportOrConvert(document, result, path);
}

Value parsePlist(const std::string& text, const std::string& sourceName)
{
    pugi::xml_document document;
    // load_buffer works on its own copy, so `text` is left unchanged.
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), ParseOptions);
    return reportOrConvert(document, result, sourceName);
}

} // namespace engine
