// Short pieces copied by moves of their own size classes: every length, with
// nothing written past the copy's end.
#include "formats/put_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(PutBytes, CopiesEveryLengthExactly) {
  const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";
  for (std::size_t size = 0; size <= 40; ++size) {
    SCOPED_TRACE(size);
    const std::string piece = source.substr(3, size);
    std::string target(48, '#');
    const char* end = PutBytes(target.data() + 1, piece);
    EXPECT_EQ(end, target.data() + 1 + size);
    EXPECT_EQ(target, "#" + piece + std::string(47 - size, '#'));
  }
}

}  // namespace
