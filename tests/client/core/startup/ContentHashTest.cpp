#include "core/startup/ContentHash.h"

#include "engine/io/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

/// The packer writes these for the same bytes, with whatever C++ library it was built.
TEST(ContentHash, IsTheBytesBlake2bDigestHoweverTheyArrive) {
    EXPECT_EQ(ContentHash::of(""), "cae66941d9efbd404e4d88758ea67670");
    EXPECT_EQ(ContentHash::of("abc"), "cf4ab791c62b8d2b2109c90275287816");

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
