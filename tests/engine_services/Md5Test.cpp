// Run against each build's MD5: OpenSSL's in the engine, and the web page's own (md5_builtin_tests).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/WebRequest.h"

namespace {

TEST(Md5HexTest, MatchesTheReferenceVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // The lengths about a block's end, where the padding takes one block or two.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string("\xff\x80\x00", 3), "1c3de5a5ff8863c6c9731b06d1702e10"},
    };
    for (const auto& [input, digest] : vectors)
        EXPECT_EQ(engine::Md5Hex(input), digest) << input.size() << " bytes";
}

}  // namespace
