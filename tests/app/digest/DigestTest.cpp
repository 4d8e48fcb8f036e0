/*
 * Checks the MD5 and SHA256 classes, and the Algorithm wrappers over them, against known digests
 * written as lowercase hex. Part of the tests hash whole texts through both the class level and
 * the wrapper and compare the two with one table. The others work on the state an object carries
 * between calls: input split over several updates, copies taken midway, a restart with init, and
 * digests asked for too early. An MD5 object is updated, finalized and then asked for its digest,
 * while a SHA256 object writes its digest into the caller's buffer in final.
 */
#include "app/digest/Algorithm.h"
#include "app/digest/MD5.h"
#include "app/digest/SHA256.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Hashes the text in a single update. hex_digest hands over an array that the caller must free,
// hence the unique_ptr. A null digest is turned into "(null)", because building a std::string from
// a null pointer is undefined, and this way it shows up as an ordinary mismatch.
std::string md5Hex(std::string const& text) {
    MD5 md5;
    md5.update(reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())),
               static_cast<unsigned int>(text.size()));
    md5.finalize();
    std::unique_ptr<char[]> const hex(md5.hex_digest());
    return hex ? hex.get() : "(null)";
}

struct Vector {
    std::string text;
    char const* digest;
};

TEST(DigestTest, Md5TestSuite) {
    Vector const vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890"
         "1234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto const& v : vectors) {
        EXPECT_EQ(md5Hex(v.text), v.digest) << '"' << v.text << '"';
        // The wrapper differs from the class for an empty text: it answers with an empty string,
        // not with the digest of zero bytes. getSHA256 makes no such exception, as its table below
        // shows.
        EXPECT_EQ(Morvik::Algorithm::getMd5(v.text), v.text.empty() ? "" : v.digest)
            << '"' << v.text << '"';
    }
}

TEST(DigestTest, Md5RawDigestAndPiecewiseUpdates) {
    std::string text = "message digest";
    MD5 md5;
    // The 14 bytes are fed as 3 and 11, so the result must not depend on where the input is split.
    md5.update(reinterpret_cast<unsigned char*>(text.data()), 3);
    MD5 copy = md5; // continues on its own from the same state
    md5.update(reinterpret_cast<unsigned char*>(text.data()) + 3, 11);
    md5.finalize();
    std::unique_ptr<unsigned char[]> const raw(md5.raw_digest());
    ASSERT_NE(raw, nullptr);
    // The first and last of the 16 raw bytes match the first and last hex pairs of the digest
    // below, f9 and d0.
    EXPECT_EQ(raw[0], 0xf9);
    EXPECT_EQ(raw[15], 0xd0);

    md5.update(reinterpret_cast<unsigned char*>(text.data()), 1); // ignored once finalized
    std::unique_ptr<char[]> const hex(md5.hex_digest());
    EXPECT_STREQ(hex.get(), "f96b697d7cb7938d525a2f31aaf161d0");

    // The copy holds "mes", so one more byte makes it "mess". Had it shared state with md5, the
    // other 11 bytes would be in it too.
    copy.update(reinterpret_cast<unsigned char*>(text.data()) + 3, 1);
    copy.finalize();
    std::unique_ptr<char[]> const copyHex(copy.hex_digest());
    EXPECT_EQ(std::string(copyHex.get()), Morvik::Algorithm::getMd5("mess"));

    // Assignment must carry over the finalized mark along with the digest, or hex_digest would
    // return null here.
    copy = md5;
    std::unique_ptr<char[]> const assignedHex(copy.hex_digest());
    EXPECT_STREQ(assignedHex.get(), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(DigestTest, Md5DigestsBeforeFinalizeAreNull) {
    MD5 md5;
    // Each call is captured on its own because the messages differ, also in their ends: the first
    // closes with a newline, the second does not.
    testing::internal::CaptureStderr();
    EXPECT_EQ(md5.raw_digest(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "MD5::raw_digest:  Can't get digest if you haven't finalized the digest!\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(md5.hex_digest(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "MD5::hex_digest:  Can't get digest if you haven't finalized the digest!");
}

TEST(DigestTest, Sha256TestVectors) {
    Vector const vectors[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (auto const& v : vectors) {
        EXPECT_EQ(sha256(v.text), v.digest) << '"' << v.text << '"';
        EXPECT_EQ(Morvik::Algorithm::getSHA256(v.text), v.digest) << '"' << v.text << '"';
    }
}

// Writes the high half of each byte first, so 0xcd gives digits[12] and digits[13], "cd".
std::string hexOf(unsigned char const* bytes, std::size_t length) {
    static char const digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

TEST(DigestTest, Sha256MillionAsInUnevenChunks) {
    std::string const as(1000000, 'a');
    auto const* bytes = reinterpret_cast<unsigned char const*>(as.data());
    // Chunks below, at and above the block size, so that partial buffers, whole
    // blocks and a refilled buffer all occur.
    unsigned int const chunks[] = {1, 63, 64, 65, 127, 128, 3, 200, 4096, 7};
    SHA256 sha;
    std::size_t done = 0;
    // The ten sizes add up to 4754 and repeat. After 210 rounds and eight more chunks 1009 bytes
    // are left, so the next chunk, 4096, is cut to 1009 and the loop ends exactly at the end of
    // the text.
    for (std::size_t i = 0; done < as.size(); ++i) {
        unsigned int const n =
            static_cast<unsigned int>(std::min<std::size_t>(chunks[i % 10], as.size() - done));
        sha.update(bytes + done, n);
        done += n;
    }
    unsigned char digest[SHA256::DIGEST_SIZE];
    sha.final(digest);
    EXPECT_EQ(hexOf(digest, sizeof digest),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(DigestTest, Sha256InitStartsOverAndCopiesAreIndependent) {
    auto const* abc = reinterpret_cast<unsigned char const*>("abc");
    SHA256 sha;
    sha.update(abc, 2);
    // Taken while "ab" is still pending in the buffer, so the copy has to include the buffered
    // bytes and their count.
    SHA256 copy(sha);
    sha.update(abc + 2, 1);
    unsigned char digest[SHA256::DIGEST_SIZE];
    sha.final(digest);
    EXPECT_EQ(hexOf(digest, sizeof digest), sha256("abc"));

    copy.final(digest);
    EXPECT_EQ(hexOf(digest, sizeof digest), sha256("ab"));

    // final has used up the state, so init is needed before the same object can hash another text.
    sha.init();
    sha.update(abc, 3);
    copy = sha;
    copy.final(digest);
    EXPECT_EQ(hexOf(digest, sizeof digest), sha256("abc"));
}

TEST(DigestTest, CyrillicTextIsDigestedAsItsUtf8Bytes) {
    std::string const text = "Привет, мир";
    // Nine Cyrillic letters of two bytes each, plus a comma and a space. This guards the digests
    // below against a source file saved in another encoding.
    ASSERT_EQ(text.size(), 20u); // UTF-8, not normalised or widened
    EXPECT_EQ(Morvik::Algorithm::getMd5(text), "464899b4b50fc966ad2753ca039e7378");
    EXPECT_EQ(Morvik::Algorithm::getSHA256(text),
              "2a2e76364df5ab8f0441d9c88bf7688f7f565f0f6b92a877cc94263e123021e3");
}

} // namespace
