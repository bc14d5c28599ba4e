// A result window's lines of any bytes: opening and counting them never
// crashes, and no line is longer than 255 characters or holds a line end.
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "fuzz_folder.h"
#include "lines/line_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  folder.Write("text", data, size);
  auto opened = OpenLines(folder.File("text"));
  auto* lines = std::get_if<std::unique_ptr<LineIndex>>(&opened);
  if (lines == nullptr) std::abort();
  LineIndex& index = **lines;
  index.WaitUntilCounted();
  if (index.ReadFailed() || index.KnownLineCount() < 0) std::abort();
  for (int i = 0; i < index.KnownLineCount(); ++i) {
    const std::string_view line = index.Line(i);
    if (line.size() > 255 || line.find_first_of("\r\n") != std::string_view::npos) std::abort();
  }
  return 0;
}
