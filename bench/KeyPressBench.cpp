// One key press through the whole system on the simulated desktop: the hook, the dispatcher,
// the phonetic engine (conversions, dictionary search, ranking), the candidate window and the
// injected text reaching the field. Each word is typed from a fresh start, so no cached search
// helps; every letter's key-down is timed on its own.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommonWords.h"
#include "harness/SimSession.h"
#include "storage/reg_rw.h"

namespace {

using namespace quilo;
using Clock = std::chrono::steady_clock;

// The process's peak resident memory so far, in megabytes (Linux).
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// CPU time of this thread: what the key costs, apart from the time the thread waits for a core.
double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void BM_KeyPress(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path scratch = fs::temp_directory_path() / ("quilo-bench-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  harness::SimSession session(QUILO_DATA_DIR, scratch.string());
  session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
  if (session.Start() != StartResult::Running) {
    state.SkipWithError("the program did not start");
    return;
  }
  state.counters["peak_MB_after_startup"] = PeakMegabytes();
  session.Type("{F10}");

  std::vector<double> keyMicroseconds, keyCpuMicroseconds;
  for (auto _ : state) {
    for (const char* word : bench::CommonWords()) {
      for (const char* letter = word; *letter != '\0'; ++letter) {
        const int vk = *letter - 'a' + 'A';
        const auto start = Clock::now();
        const double startCpu = ThreadCpuMicroseconds();
        session.desktop.PressKey(vk);
        keyCpuMicroseconds.push_back(ThreadCpuMicroseconds() - startCpu);
        keyMicroseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        session.desktop.ReleaseKey(vk);
      }
      session.Type("{SPACE}");  // ends the word: the next one starts with an empty cache
      // A fresh field, so the simulated caret lookup does not grow with the text typed so far.
      *session.desktop.Field(session.notepad) = {};
    }
  }
  state.counters["keys"] = static_cast<double>(keyMicroseconds.size());
  state.counters["median_us_per_key"] = Percentile(keyMicroseconds, 0.5);
  state.counters["p99_us_per_key"] = Percentile(keyMicroseconds, 0.99);
  state.counters["cpu_median_us_per_key"] = Percentile(keyCpuMicroseconds, 0.5);
  state.counters["cpu_p99_us_per_key"] = Percentile(keyCpuMicroseconds, 0.99);
  session.Exit();
  fs::remove_all(scratch);
}
BENCHMARK(BM_KeyPress)->Unit(benchmark::kMillisecond);

}  // namespace
