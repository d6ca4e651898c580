// Formats a node tree line by line.
#include "desktop/TreeDump.h"

#include "engine/core/Label.h"
#include "engine/core/Node.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sprite.h"
#include "engine/widgets/Widget.h"

namespace {

// Turns a node tree into text by walking it depth first, each parent ahead of its children.
// dumpTree() owns the one string that dumpInto() appends to; for each node, describe() writes the
// common fields and extras() those of its kind. Coordinates, rotation and scale go through
// formatNumber(), so tiny float differences seldom change the text. The nodes are only read.
std::string pair(float x, float y)
{
    return formatNumber(x) + "," + formatNumber(y);
}

// Quotes a label's text so that it stays on one line.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        // The backslash is escaped too, so that a typed backslash and n differ from a real line
        // break. Other bytes, UTF-8 among them, pass unchanged.
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default: out += c; break;
        }
    }
    return out + "\"";
}

// The picture a sprite or widget shows, or null for other nodes.
const std::string* pictureOf(const engine::Node& node)
{
    if (auto sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        return &sprite->pictureName();
    }
    if (auto widget = dynamic_cast<const engine::Widget*>(&node)) {
        return &widget->pictureName();
    }
    return nullptr;
}

// Each part brings its own leading space, so the result can be empty. The tests are independent: a
// widget with a picture gets both, as in " image=a.png enabled=1".
std::string extras(const engine::Node& node)
{
    std::string out;
    if (const std::string* picture = pictureOf(node); picture && !picture->empty()) {
        out += " image=" + *picture;
    }
    if (auto label = dynamic_cast<const engine::Label*>(&node)) {
        out += " text=" + quoted(label->getString());
    }
    if (auto widget = dynamic_cast<const engine::Widget*>(&node)) {
        out += std::string(" enabled=") + (widget->isEnabled() ? "1" : "0");
    }
    return out;
}

std::string describe(const engine::Node& node)
{
    engine::Size size = node.getContentSize();
    return std::string(node.typeName()) + " tag=" + std::to_string(node.getTag()) +
           " z=" + std::to_string(node.getLocalZOrder()) +
           " pos=" + pair(node.getPositionX(), node.getPositionY()) +
           " anchor=" + pair(node.getAnchorPoint().x, node.getAnchorPoint().y) +
           " rot=" + formatNumber(node.getRotation()) +
           " scale=" + pair(node.getScaleX(), node.getScaleY()) +
           " size=" + pair(size.width, size.height) +
           " visible=" + (node.isVisible() ? "1" : "0") +
           " opacity=" + std::to_string(node.getOpacity()) +
           " actions=" + std::to_string(node.getNumberOfRunningActions()) + extras(node);
}

// Children come in the order the node holds them, so a change of that order changes the dump.
void dumpInto(const engine::Node& node, int depth, std::string& out)
{
    out.append(2 * depth, ' ');
    out += describe(node);
    out += '\n';
    for (const engine::Ptr<engine::Node>& child : node.getChildren()) {
        dumpInto(*child, depth + 1, out);
    }
}

} // namespace

std::string formatNumber(double value)
{
    std::string out = engine::formatFixed(value, 2);
    // Zeros are cut only after a decimal point; otherwise 320 would become 32. "1.50" turns into
    // "1.5", while "320.00" turns into "320." and then loses the point.
    if (out.find('.') != std::string::npos) {
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') {
            out.pop_back();
        }
    }
    // Values that round to zero print as 0, never -0.
    return out == "-0" ? "0" : out;
}

std::string dumpTree(const engine::Node& root)
{
    std::string out;
    dumpInto(root, 0, out);
    return out;
}
