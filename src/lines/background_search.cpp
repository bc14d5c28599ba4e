/*
 * Runs one FindText on a thread of its own: its progress callback publishes the percentage and
 * polls the stop flag, and the result is handed over under the mutex together with ended_.
 */
#include "lines/background_search.h"

#include <utility>

BackgroundSearch::BackgroundSearch(const LineIndex& lines, int fromLine, int fromColumn,
                                   std::string text) {
  thread_ = std::thread([this, &lines, fromLine, fromColumn, text = std::move(text)] {
    std::optional<FoundText> found =
        FindText(lines, fromLine, fromColumn, text, [this](double done) {
          percent_.store(static_cast<int>(done * 100), std::memory_order_relaxed);
          return !stop_.load(std::memory_order_relaxed);
        });
    const std::lock_guard lock(mutex_);
    found_ = found;
    ended_ = true;
    endedChanged_.notify_all();
  });
}

BackgroundSearch::~BackgroundSearch() {
  // Without the stop first, the join would wait for the whole search.
  Stop();
  thread_.join();
}

bool BackgroundSearch::WaitUntilEnded(std::chrono::milliseconds most) {
  std::unique_lock lock(mutex_);
  return endedChanged_.wait_for(lock, most, [this] { return ended_; });
}
