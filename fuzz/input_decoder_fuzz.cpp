// The input decoder on any bytes: fed whole or in chunks of any sizes, all
// at the same time, it gives the same events; and it never crashes. The
// first byte of the input chooses the chunk sizes, the second the code set
// in which high bytes are read (UTF-8 or KOI8-R).
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "terminal/input_decoder.h"

namespace {

bool Same(const std::vector<tui::Event>& a, const std::vector<tui::Event>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].Kind != b[i].Kind || a[i].Key != b[i].Key || a[i].Cmd != b[i].Cmd ||
        a[i].Mouse.Action != b[i].Mouse.Action || a[i].Mouse.Where.X != b[i].Mouse.Where.X ||
        a[i].Mouse.Where.Y != b[i].Mouse.Where.Y || a[i].Mouse.Button != b[i].Mouse.Button)
      return false;
  }
  return true;
}

void Append(std::vector<tui::Event>& to, const std::vector<tui::Event>& events) {
  to.insert(to.end(), events.begin(), events.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const tui::InputCodeSet koi8 = tui::InputCodeSet::Named("KOI8-R");
  const tui::InputCodeSet codeSet = data[1] % 2 == 0 ? tui::InputCodeSet::Utf8() : koi8;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const tui::Millis now{1000};
  const tui::Millis later = now + tui::InputDecoder::kEscDelay * 2;

  tui::InputDecoder whole(codeSet);
  std::vector<tui::Event> expected = whole.Feed(bytes, now);
  Append(expected, whole.Expire(later));

  tui::InputDecoder chunked(codeSet);
  std::vector<tui::Event> events;
  std::minstd_rand chunks(data[0]);
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = std::min<std::size_t>(1 + chunks() % 8, bytes.size() - at);
    Append(events, chunked.Feed(bytes.substr(at, length), now));
    at += length;
  }
  Append(events, chunked.Expire(later));
  if (!Same(events, expected)) std::abort();
  return 0;
}
