#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task.hpp"

namespace stillpeak::engine {

class Platform;
class Scheduler;

// One started task, with the tasks it awaits. Its node owns it; whatever it waits for holds it weakly.
struct TaskRun : std::enable_shared_from_this<TaskRun> {
  // A running task is ended when it next waits.
  void Cancel();
  bool Over() const { return cancelled || !task; }

  Scheduler* scheduler = nullptr;
  std::optional<Task> task;
  std::coroutine_handle<> waiter;  // the innermost coroutine, which goes on next
  bool running = false;
  bool cancelled = false;
};

// Keeps game time and resumes tasks when their waits are over.
class Scheduler {
 public:
  Scheduler(Platform& platform, std::function<void(std::string)> reportFault);

  // Makes the run; Resume starts it.
  std::shared_ptr<TaskRun> Adopt(Task task);
  void Resume(const std::weak_ptr<TaskRun>& run);

  void WakeAfter(TaskRun& run, float seconds);
  void WakeAtFrameEnd(TaskRun& run);
  void WakeOnReply(TaskRun& run, HttpRequest request, HttpReply& reply);

  void RunDue();
  void EndFrame();
  // In run time.
  std::optional<double> NextWake();
  void SetTimeScale(float scale);

 private:
  // Whole units, so that five waits of 0.2 s end at exactly one second.
  using Microseconds = std::int64_t;

  Microseconds GameTime() const;

  Platform& platform_;
  std::function<void(std::string)> reportFault_;
  std::multimap<Microseconds, std::weak_ptr<TaskRun>> timers_;
  std::vector<std::weak_ptr<TaskRun>> frameWaiters_;
  double scale_ = 1;
  double runTimeAtScaling_ = 0;
  Microseconds gameTimeAtScaling_ = 0;
};

}  // namespace stillpeak::engine
