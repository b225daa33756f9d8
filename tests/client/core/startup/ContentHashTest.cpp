#include "core/startup/ContentHash.h"

#include "engine/io/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

/// The packer writes these for the same bytes, with whatever C++ library it was built.
TEST(ContentHash, IsTheBytesBlake2bDigestHoweverTheyArrive) {
    EXPECT_EQ(ContentHash::of(""), "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8");
    EXPECT_EQ(ContentHash::of("abc"), "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319");

    ContentHash pieces;
    for (const char* piece : {"a", "", "bc"}) pieces.add(piece);
    EXPECT_EQ(pieces.text(), ContentHash::of("abc"));

    // Longer than one read of the file.
    const support::TemporaryFolder folder;
    const std::string bytes(200 << 10, 'k');
    Files::writeAtomically(folder.path() + "/file", bytes);
    EXPECT_EQ(ContentHash::ofFile(folder.path() + "/file"), ContentHash::of(bytes));
    EXPECT_EQ(ContentHash::ofFile(folder.path() + "/absent"), std::nullopt);
}

}  // namespace
}  // namespace kx
