/*
 * Loads a text file into a fixed array of line slots, of which the first lineCount_ are in use.
 */
#include "viewer/line_store.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "plant/text_file.h"

std::string_view LineStore::Line(int index) const {
  assert(index >= 0 && index < lineCount_);
  const HeldLine& line = lines_[static_cast<std::size_t>(index)];
  return {line.Text.get(), line.Length};
}

// Resetting the used slots matters beyond freeing memory: Append leaves the slot of an empty line
// untouched and relies on it being blank.
void LineStore::Clear() {
  for (int i = 0; i < lineCount_; ++i) lines_[static_cast<std::size_t>(i)] = HeldLine{};
  lineCount_ = 0;
}

// Needs a free slot; the loop in LoadLines checks this before each call.
void LineStore::Append(std::string_view text) {
  HeldLine& line = lines_[static_cast<std::size_t>(lineCount_)];
  if (!text.empty()) {
    line.Text = std::make_unique_for_overwrite<char[]>(text.size());
    std::copy(text.begin(), text.end(), line.Text.get());
    line.Length = text.size();
  }
  ++lineCount_;
}

Failure LoadLines(LineStore& store, std::string_view fileName) {
  TextFileReader file(fileName);
  if (!file.IsOpen()) return OpenFailureTexts(fileName);
  // Cleared only after the file has opened, so a failed open keeps the old lines.
  store.Clear();
  while (store.LineCount() < kLineCapacity && !file.AtEnd()) {
    const std::string line = file.ReadLine(kLineWidthKept);
    if (file.PendingIoError() != 0)
      return OpenFailureTexts(fileName);  // the lines read so far stay
    store.Append(line);
  }
  file.Close();
  if (file.PendingIoError() != 0) return OpenFailureTexts(fileName);
  return std::nullopt;
}
