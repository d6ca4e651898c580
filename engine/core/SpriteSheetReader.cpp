// Reading a sprite sheet's plist into named frames of the sheet's picture.
//
// The packer format: a "frames" dictionary of cell name -> cell, and a "metadata" dictionary with
// the picture's file name. Cells give their rectangle in texels as "frame" ("{{x,y},{w,h}}",
// formats 1 and 2), as "textureRect" (format 3) or as x, y, width and height numbers (format 0).
// The whole sheet is checked before any frame is added, so a broken file adds nothing. Cells stored
// turned are refused (frames here are upright texel rectangles); a trimmed cell is shown at its
// trimmed size, since frames keep no offset.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"

namespace engine {
namespace {

struct Cell {
    std::string name;
    Rect rect;
};

// "{{x,y},{w,h}}" with nothing else but spaces; nothing when malformed.
std::optional<Rect> parseRectText(const std::string& text)
{
    float x = 0, y = 0, w = 0, h = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } } %n", &x, &y, &w, &h, &used) != 4
        || used != static_cast<int>(text.size())) {
        return std::nullopt;
    }
    return Rect(x, y, w, h);
}

std::optional<Rect> cellRect(const Value& cell)
{
    for (const char* key : {"frame", "textureRect"}) {
        if (cell.contains(key)) {
            return parseRectText(cell[key].asString());
        }
    }
    if (cell.contains("x") && cell.contains("y") && cell.contains("width") && cell.contains("height")) {
        return Rect(cell["x"].asFloat(), cell["y"].asFloat(), cell["width"].asFloat(), cell["height"].asFloat());
    }
    return std::nullopt;
}

bool isRotated(const Value& cell)
{
    return cell["rotated"].asBool() || cell["textureRotated"].asBool();
}

bool inside(const Rect& rect, Size pixels)
{
    return rect.origin.x >= 0 && rect.origin.y >= 0 && rect.size.width > 0 && rect.size.height > 0
        && rect.origin.x + rect.size.width <= pixels.width && rect.origin.y + rect.size.height <= pixels.height;
}

// The picture's asset name: the metadata's file name, else the plist's own name as .png, in the
// plist's folder either way.
std::string pictureName(const Value& sheet, const std::string& plistFile)
{
    std::filesystem::path plist(plistFile);
    std::string named = sheet["metadata"]["textureFileName"].asString();
    std::filesystem::path picture = named.empty() ? plist.filename().replace_extension(".png")
                                                  : std::filesystem::path(named);
    return (plist.parent_path() / picture).generic_string();
}

// Every cell of the sheet, or nothing (and the reason) when one cannot be used.
std::optional<std::vector<Cell>> readCells(const Value& sheet, Size pixels, std::string& fault)
{
    const Value& frames = sheet["frames"];
    if (frames.type() != Value::Type::Dictionary || frames.size() == 0) {
        fault = "no \"frames\" dictionary";
        return std::nullopt;
    }
    std::vector<Cell> cells;
    for (const auto& [name, cell] : frames.asDictionary()) {
        std::optional<Rect> rect = cellRect(cell);
        if (!rect) {
            fault = "frame " + name + " has no readable rectangle";
        } else if (isRotated(cell)) {
            fault = "frame " + name + " is stored rotated, which sheets here may not be";
        } else if (!inside(*rect, pixels)) {
            fault = "frame " + name + " lies outside its picture";
        } else {
            cells.push_back({name, *rect});
            continue;
        }
        return std::nullopt;
    }
    return cells;
}

} // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, TextureCache& textures)
{
    FileUtils* files = Engine::get().files();
    std::string path = files ? files->fullPathForFilename(plistFile) : plistFile;
    if (path.empty()) {
        log("Sprite sheet %s: file not found", plistFile.c_str());
        return false;
    }
    Value sheet = readPlist(path); // reports its own faults
    if (sheet.isNull()) {
        return false;
    }
    Ptr<Texture> texture = textures.addImage(pictureName(sheet, plistFile)); // reports its own faults
    if (!texture) {
        return false;
    }
    std::string fault;
    std::optional<std::vector<Cell>> cells = readCells(sheet, texture->pixelSize(), fault);
    if (!cells) {
        log("Sprite sheet %s: %s; no frames added", plistFile.c_str(), fault.c_str());
        return false;
    }
    for (Cell& cell : *cells) {
        addFrame(cell.name, SpriteFrame{texture, cell.rect, cell.name});
    }
    return true;
}

} // namespace engine
