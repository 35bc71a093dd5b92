#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace stillpeak::server {

// A bounded queue with threads of its own, which take its jobs in order, a batch at a time.
// Destruction finishes the batches under way and drops the jobs that still wait.
template <class Job>
class WorkQueue {
 public:
  struct Limits {
    unsigned threads;
    std::size_t waiting;
    std::size_t batch;
  };
  using Work = std::function<void(std::vector<Job>&)>;

  WorkQueue(Limits limits, Work work) : limits_(limits), work_(std::move(work)) {
    for (unsigned i = 0; i < limits.threads; ++i) {
      threads_.emplace_back([this](std::stop_token stop) {
        while (RunBatch(stop)) {
        }
      });
    }
  }

  // False when the queue is full.
  [[nodiscard]] bool Push(Job job) {
    const std::scoped_lock lock(mutex_);
    if (waiting_.size() >= limits_.waiting) return false;
    waiting_.push_back(std::move(job));
    pushed_.notify_one();
    return true;
  }

 private:
  bool RunBatch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    pushed_.wait(lock, stop, [this] { return !waiting_.empty(); });
    if (stop.stop_requested()) return false;
    const auto end = waiting_.begin() + std::min(waiting_.size(), limits_.batch);
    std::vector<Job> batch(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(end));
    waiting_.erase(waiting_.begin(), end);
    lock.unlock();
    work_(batch);
    return true;
  }

  Limits limits_;
  Work work_;
  std::mutex mutex_;
  std::condition_variable_any pushed_;
  std::deque<Job> waiting_;
  std::vector<std::jthread> threads_;  // last, so that they stop before the rest goes
};

}  // namespace stillpeak::server
