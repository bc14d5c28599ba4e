// The line store loading any bytes as a text: it never crashes, holds at
// most 700 lines of at most 255 characters, and no line holds a line end
// or the end-of-text byte.
#include <cstdint>
#include <cstdlib>

#include "fuzz_folder.h"
#include "viewer/line_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  static LineStore store;
  folder.Write("text", data, size);
  if (LoadLines(store, folder.File("text"))) std::abort();
  if (store.LineCount() < 0 || store.LineCount() > kLineCapacity) std::abort();
  for (int i = 0; i < store.LineCount(); ++i) {
    const std::string_view line = store.Line(i);
    if (line.size() > kLineWidthKept || line.find_first_of("\r\n\x1A") != std::string_view::npos)
      std::abort();
  }
  return 0;
}
