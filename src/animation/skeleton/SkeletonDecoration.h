// SkeletonDecoration: one texture atlas of a skeleton pack and how it dresses
// a figure: the figure's own pictures, a whole-body or head look, an armour
// piece or a weapon. Dressing appends the atlas's sprite frames to the frame
// records of the layers it covers; the atlas goes when no one but its own
// sprite frames and the texture cache hold it. SkeletonDecorationManager
// shares decorations by pack name. GL thread only.
#pragma once

#include "animation/skeleton/StructDecor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

class Skeleton;

class SkeletonDecoration {
public:
    enum skeletonDecoratorType {
        decorNull = 0,     // the figure's own pictures
        decorSkinLook = 1, // a look covering the whole body
        decorHeadLook = 2, // a look of a look group, on the head
        decorArmor = 3,
        decorWeapon = 4,
    };

    // Empty when the atlas cannot be made or has no pictures (a weapon is
    // accepted without pictures).
    static std::shared_ptr<SkeletonDecoration> skeletonDecoration(structDecor const& decor);
    SkeletonDecoration() = default;
    SkeletonDecoration(SkeletonDecoration const&) = delete;
    SkeletonDecoration& operator=(SkeletonDecoration const&) = delete;
    ~SkeletonDecoration();

    bool initFromStructDecor(structDecor const& decor);

    // True once every layer is dressed; the base takes at most four layers a
    // call.
    bool decorate_null(Skeleton* skeleton);
    bool decorate_armor(Skeleton* skeleton);
    bool decorate_looks(Skeleton* skeleton);
    bool decorate_weapon(Skeleton* skeleton);

    int getType() const { return type_; }
    int getLookId() const { return lookId_; }
    std::string const& getName() const { return name_; }
    std::vector<structLayerDecor> const& getLayers() const { return layers_; }
    std::shared_ptr<engine::Texture> const& getTexture() const { return texture_; }
    bool isLoaded() const { return loaded_; }

private:
    int lookColorKind() const;

    int type_ = decorNull;
    std::shared_ptr<engine::Texture> texture_;
    std::vector<structLayerDecor> layers_;
    int lookId_ = 0;
    std::string name_;
    bool loaded_ = false;
    // The sprite frames this decoration registered on its atlas.
    int framesAdded_ = 0;
};

// Whether a goes before b in a skeleton's dressing queue: the whole-body
// look, then head looks by their group's layer, then the rest.
bool sortDecorsFunc(std::shared_ptr<SkeletonDecoration> const& a,
                    std::shared_ptr<SkeletonDecoration> const& b);

// The process-wide cache of decorations by pack name; a name present keeps
// its first decoration.
class SkeletonDecorationManager {
public:
    static std::shared_ptr<SkeletonDecorationManager> const& sharedInstance();

    void addDecoration(std::string const& name, std::shared_ptr<SkeletonDecoration> decoration);
    std::shared_ptr<SkeletonDecoration> getDecoration(std::string const& name) const;
    // Erases the decorations only the cache holds.
    void removeUnusedDecorators();
    void clear() { decorations_.clear(); }
    std::size_t size() const { return decorations_.size(); }

private:
    std::map<std::string, std::shared_ptr<SkeletonDecoration>> decorations_;
};
