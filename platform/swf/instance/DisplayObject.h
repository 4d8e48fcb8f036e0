// Instances of a movie's characters on a display list: shapes and the empty
// characters (DisplayObject), sprites with their own timeline and display
// list (SpriteInstance) and buttons (ButtonInstance). Every instance knows
// its character, its place in its parent (depth, matrix, colour transform,
// ratio, clip depth, blend mode, instance name) and its nesting level: no
// tree goes deeper than kMaxNesting, so a sprite that places itself stops
// there. Held by counted references; GL thread.
#pragma once

#include "platform/swf/parse/Characters.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <functional>
#include <string>
#include <vector>

namespace swf {

constexpr int kMaxNesting = 32;

class SpriteInstance;
class ButtonInstance;
struct DisplayContext;

enum class ObjectKind { Other, Shape, Sprite, Button };

class DisplayObject : public RefCounted {
public:
    DisplayObject(MovieDefinition* movie, CharacterDef* def, int level);
    ~DisplayObject() override;

    ObjectKind getKind() const { return kind_; }
    SpriteInstance* asSprite();
    ButtonInstance* asButton();
    CharacterDef* getCharacterDef() const { return def_.get(); }
    MovieDefinition* getMovie() const { return movie_.get(); }
    int getId() const { return def_ ? def_->getId() : -1; }

    std::string const& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getDepth() const { return depth_; }
    Matrix const& getMatrix() const { return matrix_; }
    void setMatrix(Matrix const& m) { matrix_ = m; }
    CxForm const& getCxForm() const { return cxform_; }
    void setCxForm(CxForm const& c) { cxform_ = c; }
    int getRatio() const { return ratio_; }
    int getClipDepth() const { return clipDepth_; }
    int getBlendMode() const { return blendMode_; }

    // Bounds in twips: in the object's own space, and in its parent's (under
    // its matrix).
    virtual Rect getLocalBounds() const;
    Rect getBounds() const { return matrix_.apply(getLocalBounds()); }
    // Whether the point (twips) hits what the object draws when drawn under
    // `matrix` (its own matrix is not applied). A singular matrix hits
    // nothing.
    bool hitTest(float x, float y, Matrix const& matrix) const;

    // One frame tick of the timelines below this object.
    virtual void advanceFrame(bool loop);
    virtual void display(DisplayContext& context, Matrix const& matrix, CxForm const& cxform) const;
    virtual bool hitTestLocal(Point p) const;

protected:
    friend class SpriteInstance;
    friend class ButtonInstance;
    int level() const { return level_; }

    Ref<MovieDefinition> movie_;
    Ref<CharacterDef> def_;
    ObjectKind kind_ = ObjectKind::Other;
    int level_ = 0;
    std::string name_;
    int depth_ = 0;
    Matrix matrix_;
    CxForm cxform_;
    int ratio_ = 0;
    int clipDepth_ = 0;
    int blendMode_ = 0;
    bool dynamic_ = false; // placed through placeObject, kept when frames rebuild
};

// A new instance of the character; null for an unknown id or a bitmap, past
// the nesting limit, when the movie has all the instances it may have or
// when the current step has made all it may make (MovieDefinition's work
// budget).
Ref<DisplayObject> instantiate(MovieDefinition* movie, int characterId, int level);

} // namespace swf
