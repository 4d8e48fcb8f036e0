#include "platform/render/QuadQueue.h"

#include "platform/engine/MatrixStack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Named apart: the area builds its files in one unit.
namespace queueing {
namespace {

// 16-bit indices reach 65,536 vertices: a draw takes at most this many quads.
constexpr std::size_t kQuadsPerDraw = 65536 / 4;
// How many queued draws a new one looks back over for one of its kind: a
// window's labels sit among a few other kinds (skins, icons).
constexpr std::size_t kLookBack = 8;
// A run of more draws than this whose box a new draw meets counts as
// overlapping it, unlooked: a frame stays linear in its draws.
constexpr std::size_t kBoxesLooked = 256;

struct Box {
    float x0, y0, x1, y1;
    // Touching counts: an edge shared on a pixel's centre is not worth
    // telling apart.
    bool meets(Box const& o) const { return !(x1 < o.x0 || o.x1 < x0 || y1 < o.y0 || o.y1 < y0); }
    void add(Box const& o) {
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
    }
};

// Queued draws of one kind that went together, in world space, with the
// box of each draw that joined (what a later draw must not overlap to move
// before them) and the box of all.
struct Run {
    std::shared_ptr<ShaderProgram> program;
    std::shared_ptr<Texture> texture;
    bool blendOn = true;
    BlendFunc blend;
    Matrix4 projection;
    std::vector<Quad> quads;
    std::vector<Box> boxes;
    Box all{};

    bool overlaps(Box const& box) const {
        if (!all.meets(box)) return false;
        if (boxes.size() > kBoxesLooked) return true;
        return std::any_of(boxes.begin(), boxes.end(), [&](Box const& b) { return b.meets(box); });
    }
};

struct Queue {
    // Runs are kept with their storage across frames; the first `live` are
    // queued.
    std::vector<Run> runs;
    std::size_t live = 0;
};

Queue& queue() {
    static Queue q;
    return q;
}

// Pointers into client memory for the quads at `base`.
void pointAt(Quad const* base) {
    auto const at = [base](std::size_t member) {
        return reinterpret_cast<void const*>(reinterpret_cast<std::uintptr_t>(base) + member);
    };
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), at(0));
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          at(offsetof(QuadVertex, u)));
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                          at(offsetof(QuadVertex, rgba)));
}

void drawRun(Run& run) {
    if (run.quads.empty() || !run.texture->isUsable() || !run.program->use()) return;
    MatrixStack::load(MatrixMode::Projection, run.projection);
    run.program->loadMVP();
    if (!bindQuadIndices(std::min(run.quads.size(), kQuadsPerDraw))) return;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    run.texture->bind(0);
    GLState::setBlendEnabled(run.blendOn);
    GLState::blendFunc(run.blend);
    GLState::enableVertexAttribs(kAttribFlagPosition | kAttribFlagTexCoord | kAttribFlagColor);
    for (std::size_t first = 0; first < run.quads.size(); first += kQuadsPerDraw) {
        std::size_t const count = std::min(kQuadsPerDraw, run.quads.size() - first);
        pointAt(run.quads.data() + first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

void drawQueue() {
    Queue& q = queue();
    if (q.live == 0) return;
    // Taken off first: nothing drawn here queues again.
    std::size_t const live = q.live;
    q.live = 0;
    // The quads are in world space: the model-view is the identity while
    // they draw, each run under its own projection.
    MatrixStack::push(MatrixMode::Projection);
    MatrixStack::push(MatrixMode::ModelView);
    MatrixStack::load(MatrixMode::ModelView, Matrix4::identity());
    for (std::size_t i = 0; i < live; ++i) {
        Run& run = q.runs[i];
        drawRun(run);
        run.quads.clear();
        run.boxes.clear();
        run.program.reset();
        run.texture.reset();
    }
    MatrixStack::pop(MatrixMode::ModelView);
    MatrixStack::pop(MatrixMode::Projection);
    // Other drawing passes its vertices and indices from memory, and counts
    // on blending.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    GLState::setBlendEnabled(true);
}

// A model-view that keeps z = 0 points in the plane (what a 2D draw pass
// makes): its x and y rows are the whole of the map.
bool isPlaneMap(Matrix4 const& m) {
    return m.m[2] == 0 && m.m[6] == 0 && m.m[14] == 0 && m.m[3] == 0 && m.m[7] == 0 && m.m[15] == 1;
}

struct Installer {
    Installer() { GLState::setQueuedDrawer(&drawQueue); }
};

} // namespace
} // namespace queueing

bool queueQuads(std::shared_ptr<ShaderProgram> const& program,
                std::shared_ptr<Texture> const& texture, bool blendOn, BlendFunc const& blend,
                Quad const* quads, std::size_t count) {
    using namespace queueing;
    static Installer const installed;
    if (!GLState::areDrawsQueued() || !program || !texture || count == 0) return false;
    Matrix4 const& mv = MatrixStack::top(MatrixMode::ModelView);
    if (!isPlaneMap(mv)) return false;
    Matrix4 const& projection = MatrixStack::top(MatrixMode::Projection);

    // The quads' box in world space first: it decides which run they join.
    // The box of the corners of their own box, mapped: as large as theirs or
    // larger under a turn, which only makes an overlap likelier.
    Box own{quads[0].bl.x, quads[0].bl.y, quads[0].bl.x, quads[0].bl.y};
    for (std::size_t i = 0; i < count; ++i)
        for (QuadVertex const* v : {&quads[i].bl, &quads[i].br, &quads[i].tl, &quads[i].tr})
            own.add({v->x, v->y, v->x, v->y});
    float const a = mv.m[0], b = mv.m[1], c = mv.m[4], d = mv.m[5], tx = mv.m[12], ty = mv.m[13];
    auto const place = [&](QuadVertex v) {
        float const x = v.x, y = v.y;
        v.x = a * x + c * y + tx;
        v.y = b * x + d * y + ty;
        return v;
    };
    auto const corner = [&](float x, float y) {
        QuadVertex const v = place(QuadVertex{x, y, 0, 0, {}});
        return Box{v.x, v.y, v.x, v.y};
    };
    Box box = corner(own.x0, own.y0);
    box.add(corner(own.x1, own.y0));
    box.add(corner(own.x0, own.y1));
    box.add(corner(own.x1, own.y1));

    Queue& q = queue();
    Run* into = nullptr;
    for (std::size_t back = 0; back < std::min(q.live, kLookBack); ++back) {
        Run& run = q.runs[q.live - 1 - back];
        if (run.program == program && run.texture == texture && run.blendOn == blendOn &&
            run.blend == blend && run.projection == projection) {
            into = &run;
            break;
        }
        if (run.overlaps(box)) break;
    }
    if (!into) {
        if (q.live == q.runs.size()) q.runs.emplace_back();
        into = &q.runs[q.live++];
        into->program = program;
        into->texture = texture;
        into->blendOn = blendOn;
        into->blend = blend;
        into->projection = projection;
        into->all = box;
    }
    into->all.add(box);
    into->boxes.push_back(box);
    std::size_t const at = into->quads.size();
    into->quads.resize(at + count);
    Quad* out = into->quads.data() + at;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = {place(quads[i].bl), place(quads[i].br), place(quads[i].tl), place(quads[i].tr)};
    return true;
}

} // namespace engine
