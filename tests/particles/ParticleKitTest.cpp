// The kit's manager and its drawing through a recording device: emitters by
// name and by id, copies under ids never given twice, the end of the kit;
// one emitter's calls in their order with only the states the set-up lets
// through, the vertex layout, materials generated once; and the atlas
// changes it queues, refuses and hands over.
#include "particles/ParticleKitSupport.h"

#include <cstring>

using namespace particletest;
using engine::particles::AtlasChange;
using engine::particles::Emitter;

namespace {

using ParticleKitTest = KitTest;

struct Vertex {
    float x, y;
    std::uint8_t color[4];
    float u, v;
};

Vertex vertexAt(RecordingDevice& device, int index) {
    Vertex v;
    std::memcpy(&v, device.getVertexBuffer()->data() + index * 20, sizeof v);
    return v;
}

// One emitter's calls, after the first draw's set-up.
Log drawCalls(int id, std::vector<std::string> const& states) {
    Log log{"GetColorMode",
            "SaveAttributes textures=1",
            "BeginDrawEmitter " + std::to_string(id),
            "SetVertexFormat textures=1",
            "SetVertices color=1 sets=1 stride=20",
            "SetIndices"};
    for (std::string const& s : states) log.push_back("SetRenderState " + s);
    for (char const* line : {"SetRenderMaterial 0", "DrawVertices 0 6 4"}) log.push_back(line);
    log.push_back("EndDrawEmitter " + std::to_string(id));
    log.push_back("RestoreAttributes");
    return log;
}

} // namespace

TEST_F(ParticleKitTest, EmittersByNameAndByIdAndCopiesUnderNewIds) {
    EXPECT_EQ(load("a rate=5\nb\n"), 2);
    EXPECT_EQ(load("a rate=9\nc\n"), 1) << "a loaded name keeps its emitter";
    EXPECT_EQ(kit().emitterCount(), 3u);
    EXPECT_EQ(kit().emitter("a")->rate, 5);
    EXPECT_EQ(kit().getOpenFiles(), 2);
    auto const a = kit().getLoadedEmitter("a");
    ASSERT_TRUE(a);
    EXPECT_FALSE(dynamic_cast<DeviceEmitter*>(a.get())) << "plain without a device";
    EXPECT_EQ(kit().getEmitter(a->GetId()), a);

    int const first = kit().duplicateEmitter(a->GetId());
    int const second = kit().duplicateEmitter(first);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(kit().getEmitter(second)->GetDefinition().name, "a");
    kit().deleteEmitter(first);
    kit().deleteEmitter(first);
    EXPECT_EQ(kit().getEmitter(first), nullptr);
    int const third = kit().duplicateEmitter(a->GetId());
    EXPECT_GT(third, second) << "an id is never given twice";
    EXPECT_EQ(kit().duplicateEmitter(first), 0) << "a deleted one has no copies";
    EXPECT_EQ(kit().duplicateEmitter(12345), 0);

    kit().deleteEmitter(a->GetId());
    EXPECT_EQ(kit().emitter("a"), nullptr) << "a loaded one deleted is no longer loaded";
    EXPECT_NE(kit().getEmitter(third), nullptr) << "its copies stay";

    init();
    load("d");
    EXPECT_TRUE(dynamic_cast<DeviceEmitter*>(kit().getLoadedEmitter("d").get()));
    EXPECT_TRUE(dynamic_cast<DeviceEmitter*>(
        kit().getEmitter(kit().duplicateEmitter(kit().getLoadedEmitter("d")->GetId())).get()));
}

TEST_F(ParticleKitTest, TheEndDestroysEveryAtlasAndDropsEveryEmitter) {
    init();
    load("a\nb atlas=other.png\n");
    kit().processAtlasChanges();
    auto const held =
        kit().getEmitter(kit().duplicateEmitter(kit().getLoadedEmitter("a")->GetId()));
    device.log.clear();
    kit().shutdown();
    EXPECT_EQ(device.log, (Log{"destroy emb_fx.png", "destroy other.png"}));
    EXPECT_EQ(kit().emitterCount(), 0u);
    EXPECT_EQ(kit().getEmitter(held->GetId()), nullptr);
    EXPECT_EQ(kit().getAtlasCount(), 0);
    EXPECT_EQ(kit().getDevice(), nullptr);
    held->SetState(Emitter::Running);
    held->Update(100);
    held->Render();
    EXPECT_EQ(device.log.size(), 2u) << "a held emitter draws nothing once the kit has ended";
}

TEST_F(ParticleKitTest, OneEmitterDrawsInOrderWithTheStatesTheSetUpLetsThrough) {
    init();
    load("fx rate=10 blend=1");
    auto const e = kit().getEmitter(kit().duplicateEmitter(kit().getLoadedEmitter("fx")->GetId()));
    e->SetState(Emitter::Running);
    e->Update(100);
    ASSERT_EQ(e->GetLiveCount(), 1);
    e->Render();
    Log expected{"NewAtlas 1024x1024 emb_fx.png", "Generate vertex textures=1",
                 "Generate pixel textures=1", "Generate technique textures=1"};
    Log const draw = drawCalls(e->GetId(), {"0 1 0", "2 0 0", "3 2 0", "4 2 0"});
    expected.insert(expected.end(), draw.begin(), draw.end());
    EXPECT_EQ(device.log, expected) << "atlas and shaders made at the first draw";
    ASSERT_EQ(kit().getAtlas(0)->getFileName(), "emb_fx.png");
    EXPECT_EQ(device.getMaterialCount(), 1);
    auto const* material = device.getMaterial(0);
    ASSERT_EQ(material->stages.size(), 1u);
    EXPECT_TRUE(material->stages[0] == (engine::particles::StageRecord{2, 2, 3, 2, 1, 3, 2, 1}))
        << "the texture times the vertex colour";

    device.log.clear();
    e->Render();
    EXPECT_EQ(device.log, draw) << "nothing made twice";

    // With every kind let through, the kit's texture count and depth states
    // show: the set-up is what drops them.
    kit().shutdown();
    engine::particles::Setup all;
    all.renderStates.fill(true);
    all.ints = {1, 2, 512, 256, 1};
    device.Destroy();
    init(all);
    load("fx rate=10");
    auto const f = kit().getEmitter(kit().duplicateEmitter(kit().getLoadedEmitter("fx")->GetId()));
    f->SetState(Emitter::Running);
    f->Update(100);
    device.log.clear();
    f->Render();
    EXPECT_EQ(device.calls("NewAtlas"), (Log{"NewAtlas 512x256 emb_fx.png"}));
    EXPECT_EQ(device.calls("SetRenderState"),
              (Log{"SetRenderState 0 0 0", "SetRenderState 1 1 0", "SetRenderState 2 0 0",
                   "SetRenderState 3 2 0", "SetRenderState 4 2 0", "SetRenderState 11 0 0",
                   "SetRenderState 12 0 0"}));
}

TEST_F(ParticleKitTest, VerticesInTheDevicesLayout) {
    init();
    load("v rate=10 life=1 size=10 color=11223344 frame=0,256,512,256");
    auto const e = kit().getEmitter(kit().duplicateEmitter(kit().getLoadedEmitter("v")->GetId()));
    e->SetPosition({100, 50});
    e->SetScale(2);
    e->SetState(Emitter::Running);
    e->Update(50);
    e->Render();
    auto const* vertices = device.getVertexBuffer();
    ASSERT_EQ(vertices->getVertexCount(), 4);
    EXPECT_EQ(vertices->getStride(), 20);
    Vertex const corners[4] = {vertexAt(device, 0), vertexAt(device, 1), vertexAt(device, 2),
                               vertexAt(device, 3)};
    struct {
        float x, y, u, v;
    } const want[4] = {
        {90, 40, 0, 0.5f}, {110, 40, 0.5f, 0.5f}, {90, 60, 0, 0.25f}, {110, 60, 0.5f, 0.25f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(corners[i].x, want[i].x);
        EXPECT_FLOAT_EQ(corners[i].y, want[i].y);
        EXPECT_FLOAT_EQ(corners[i].u, want[i].u);
        EXPECT_FLOAT_EQ(corners[i].v, want[i].v);
        EXPECT_EQ(std::vector<int>(corners[i].color, corners[i].color + 4),
                  (std::vector<int>{0x11, 0x22, 0x33, 0x44}));
    }
    EXPECT_EQ(device.getIndexBuffer()->indices, (std::vector<std::uint16_t>{0, 1, 2, 2, 1, 3}));

    device.colorMode = 0;
    e->Render();
    Vertex const other = vertexAt(device, 0);
    EXPECT_EQ(std::vector<int>(other.color, other.color + 4),
              (std::vector<int>{0x33, 0x22, 0x11, 0x44}))
        << "blue first in the other colour mode";
}

TEST_F(ParticleKitTest, AtlasChangesQueuedCheckedAndHandedOverInOrder) {
    load("fx rate=10");
    auto const change = [](AtlasChange::Kind kind, int index, engine::particles::AtlasRect rect,
                           std::size_t bytes = 0) {
        return AtlasChange{kind, index, rect, "", std::vector<std::uint8_t>(bytes, 7)};
    };
    EXPECT_TRUE(kit().queueAtlasChange(change(AtlasChange::Load, 0, {0, 0, 64, 64}, 3)));
    EXPECT_TRUE(kit().queueAtlasChange(change(AtlasChange::Clean, 0, {1016, 1016, 8, 8})));
    struct {
        AtlasChange change;
        char const* why;
    } const refused[] = {
        {change(AtlasChange::Load, 0, {1000, 0, 64, 64}), "past the right edge"},
        {change(AtlasChange::Load, 0, {0, 0, 1025, 1}), "larger than the atlas"},
        {change(AtlasChange::Clean, 0, {-1, 0, 8, 8}), "negative"},
        {change(AtlasChange::Clean, 0, {0, 0, 0, 8}), "empty"},
        {change(AtlasChange::Load, 1, {0, 0, 8, 8}), "no such atlas"},
        {change(AtlasChange::Create, 1, {0, 0, 8, 8}), "creates are the kit's"},
    };
    for (auto const& r : refused) EXPECT_FALSE(kit().queueAtlasChange(r.change)) << r.why;

    kit().processAtlasChanges();
    EXPECT_TRUE(device.log.empty()) << "they wait for a device";
    init();
    EXPECT_EQ(device.log,
              (Log{"NewAtlas 1024x1024 emb_fx.png", "load 64x64 3 bytes", "clean 8x8"}));

    auto const e = kit().getEmitter(kit().duplicateEmitter(kit().getLoadedEmitter("fx")->GetId()));
    e->SetState(Emitter::Running);
    e->Update(100);
    EXPECT_TRUE(kit().queueAtlasChange(change(AtlasChange::Delete, 0, {})));
    EXPECT_FALSE(kit().queueAtlasChange(change(AtlasChange::Delete, 0, {}))) << "a second delete";
    EXPECT_FALSE(kit().queueAtlasChange(change(AtlasChange::Load, 0, {0, 0, 8, 8})));
    EXPECT_NE(kit().getAtlas(0), nullptr) << "until the delete is processed";
    device.log.clear();
    e->Render();
    EXPECT_EQ(kit().getAtlas(0), nullptr);
    EXPECT_TRUE(device.log.empty()) << "no state ever names a missing atlas";
    kit().shutdown();
    EXPECT_TRUE(device.log.empty()) << "a deleted atlas is not destroyed again";
}

TEST_F(ParticleKitTest, AMaterialTakesTheShadersThatFitItAndMakesTheRest) {
    ASSERT_TRUE(device.Create());
    engine::particles::Material textured;
    textured.stages = {{2, 2, 3, 2, 1, 3, 2, 1}};
    textured.format = {true, 1};
    engine::particles::Material tested = textured;
    tested.alphaTest = true;
    engine::particles::Material plain;
    plain.format = {true, 0};
    EXPECT_EQ(device.materialFor(textured), 0);
    EXPECT_EQ(device.materialFor(textured), 0);
    EXPECT_EQ(device.materialFor(tested), 1);
    EXPECT_EQ(device.materialFor(plain), 2);
    EXPECT_EQ(device.calls("Generate"),
              (Log{"Generate vertex textures=1", "Generate pixel textures=1",
                   "Generate technique textures=1", "Generate pixel textures=1",
                   "Generate technique textures=1", "Generate vertex textures=0",
                   "Generate pixel textures=0", "Generate technique textures=0"}))
        << "the alpha test changes only the pixel shader";
    auto const* technique = device.getTechnique(device.getMaterial(1)->technique);
    EXPECT_EQ(technique->getVertexShader(), 0);
    EXPECT_EQ(technique->getPixelShader(), 1);

    engine::particles::Material tooMany;
    tooMany.stages.resize(33);
    EXPECT_EQ(device.materialFor(tooMany), -1) << "the device's tables hold 32 textures";
    EXPECT_EQ(device.getMaterialCount(), 3);
}
