/*
 * Makes the resource tree match the job list while redoing only what changed. A run checks the
 * outputs, compares fingerprints with the ledger of the last run, removes orphans, then makes the
 * stale files on worker threads. The ledger is saved both before and after that work, and a zero
 * in it marks an output not yet made.
 */
#include "bake/core/oven.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "bake/core/files.h"

namespace bake {
namespace {

/// The fingerprint with which each output was made.
using Ledger = std::map<std::string, size_t>;
constexpr auto kLedgerFile = ".baked";

// A missing ledger reads as empty, which makes every job stale. The output takes the rest of its
// line, so its path may hold spaces.
Ledger readLedger(const fs::path& tree) {
  Ledger ledger;
  std::ifstream in(tree / kLedgerFile);
  size_t fingerprint = 0;
  for (std::string output; in >> fingerprint >> std::ws && std::getline(in, output);) {
    ledger[output] = fingerprint;
  }
  return ledger;
}

void writeLedger(const fs::path& tree, const Ledger& ledger) {
  std::string text;
  for (const auto& [output, fingerprint] : ledger) text += fmt::format("{} {}\n", fingerprint, output);
  writeFile(tree / kLedgerFile, text);
}

void checkOutputs(const Jobs& jobs) {
  std::map<std::string, const Job*> claims;
  for (const Job& job : jobs) {
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused.
    const fs::path output = fs::path(job.output).lexically_normal();
    if (output.empty() || output.is_absolute() || *output.begin() == "..") {
      throw std::runtime_error(fmt::format("{}: {} is outside the resource tree", job.source, job.output));
    }
    // The game matches paths without regard to case.
    std::string key = output.string();
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const auto [claim, fresh] = claims.emplace(key, &job); !fresh) {
      throw std::runtime_error(
          fmt::format("{}: {} is also made by {}", job.source, job.output, claim->second->source));
    }
  }
}

// The shared counter hands each index to one worker. The threads join when the vector is
// destroyed, so the function returns after all work is done. An exception that left `work` would
// end the process.
void onAllCores(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) work(*jobs[i]);
    });
  }
}

}  // namespace

Report run(const Jobs& jobs, const fs::path& tree) {
  checkOutputs(jobs);
  fs::create_directories(tree);

  Report report;
  Ledger orphans = readLedger(tree);
  Ledger ledger;
  std::vector<const Job*> stale;
  for (const Job& job : jobs) {
    // Extracting claims the entry, so what remains in `orphans` after the loop belongs to no job.
    const auto known = orphans.extract(job.output);
    const bool fresh = known && known.mapped() == job.fingerprint && fs::exists(tree / job.output);
    ledger[job.output] = fresh ? job.fingerprint : 0;
    if (!fresh) stale.push_back(&job);
  }
  for (const auto& [output, fingerprint] : orphans) report.removed += fs::remove(tree / output);
  // Written now as well, so that an interrupted run leaves no half-made file marked as fresh.
  writeLedger(tree, ledger);

  std::mutex mutex;
  onAllCores(stale, [&](const Job& job) {
    try {
      const fs::path file = tree / job.output;
      fs::create_directories(file.parent_path());
      job.make(file);
      const std::scoped_lock lock(mutex);
      // A failed job skips this line and keeps its zero, so the next run tries it again.
      ledger[job.output] = job.fingerprint;
      ++report.made;
    } catch (const std::exception& error) {
      const std::scoped_lock lock(mutex);
      report.errors.push_back(fmt::format("{}: {}: {}", job.source, job.output, error.what()));
    }
  });
  writeLedger(tree, ledger);
  return report;
}

}  // namespace bake
