// The characters of a parsed movie, as its definition tags describe them:
// shapes (styles and outlines), sprites (a timeline of placements per
// frame), buttons (a placement list per mouse state), bitmaps, and the
// empty characters that fonts, texts, sounds and videos become (placed,
// never drawn). Instances (instance/) are made from these. Read-only once
// the movie is parsed, apart from the caches the raster step fills.
#pragma once

#include "platform/swf/RenderHandler.h"
#include "platform/swf/SwfTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace swf {

enum class CharacterKind { Empty, Shape, Sprite, Button, Bitmap };

class CharacterDef : public RefCounted {
public:
    CharacterDef(CharacterKind kind, int id) : kind_(kind), id_(id) {}
    CharacterKind getKind() const { return kind_; }
    int getId() const { return id_; }

private:
    CharacterKind kind_;
    int id_;
};

struct GradientStop {
    std::uint8_t ratio = 0;
    Rgba color;
};

struct FillStyle {
    enum Type { Solid, LinearGradient, RadialGradient, Bitmap };
    Type type = Solid;
    Rgba color;
    // Gradient: gradient square (−16384..16384 twips) to shape. Bitmap:
    // bitmap pixels to shape.
    Matrix matrix;
    std::vector<GradientStop> stops;
    int bitmapId = 0;
    bool clamp = false;
    // The gradient as a bitmap, made on first display.
    mutable Ref<BitmapInfo> gradientBitmap;
};

struct LineStyle {
    float width = 0; // twips
    Rgba color;
};

// One run of edges from a move-to, with the styles in force for it (1-based
// indexes into the shape's style lists, 0 for none).
struct ShapePath {
    struct Segment {
        Point control; // = anchor for a straight edge
        Point anchor;
        bool curved = false;
    };
    int fill0 = 0;
    int fill1 = 0;
    int line = 0;
    Point start;
    std::vector<Segment> segments;
};

struct ShapeMesh;

class ShapeDef : public CharacterDef {
public:
    explicit ShapeDef(int id) : CharacterDef(CharacterKind::Shape, id) {}

    Rect bounds;
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    std::vector<ShapePath> paths;
    // Triangles and line strips, made on first display or hit test.
    mutable std::shared_ptr<ShapeMesh const> mesh;
    // Curve points the movie's meshes may still make, shared by its shapes;
    // once spent, curves are drawn as their chords.
    std::shared_ptr<std::size_t> curvePointBudget;
};

// One placement command of a frame (PlaceObject, RemoveObject).
struct PlaceCommand {
    bool remove = false;
    bool move = false;
    int depth = 0;
    int characterId = -1; // -1: none given
    std::optional<Matrix> matrix;
    std::optional<CxForm> cxform;
    std::optional<int> ratio;
    std::optional<std::string> name;
    std::optional<int> clipDepth;
    std::optional<int> blendMode;
};

struct FrameLabel {
    std::string name;
    int frame = 0;
};

class SpriteDef : public CharacterDef {
public:
    explicit SpriteDef(int id) : CharacterDef(CharacterKind::Sprite, id) {}

    int getFrameCount() const { return static_cast<int>(frames.size()); }

    // While the timeline is read: a label of the frame being read. Once it is
    // read, indexLabels() makes the lookups below; no label comes after.
    void addLabel(std::string name);
    void indexLabels();

    std::vector<FrameLabel> const& getLabels() const { return labels_; } // in file order
    // The frame carrying the label (exact; the first of that name), or -1.
    int findLabel(std::string const& label) const;
    // The label in force at a frame: the first label of the last labelled
    // frame at or before it; null when none.
    std::string const* getLabelAt(int frame) const;

    std::vector<std::vector<PlaceCommand>> frames; // at least one

private:
    std::vector<FrameLabel> labels_;
    std::vector<int> byName_;       // indexes of labels_, by name, equal names in file order
    std::vector<int> labelAtFrame_; // per frame, the index of the label in force, or -1
};

struct ButtonRecord {
    std::uint8_t states = 0; // 1 up, 2 over, 4 down, 8 hit test
    int characterId = 0;
    int depth = 0;
    Matrix matrix;
    CxForm cxform;
    int blendMode = 0;
};

class ButtonDef : public CharacterDef {
public:
    explicit ButtonDef(int id) : CharacterDef(CharacterKind::Button, id) {}
    std::vector<ButtonRecord> records;
};

class BitmapCharacter : public CharacterDef {
public:
    explicit BitmapCharacter(int id) : CharacterDef(CharacterKind::Bitmap, id) {}

    // Made by the render handler; null without a handler.
    Ref<BitmapInfo> bitmap;
    // Decoded by the engine (JPEG, lossless with alpha), not by the kit.
    bool engineDecoded = false;
    int width = 0;
    int height = 0;
};

} // namespace swf
