/*
 * Turns painted canvases into the bytes of a compressed texture and its matching XML frame list.
 * atlasOf drives the work: it finds a layout, copies the pixels onto one canvas, then hands that
 * canvas to cczTexture and the same rectangles to frameList, so both describe one layout. Nothing
 * is shared between calls; results come back as strings, which writeFile can put on disk. Failures
 * surface as std::runtime_error.
 */
#include "Pack.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace package {

std::string cczTexture(Canvas const& picture, int side) {
    std::vector<std::uint8_t> pvr(52, 0);
    // Writes the lowest byte first whatever the host's byte order; the length in the ccz header
    // below goes highest byte first instead.
    auto put32 = [&pvr](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) pvr[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    put32(0, 0x03525650); // version 3
    put32(4, 0x02);       // premultiplied
    put32(8, 'r' | 'g' << 8 | 'b' << 16 | unsigned('a') << 24);
    put32(12, 8 | 8 << 8 | 8 << 16 | 8u << 24); // 8 bits a channel
    put32(24, std::uint32_t(side));             // height
    put32(28, std::uint32_t(side));             // width
    put32(32, 1);
    put32(36, 1);
    put32(40, 1);
    put32(44, 1);
    pvr.resize(52 + std::size_t(side) * std::size_t(side) * 4, 0);
    // Pixels beyond `side` are cropped, and whatever a smaller picture leaves uncovered stays
    // transparent from the zero fill.
    for (int y = 0; y < picture.h && y < side; ++y)
        for (int x = 0; x < picture.w && x < side; ++x) {
            std::uint8_t const* p = &picture.rgba[(std::size_t(y) * picture.w + x) * 4];
            std::uint8_t* q = &pvr[52 + (std::size_t(y) * std::size_t(side) + x) * 4];
            // Canvas colours are not premultiplied, so it happens here, rounding down: 200 at
            // alpha 128 becomes 100.
            for (int k = 0; k < 3; ++k) q[k] = std::uint8_t(p[k] * p[3] / 255);
            q[3] = p[3];
        }
    // `size` goes into compress2 as the buffer's capacity and comes out as the length used, hence
    // the second resize.
    uLongf size = compressBound(uLong(pvr.size()));
    std::vector<std::uint8_t> z(size);
    if (compress2(z.data(), &size, pvr.data(), uLong(pvr.size()), 9) != Z_OK)
        throw std::runtime_error("cannot compress a texture");
    z.resize(size);
    std::string ccz = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    // The length before compression, header included: side 64 gives 52 + 16384 = 16436, stored as
    // 0, 0, 0x40, 0x34.
    for (int i = 3; i >= 0; --i) ccz += char(std::uint8_t(pvr.size() >> (8 * i)));
    ccz.append(z.begin(), z.end());
    return ccz;
}

std::string frameList(std::vector<Placed> const& frames, std::string const& texture) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                      "<key>frames</key><dict>\n";
    for (Placed const& f : frames) {
        std::string const sz = "{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}";
        xml += "<key>" + f.name + "</key><dict><key>frame</key><string>{{" + std::to_string(f.x) +
               "," + std::to_string(f.y) + "}," + sz +
               "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>" +
               sz + "</string></dict>\n";
    }
    xml += "</dict>";
    if (!texture.empty())
        xml += "<key>metadata</key><dict><key>format</key><integer>2</integer>"
               "<key>textureFileName</key><string>" +
               texture + "</string></dict>";
    return xml + "</dict></plist>\n";
}

Atlas atlasOf(std::vector<std::pair<std::string, Canvas>> const& pictures) {
    for (int side = 64; side <= 4096; side *= 2) {
        std::vector<Placed> frames;
        int x = 0, y = 0, row = 0;
        bool fits = true;
        for (auto const& [name, picture] : pictures) {
            // Each picture takes its size plus 2. With 30 × 20 pictures on side 64, two land at
            // (1, 1) and (33, 1), and the third wraps to (1, 23).
            if (x + picture.w + 2 > side) {
                x = 0;
                y += row;
                row = 0;
            }
            // Width is tested again because a new row cannot help a picture wider than the
            // texture.
            if (picture.w + 2 > side || y + picture.h + 2 > side) {
                fits = false;
                break;
            }
            frames.push_back({name, x + 1, y + 1, picture.w, picture.h});
            x += picture.w + 2;
            row = std::max(row, picture.h + 2);
        }
        if (!fits) continue;
        Canvas texture(side, side);
        // Every picture was placed in order, so frames[i] belongs to pictures[i].
        for (std::size_t i = 0; i < frames.size(); ++i) {
            Canvas const& picture = pictures[i].second;
            for (int py = 0; py < picture.h; ++py)
                std::copy_n(
                    &picture.rgba[std::size_t(py) * picture.w * 4], std::size_t(picture.w) * 4,
                    &texture.rgba[(std::size_t(frames[i].y + py) * side + frames[i].x) * 4]);
        }
        return {cczTexture(texture, side), frameList(frames), side};
    }
    throw std::runtime_error("the pictures do not fit one atlas");
}

void writeFile(std::filesystem::path const& file, std::string const& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace package
