// The command line's plan streamed to a pipe, beside `cat` of the same bytes
// into the same kind of pipe, on the largest plant with an event at every
// batch (about 17 million rows, 1.39 GB): `batchplan schedule worst.dat -o -`
// read by this process as `wc -c` would read it (16 KiB at a time).
//
// What each measures, per run:
// - ScheduleToPipe: the wall time until the last byte, first_byte_ms (from
//   the start of the program to the first byte read), cpu_s, the CPU time
//   of the program (all its threads, user and system, from wait4), and sys_s,
//   the system's part of it.
// - CatToPipe: the same for `cat` of the report's bytes from a file in the
//   page cache.
// - ScheduleToNull: the plan itself, the same command with its standard
//   output on /dev/null, where a write costs nothing: cpu_s is the program's
//   CPU time for reading the plant, computing the plan and formatting it.
// The program's cost beyond the plan is ScheduleToPipe's cpu_s over
// ScheduleToNull's. The machine is shared: run them in turns,
//   cli_stream_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=9
// and compare medians and ranges.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "largest_plant.h"
#include "plant/data_file.h"
#include "schedule/repair_schedule.h"
#include "support/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The plant and its report in a temporary folder, made once.
class Files {
 public:
  Files() {
    if (WriteDataFile(LargestPlant(true), Plant())) std::abort();
    PlantData plant = LargestPlant(true);
    SavedRunHours saved;
    if (ComputeRepairSchedule(plant, Report(), saved)) std::abort();
  }
  std::string Plant() const { return folder_.File("worst.dat"); }
  std::string Report() const { return folder_.File("worst.rez"); }

 private:
  TemporaryFolder folder_;
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

constexpr std::size_t kReadSize = 16 * 1024;

struct PipeRun {
  double FirstByteSeconds = 0;
  double CpuSeconds = 0;
  double SystemSeconds = 0;
  std::int64_t Bytes = 0;
  bool Ok = false;
};

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs `words` with standard output into a pipe that is read and counted,
// or, when not `intoPipe`, into /dev/null.
PipeRun Run(const std::vector<std::string>& words, bool intoPipe) {
  int ends[2];
  if (intoPipe ? ::pipe(ends) != 0 : (ends[1] = ::open("/dev/null", O_WRONLY | O_CLOEXEC)) < 0)
    std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  if (intoPipe) posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  PipeRun run;
  if (intoPipe) {
    const auto buffer = std::make_unique<char[]>(kReadSize);
    for (ssize_t count; (count = ::read(ends[0], buffer.get(), kReadSize)) > 0;) {
      if (run.Bytes == 0)
        run.FirstByteSeconds = std::chrono::duration<double>(Clock::now() - start).count();
      run.Bytes += count;
    }
    ::close(ends[0]);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  run.SystemSeconds = Seconds(usage.ru_stime);
  run.CpuSeconds = Seconds(usage.ru_utime) + run.SystemSeconds;
  run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

void Report(benchmark::State& state, const std::vector<std::string>& words, bool intoPipe = true) {
  double firstByte = 0;
  double cpu = 0;
  double system = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const PipeRun run = Run(words, intoPipe);
    if (!run.Ok) state.SkipWithError("the program failed");
    firstByte += run.FirstByteSeconds;
    cpu += run.CpuSeconds;
    system += run.SystemSeconds;
    bytes = run.Bytes;
  }
  const double runs = static_cast<double>(state.iterations());
  if (intoPipe) {
    state.counters["first_byte_ms"] = firstByte / runs * 1000;
    state.SetBytesProcessed(state.iterations() * bytes);
  }
  state.counters["cpu_s"] = cpu / runs;
  state.counters["sys_s"] = system / runs;
}

void BM_ScheduleToPipe(benchmark::State& state) {
  Report(state, {BATCHPLAN_PROGRAM, "schedule", TheFiles().Plant(), "-o", "-"});
}

void BM_CatToPipe(benchmark::State& state) { Report(state, {"cat", TheFiles().Report()}); }

void BM_ScheduleToNull(benchmark::State& state) {
  Report(state, {BATCHPLAN_PROGRAM, "schedule", TheFiles().Plant(), "-o", "-"}, false);
}

}  // namespace

BENCHMARK(BM_ScheduleToPipe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CatToPipe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ScheduleToNull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
