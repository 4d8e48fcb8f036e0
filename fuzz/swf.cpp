// SWF movies as they arrive from the content server: parsed (any of the
// three headers), every export placed and played with and without looping,
// labels jumped to, points hit-tested, the stage drawn to a handler that
// checks what it is given (whole triangles, balanced masks, vertices within
// 16 bits by construction), and the images re-read.

#include "FuzzSupport.h"

#include "animation/swf/TSWFAnimations.h"
#include "platform/base/FileUtils.h"
#include "platform/swf/Kit.h"
#include "platform/swf/RenderHandler.h"
#include "platform/swf/instance/Root.h"

#include <cmath>
#include <set>

namespace {

class CheckingHandler : public swf::RenderHandler {
public:
    void begin_display(swf::Rgba, int, int, int, int, float, float, float, float) override {
        MORVIK_FUZZ_CHECK(!displaying_);
        displaying_ = true;
    }
    void end_display() override {
        MORVIK_FUZZ_CHECK(displaying_ && !submitting_);
        displaying_ = false;
    }
    void draw_triangle_list(std::int16_t const* coords, int count) override {
        MORVIK_FUZZ_CHECK(displaying_ && count > 0 && count % 3 == 0 && coords);
        vertices_ += count;
    }
    void draw_line_strip(std::int16_t const* coords, int count) override {
        MORVIK_FUZZ_CHECK(displaying_ && !submitting_ && count >= 2 && coords);
    }
    void begin_submit_mask() override {
        MORVIK_FUZZ_CHECK(displaying_ && !submitting_);
        submitting_ = true;
        ++level_;
    }
    void end_submit_mask() override {
        MORVIK_FUZZ_CHECK(submitting_);
        submitting_ = false;
    }
    void disable_mask() override {
        MORVIK_FUZZ_CHECK(level_ > 0 && !submitting_);
        level_ = 0;
    }
    void fill_style_bitmap(int, swf::BitmapInfo* bitmap, swf::Matrix const& m, swf::BitmapWrap,
                           int) override {
        MORVIK_FUZZ_CHECK(bitmap && std::isfinite(m.determinant()));
    }

    long long vertices_ = 0;

private:
    bool displaying_ = false;
    bool submitting_ = false;
    int level_ = 0;
};

// Players made from one input. Each player costs up to the movie's work
// budget, which grows with the file, and the keys a movie lists grow with it
// too: a player per key would cost the file's size squared. The client makes
// a few players per movie, by names it knows.
constexpr int kMaxPlayers = 64;

// The client's side of a movie: the definition with its instance table, each
// key shown, each export's objects listed and placed (kMaxPlayers in all).
void showAsDefinition(std::uint8_t const* data, std::size_t size) {
    auto bytes = std::make_shared<engine::Data>(std::vector<char>(
        reinterpret_cast<char const*>(data), reinterpret_cast<char const*>(data) + size));
    auto definition = std::make_shared<TSWFDefinition>(bytes, "f/fuzz.swf");
    definition->PrepareTextures();
    if (!definition->GetMovie()) {
        MORVIK_FUZZ_CHECK(!definition->IsLoaded() && !definition->IsPrepared());
        return;
    }
    TSWFAnimation animation(definition);
    for (auto const& [key, info] : definition->GetInstances()) {
        MORVIK_FUZZ_CHECK(definition->GetObjectInfo(key) == &info);
        if (animation.SetCharacter(key)) {
            engine::Size size;
            animation.GetSize(size);
            MORVIK_FUZZ_CHECK(!(size.width < 0) && !(size.height < 0));
        }
        animation.SetRandomFrame();
        MORVIK_FUZZ_CHECK(animation.GetBlendMode() >= 0 && animation.GetBlendMode() <= 13);
    }
    int players = 0;
    for (swf::ExportEntry const& e : definition->GetMovie()->getExports()) {
        std::set<std::string> objects;
        definition->GetObjectsSet(e.name, objects);
        for (std::string const& object : objects) {
            if (players++ == kMaxPlayers) return;
            auto player = TSWFPlayer::swfPlayer(definition, e.name, object, "");
            if (player) player->Play("", false, true);
        }
    }
}

void play(swf::Root& root, swf::SpriteInstance& clip) {
    for (std::string const& label : clip.getLabels()) MORVIK_FUZZ_CHECK(clip.goToLabel(label));
    clip.goToFrame(clip.getFrameCount() + 5);
    MORVIK_FUZZ_CHECK(clip.getCurrentFrame() == clip.getFrameCount() - 1);
    clip.goToFrame(0);
    clip.play();
    int calls = 0;
    clip.setPastEndCallback([&calls] { ++calls; });
    root.advance(0.5, false);
    root.advance(std::nan(""), true);
    root.advance(1e30, true);
    MORVIK_FUZZ_CHECK(calls <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    CheckingHandler handler;
    swf::setRenderHandler(&handler);
    swf::Ref<swf::MovieDefinition> movie = swf::MovieDefinition::create(data, size, "f/fuzz.swf");
    if (movie) {
        MORVIK_FUZZ_CHECK(movie->getDataSize() <= swf::getInflateCap());
        for (swf::AbcBlock const& block : movie->getAbcBlocks())
            MORVIK_FUZZ_CHECK(block.tokens.empty() ||
                              std::holds_alternative<swf::AbcString>(block.tokens.front()));
        swf::Ref<swf::Root> root = movie->createInstance();
        root->setFrameRate(31);
        play(*root, *root->getRootMovie());
        root->display();
        for (swf::ExportEntry const& e : movie->getExports()) {
            // Held: play() may place another object at depth 1 of the root
            // through the movie's own timeline and drop this one.
            swf::Ref<swf::DisplayObject> const placed = root->getRootMovie()->placeObject(
                e.characterId, e.name, 1, swf::Matrix::translation(100, 100), {}, 0, 0, 0, true);
            if (!placed) continue;
            if (swf::SpriteInstance* clip = placed->asSprite()) play(*root, *clip);
            if (swf::ButtonInstance* button = placed->asButton()) button->setMouseState(1);
            for (float x : {0.0f, 150.0f, 2000.0f}) placed->hitTest(x, x, placed->getMatrix());
            placed->hitTest(1, 1, swf::Matrix::scale(0, 1));
            placed->getBounds();
            root->display();
        }
        std::size_t const bitmaps = movie->getBitmapCharacters().size();
        movie->reloadAllImages(data, size);
        MORVIK_FUZZ_CHECK(movie->isLoaded() && !movie->isPrepared());
        MORVIK_FUZZ_CHECK(movie->getBitmapCharacters().size() == bitmaps);
        showAsDefinition(data, size);
    }
    swf::setRenderHandler(nullptr);
    return 0;
}
