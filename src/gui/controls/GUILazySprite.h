// GUILazySprite: a GUISprite that can show an image not yet in the engine's
// caches. It asks the resource manager to read the file (a package path, a
// path of the writable folder or a server address), now or after a delay,
// and shows the image when the read's event 292 for its name comes back
// through Model; event 325 tells its listeners either way. Item icons,
// emblems, avatars and pictures named by data are shown this way.
//
// Names are data: only a relative path that stays inside its root (no "..",
// no backslash, no scheme), a server path under "/shared/images/" or an
// https address on a game host is read. Any other name is refused at once:
// the image is cleared and 325 {"success": false} is sent, nothing is read.
// GL thread only.
#pragma once

#include "gui/controls/GUISprite.h"

#include <memory>
#include <string>

class GUILazySprite : public GUISprite {
public:
    static std::shared_ptr<GUILazySprite> lazySprite(std::string const& name, float delay);

    // Without arguments (subclasses): no name, nothing requested.
    GUILazySprite() = default;
    GUILazySprite(std::string name, float delay);
    ~GUILazySprite() override;
    void init_construct() override;

    // True when the image was shown from the caches (or the name is empty);
    // false when a read was started or queued, or the name was refused.
    bool loadImage(std::string const& name, float delay);
    std::string const& getImageName() const { return name_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // Whether a lazy sprite may ask for a file of that name.
    static bool isReadableName(std::string const& name);

private:
    void startRead_();

    std::string name_;
    float delay_ = 0;
    bool pendingInit_ = false;
};
