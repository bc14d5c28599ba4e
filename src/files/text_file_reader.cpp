#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "files/io_error_code.h"
#include "files/regular_file.h"
#include "files/text_file.h"
#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;
constexpr int kEndOfTextMark = 26;
constexpr int kCarriageReturn = '\r';
constexpr int kLineFeed = '\n';
constexpr std::size_t kIntegerRun = 32;
constexpr std::size_t kRealRun = 64;

}  // namespace

struct TextFileReader::State {
  int Descriptor = -1;
  std::unique_ptr<char[]> Buffer = std::make_unique_for_overwrite<char[]>(kReadBufferSize);
  std::size_t Position = 0;
  std::size_t Length = 0;
  std::uint64_t Unread = 0;  // of the size at the opening: what grows later is not read
  bool PhysicalEnd = false;
  bool InMemory = false;  // the whole text in Buffer, no descriptor
  int PendingError = 0;

  // Whether a byte is buffered, reading more when needed; a failed read
  // sets the pending error and ends the text.
  bool Fill() {
    if (Position < Length) return true;
    if (PhysicalEnd || Descriptor < 0) return false;
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadBufferSize, Unread));
    ssize_t count = 0;
    if (wanted > 0) {
      do count = ::read(Descriptor, Buffer.get(), wanted);
      while (count < 0 && errno == EINTR);
    }
    if (count <= 0) {
      if (count < 0) PendingError = IoErrorCode(errno, kIoReadFault);
      PhysicalEnd = true;
      return false;
    }
    Position = 0;
    Length = static_cast<std::size_t>(count);
    Unread -= Length;
    return true;
  }
};

TextFileReader::TextFileReader(std::string_view fileName) : state_(std::make_unique<State>()) {
  // Anything but a regular file fails at the opening, as a file that cannot
  // be opened does, not later at its first read.
  const RegularFile file = OpenRegularFile(Cp866ToUtf8(fileName));
  state_->Descriptor = file.Descriptor;
  state_->Unread = file.Size;
  state_->PendingError = file.Error;
}

TextFileReader::TextFileReader(InMemory text) : state_(std::make_unique<State>()) {
  state_->Buffer = std::make_unique_for_overwrite<char[]>(text.Bytes.size());
  std::copy(text.Bytes.begin(), text.Bytes.end(), state_->Buffer.get());
  state_->Length = text.Bytes.size();
  state_->PhysicalEnd = true;
  state_->InMemory = true;
}

TextFileReader::~TextFileReader() { Close(); }

bool TextFileReader::IsOpen() const { return state_->Descriptor >= 0 || state_->InMemory; }

bool TextFileReader::AtEnd() { return Peek() < 0; }

int TextFileReader::Peek() {
  if (state_->PendingError != 0 || !state_->Fill()) return -1;
  const int byte = static_cast<unsigned char>(state_->Buffer[state_->Position]);
  return byte == kEndOfTextMark ? -1 : byte;
}

int TextFileReader::Get() {
  const int byte = Peek();
  if (byte >= 0) ++state_->Position;
  return byte;
}

std::string TextFileReader::ReadLine(std::size_t keep) {
  std::string line;
  for (int byte = Get(); byte >= 0; byte = Get()) {
    if (byte == kCarriageReturn) {
      if (Peek() == kLineFeed) Get();
      break;
    }
    if (byte == kLineFeed) break;
    if (line.size() < keep) line += static_cast<char>(byte);
  }
  return line;
}

int TextFileReader::PendingIoError() const { return state_->PendingError; }

int TextFileReader::TakeIoError() {
  const int code = state_->PendingError;
  state_->PendingError = 0;
  return code;
}

void TextFileReader::SetIoError(int code) { state_->PendingError = code; }

void TextFileReader::Close() {
  if (state_->Descriptor < 0 && !state_->InMemory) return;
  if (state_->Descriptor >= 0) ::close(state_->Descriptor);
  state_->Descriptor = -1;
  state_->InMemory = false;
  state_->Position = state_->Length = 0;
  state_->PhysicalEnd = true;
}

namespace {

// The next number of the file by the rules of `parse`: blanks and control
// characters passed over, then a run of at most `longestRun` characters
// above code 32 that must be a number in full.
template <typename T>
T ReadNumber(TextFileReader& file, std::size_t longestRun, Parsed<T> (*parse)(std::string_view)) {
  if (file.PendingIoError() != 0) return T{};
  while (file.Peek() >= 0 && file.Peek() <= ' ') file.Get();
  std::string run;
  while (run.size() < longestRun && file.Peek() > ' ') run += static_cast<char>(file.Get());
  if (run.empty()) return T{};
  const Parsed<T> parsed = parse(run);
  if (!parsed.Ok()) {
    file.SetIoError(kIoMalformedNumber);
    return T{};
  }
  return parsed.Value;
}

}  // namespace

std::int32_t ReadInteger(TextFileReader& file) {
  return ReadNumber(file, kIntegerRun, ParseInteger);
}

Real ReadReal(TextFileReader& file) { return ReadNumber(file, kRealRun, ParseReal); }
