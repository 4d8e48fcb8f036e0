// The particle shaders' sources to the byte, for the material shapes the kit
// describes, and that every one of them compiles and links on the GL of this
// machine with the attribute slots the device's vertex layout uses.
#include "animation/particles/ParticleShaders.h"
#include "animation/particles/ParticleRenderDevice.h"
#include "gl/GLTestSupport.h"

#include <string>
#include <vector>

namespace {

namespace particles = engine::particles;

// Joins lines, each ended by CR LF.
std::string lines(std::vector<std::string> const& all) {
    std::string out;
    for (std::string const& line : all) out += line + "\r\n";
    return out;
}

// Builds a material whose number of texture sets always equals its number of stages, as each stage
// reads its own coordinate set.
particles::Material material(std::vector<particles::StageRecord> stages, bool color,
                             bool alphaTest = false) {
    particles::Material m;
    // The count has to be read before the next line moves `stages` away; the other way round it
    // would typically be 0.
    m.format = {color, static_cast<int>(stages.size())};
    m.stages = std::move(stages);
    m.alphaTest = alphaTest;
    return m;
}

// U, V, RGB op, arg1, arg2, alpha op, arg1, arg2.
particles::StageRecord const kTextureTimesColour{2, 2, 3, 2, 1, 3, 2, 1};

TEST(ParticleShaderSource, TheVertexShaderFollowsTheVertexFormat) {
    // The format is a colour flag and a number of texture sets. The flag adds the colour attribute
    // with its varying, and each set adds a numbered attribute and varying, along with the lines
    // that copy them across.
    EXPECT_EQ(
        ParticleShaderSource::vertex({true, 2}),
        lines({"attribute vec2 position;", "attribute vec4 color;",
               "attribute vec2 inputTextureCoordinate0;", "attribute vec2 inputTextureCoordinate1;",
               "uniform mat4 ModelViewProjectionMatrix;", "varying vec4 colorVarying;",
               "varying vec2 textureCoordinate0;", "varying vec2 textureCoordinate1;",
               "void main()", "{",
               "gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);",
               "colorVarying = color;", "textureCoordinate0 = inputTextureCoordinate0;",
               "textureCoordinate1 = inputTextureCoordinate1;", "}"}));
    // With neither colour nor textures only the position remains, so nothing is passed on to the
    // pixel shader.
    EXPECT_EQ(
        ParticleShaderSource::vertex({false, 0}),
        lines({"attribute vec2 position;", "uniform mat4 ModelViewProjectionMatrix;", "void main()",
               "{", "gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);", "}"}));
}

TEST(ParticleShaderSource, APixelShaderCombinesItsStagesInOrder) {
    std::vector<std::string> const head = {"#ifdef GL_ES",
                                           "// define default precision for float, vec, mat.",
                                           "precision lowp float;", "#endif"};
    // Puts the precision header in front, so the expectations below list only what depends on the
    // material.
    auto with = [&](std::vector<std::string> rest) {
        std::vector<std::string> all = head;
        all.insert(all.end(), rest.begin(), rest.end());
        return lines(all);
    };

    EXPECT_EQ(ParticleShaderSource::pixel(material({}, true)),
              with({"varying vec4 colorVarying;", "#ifdef GL_ES", "#else", "#endif", "void main()",
                    "{", "gl_FragColor = colorVarying;", "}"}))
        << "no texture: the vertex colour and no sampler";
    // The constant takes the name of the varying it replaces, so the lines that use colorVarying
    // read the same with or without a vertex colour.
    EXPECT_EQ(ParticleShaderSource::pixel(material({}, false)),
              with({"const vec4 colorVarying = vec4(1.0, 1.0, 1.0, 1.0);", "#ifdef GL_ES", "#else",
                    "#endif", "void main()", "{", "gl_FragColor = colorVarying;", "}"}))
        << "no vertex colour: opaque white";

    // RGB and alpha share operation 3 and the arguments 2 (texture) and 1 (vertex colour), so
    // whole vectors are written instead of separate .xyz and .w lines. The alpha test adds the
    // discard block, which is compiled only outside GL ES. The first two fields, the U and V
    // modes, leave no trace in the source.
    EXPECT_EQ(ParticleShaderSource::pixel(material({kTextureTimesColour}, true, true)),
              with({"varying vec4 colorVarying;",
                    "#ifdef GL_ES",
                    "varying lowp vec2 textureCoordinate0;",
                    "#else",
                    "varying vec2 textureCoordinate0;",
                    "#endif",
                    "uniform sampler2D texture0;",
                    "void main()",
                    "{",
                    "vec4 color;",
                    "vec4 arg1;",
                    "vec4 arg2;",
                    "vec4 colorTex;",
                    "",
                    "colorTex = texture2D(texture0, textureCoordinate0);",
                    "arg1 = colorTex;",
                    "arg2 = colorVarying;",
                    "color = arg1 * arg2;",
                    "gl_FragColor = color;",
                    "#ifndef GL_ES",
                    "if (gl_FragColor.w==0.0)",
                    "discard;",
                    "#endif",
                    "}"}));

    // Stage 0 selects the texture's colour and the vertex alpha; stage 1
    // adds the vertex colour twice over in RGB and quadruples alpha.
    particles::StageRecord const split{0, 0, 0, 2, 0, 0, 1, 0};
    // RGB uses operation 4 on arguments 0 and 1: the result of the stage before times the vertex
    // colour, then doubled by adding it to itself. Alpha uses operation 5 on 0 and 2: the earlier
    // alpha times the texture's, then times 4.
    particles::StageRecord const mixed{0, 0, 4, 0, 1, 5, 0, 2};
    // In stage 0 both operations are 0, which passes on the first argument, so no arg2 lines
    // appear. RGB and alpha are written apart where their arguments or operations differ, while
    // stage 1's arg1 is 0 for both and stays a single line.
    EXPECT_EQ(ParticleShaderSource::pixel(material({split, mixed}, true)),
              with({"varying vec4 colorVarying;",
                    "#ifdef GL_ES",
                    "varying lowp vec2 textureCoordinate0;",
                    "varying lowp vec2 textureCoordinate1;",
                    "#else",
                    "varying vec2 textureCoordinate0;",
                    "varying vec2 textureCoordinate1;",
                    "#endif",
                    "uniform sampler2D texture0;",
                    "uniform sampler2D texture1;",
                    "void main()",
                    "{",
                    "vec4 color;",
                    "vec4 arg1;",
                    "vec4 arg2;",
                    "vec4 colorTex;",
                    "",
                    "colorTex = texture2D(texture0, textureCoordinate0);",
                    "arg1.xyz = colorTex.xyz;",
                    "arg1.w = colorVarying.w;",
                    "color = arg1;",
                    "",
                    "colorTex = texture2D(texture1, textureCoordinate1);",
                    "arg1 = color;",
                    "arg2.xyz = colorVarying.xyz;",
                    "arg2.w = colorTex.w;",
                    "color.xyz = arg1.xyz * arg2.xyz;",
                    "color.xyz = color.xyz + color.xyz;",
                    "color.w = arg1.w * arg2.w;",
                    "color.w = color.w * 4.0;",
                    "gl_FragColor = color;",
                    "}"}));
}

// Each code is used for RGB and alpha alike, so its lines work on whole vectors. Code 9 multiplies
// by 4, as code 5 does in the test above.
TEST(ParticleShaderSource, EachOperationCodeWritesItsLines) {
    struct Case {
        int op;
        std::vector<std::string> lines;
    };
    Case const cases[] = {
        {1, {"color = arg1 + arg2;"}},
        {2, {"color = arg1 - arg2;"}},
        {3, {"color = arg1 * arg2;"}},
        {4, {"color = arg1 * arg2;", "color = color + color;"}},
        {9, {"color = arg1 * arg2;", "color = color * 4.0;"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.op);
        // The arguments are 1 and 0, neither of them the texture, so the stage must not sample at
        // all even though the format still counts one texture set.
        std::string const source =
            ParticleShaderSource::pixel(material({{0, 0, c.op, 1, 0, c.op, 1, 0}}, true));
        // The operation's lines are the last ones before the output, and without an alpha test
        // nothing follows gl_FragColor but the brace. Comparing the end of the source is therefore
        // enough.
        std::string const body = lines(c.lines) + "gl_FragColor = color;\r\n}\r\n";
        // Stops the test when the source is shorter than the expected end; the unsigned
        // subtraction below would otherwise wrap round and substr would throw.
        ASSERT_GE(source.size(), body.size());
        EXPECT_EQ(source.substr(source.size() - body.size()), body);
        EXPECT_EQ(source.find("texture2D"), std::string::npos) << "no argument is the texture";
    }
}

// Compiling needs a GL context, which this base provides; the source tests above only compare
// strings and run without one.
class ParticleShaderLinkTest : public gltest::GLTest {};

TEST_F(ParticleShaderLinkTest, EveryShapeCompilesAndLinksWithTheDeviceSlots) {
    // The shapes cover no stage, one and two, with and without vertex colour. The last one reads
    // texture 0 for RGB and texture 1 for alpha, so both samplers contribute to the result and
    // stay active after linking.
    std::vector<particles::Material> const materials = {
        material({}, true),
        material({kTextureTimesColour}, true, true),
        material({{2, 2, 0, 2, 0, 0, 2, 0}}, false),
        material({}, false),
        material({kTextureTimesColour}, false),
        material({{0, 0, 0, 2, 0, 0, 1, 0}, {0, 0, 4, 0, 1, 5, 0, 2}}, true)};
    for (std::size_t i = 0; i < materials.size(); ++i) {
        SCOPED_TRACE(i);
        // Each shape gets a new device, so a program built for an earlier material cannot be found
        // and reused.
        ParticleRenderDevice device(64, 64);
        int const index = device.materialFor(materials[i]);
        ASSERT_GE(index, 0);
        auto* technique = dynamic_cast<ParticleTechnique*>(
            device.getTechnique(device.getMaterial(index)->technique));
        ASSERT_TRUE(technique);
        ASSERT_NE(technique->program, 0u);
        // Starting from GL_FALSE means that a query which writes nothing counts as a failed link.
        GLint ok = GL_FALSE;
        glGetProgramiv(technique->program, GL_LINK_STATUS, &ok);
        EXPECT_EQ(ok, GL_TRUE);
        // GL gives -1 for a uniform that is missing or that the linker dropped as unused, so 0 or
        // more proves the matrix is really used.
        EXPECT_GE(technique->mvpLocation, 0);
        EXPECT_EQ(glGetAttribLocation(technique->program, "position"), 0);
        particles::VertexFormat const& format = materials[i].format;
        // Without a colour in the format the attribute is not declared, and GL answers -1 for its
        // name.
        EXPECT_EQ(glGetAttribLocation(technique->program, "color"), format.color ? 1 : -1);
        // This must hold before the loop, which uses the format's count to index textureLocations.
        ASSERT_EQ(technique->textureLocationCount, format.textureSets);
        for (int t = 0; t < format.textureSets; ++t) {
            // Texture sets start at slot 2, after position at 0 and colour at 1. Slot 1 stays
            // empty when there is no colour, so set 0 is at 2 in both cases and set 1 at 3.
            EXPECT_EQ(glGetAttribLocation(technique->program,
                                          ("inputTextureCoordinate" + std::to_string(t)).c_str()),
                      t + 2);
            EXPECT_GE(technique->textureLocations[t], 0);
        }
        device.Destroy();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
