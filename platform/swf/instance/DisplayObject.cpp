/*
 * Supplies what a plain display-list object does, where a shape draws, measures and hits itself
 * and an empty character does nothing, and turns character ids into instances. Sprites and buttons
 * call instantiate for their children with their own level plus one. Their constructors place
 * their first children, so one call can build a whole subtree.
 */
#include "platform/swf/instance/DisplayObject.h"

#include "platform/swf/instance/SpriteInstance.h"
#include "platform/swf/raster/Display.h"
#include "platform/swf/raster/Tessellator.h"

namespace swf {

DisplayObject::DisplayObject(MovieDefinition* movie, CharacterDef* def, int level)
    : movie_(movie), def_(def), level_(level) {
    // Sprite and button constructors overwrite this afterwards; an empty character stays Other.
    if (def && def->getKind() == CharacterKind::Shape) kind_ = ObjectKind::Shape;
    if (movie_) movie_->instanceMade();
}

DisplayObject::~DisplayObject() {
    // Balances instanceMade; movie_ is still held here, as members are released after this body.
    if (movie_) movie_->instanceGone();
}

SpriteInstance* DisplayObject::asSprite() {
    return kind_ == ObjectKind::Sprite ? static_cast<SpriteInstance*>(this) : nullptr;
}

ButtonInstance* DisplayObject::asButton() {
    return kind_ == ObjectKind::Button ? static_cast<ButtonInstance*>(this) : nullptr;
}

Rect DisplayObject::getLocalBounds() const {
    if (kind_ == ObjectKind::Shape) return static_cast<ShapeDef const&>(*def_).bounds;
    return {};
}

bool DisplayObject::hitTest(float x, float y, Matrix const& matrix) const {
    if (matrix.isSingular()) return false;
    return hitTestLocal(matrix.inverse().apply(Point{x, y}));
}

void DisplayObject::advanceFrame(bool) {}

void DisplayObject::display(DisplayContext& context, Matrix const& matrix,
                            CxForm const& cxform) const {
    if (kind_ == ObjectKind::Shape)
        drawShape(context, *movie_, static_cast<ShapeDef const&>(*def_), matrix, cxform);
}

bool DisplayObject::hitTestLocal(Point p) const {
    return kind_ == ObjectKind::Shape && hitShape(static_cast<ShapeDef const&>(*def_), p);
}

Ref<DisplayObject> instantiate(MovieDefinition* movie, int characterId, int level) {
    // The root sprite has level 0, so a child asked for at level 32 comes back null, which ends
    // the recursion of a sprite that places itself.
    if (!movie || level >= kMaxNesting || !movie->mayInstantiate() || !movie->hasWorkLeft())
        return nullptr;
    CharacterDef* def = movie->getCharacter(characterId);
    if (!def) return nullptr;
    switch (def->getKind()) {
    case CharacterKind::Sprite:
        return Ref<DisplayObject>(new SpriteInstance(movie, static_cast<SpriteDef*>(def), level));
    case CharacterKind::Button:
        return Ref<DisplayObject>(new ButtonInstance(movie, static_cast<ButtonDef*>(def), level));
    case CharacterKind::Bitmap:
        return nullptr;
    case CharacterKind::Shape:
    case CharacterKind::Empty:
        return Ref<DisplayObject>(new DisplayObject(movie, def, level));
    }
    return nullptr;
}

} // namespace swf
