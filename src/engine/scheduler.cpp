/*
 * Tasks are resumed here once the wait they stopped at is over. An await ends in one of the three
 * detail functions, which note the innermost coroutine in the run and file the run under a timer,
 * the frame's end or a request. RunDue, EndFrame or the arriving reply then passes it to Resume.
 * These places hold runs weakly, so one whose owner has dropped it is passed over.
 */
#include "engine/scheduler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform.hpp"

namespace stillpeak::engine {
namespace {

constexpr double kPerSecond = 1e6;
// Even a wait of nothing lets time move on, so that a loop of waits cannot hold a frame for ever.
constexpr float kShortestWait = 0.001f;
constexpr float kLongestWait = 1e9f;

}  // namespace

void detail::WaitSeconds(TaskRun& run, std::coroutine_handle<> waiter, float seconds) {
  run.waiter = waiter;
  run.scheduler->WakeAfter(run, seconds);
}

void detail::WaitForFrameEnd(TaskRun& run, std::coroutine_handle<> waiter) {
  run.waiter = waiter;
  run.scheduler->WakeAtFrameEnd(run);
}

void detail::WaitForReply(TaskRun& run, std::coroutine_handle<> waiter, HttpRequest request,
                          HttpReply& reply) {
  run.waiter = waiter;
  run.scheduler->WakeOnReply(run, std::move(request), reply);
}

// A running coroutine's frame cannot be destroyed under it, so then only the flag is set and
// Resume destroys the task afterwards.
void TaskRun::Cancel() {
  cancelled = true;
  if (!running) task.reset();
}

Scheduler::Scheduler(Platform& platform, std::function<void(std::string)> reportFault)
    : platform_(platform), reportFault_(std::move(reportFault)) {}

std::shared_ptr<TaskRun> Scheduler::Adopt(Task task) {
  auto run = std::make_shared<TaskRun>();
  run->scheduler = this;
  run->waiter = task.handle_;
  // Awaits find the run through this pointer, and an awaited task copies it from its caller.
  task.handle_.promise().run = run.get();
  run->task.emplace(std::move(task));
  return run;
}

void Scheduler::Resume(const std::weak_ptr<TaskRun>& weakRun) {
  // The lock keeps the run alive even if its owner lets go while the coroutine runs.
  const std::shared_ptr<TaskRun> run = weakRun.lock();
  if (!run || run->Over()) return;
  run->running = true;
  run->waiter.resume();
  run->running = false;

  // An error in an awaited task is rethrown into its caller, so what nobody caught ends up in the
  // outermost promise.
  const auto outermost = run->task->handle_;
  try {
    outermost.promise().Rethrow();
  } catch (const std::exception& error) {
    reportFault_(std::string("a task failed: ") + error.what());
  }
  if (outermost.done() || run->cancelled) run->task.reset();
}

void Scheduler::WakeAfter(TaskRun& run, float seconds) {
  // The cap also keeps the sum in range: 1e9 s is 1e15 units. NaN fails the comparison and gets
  // the shortest wait.
  const float wait = seconds > kShortestWait ? std::min(seconds, kLongestWait) : kShortestWait;
  timers_.emplace(GameTime() + std::llround(wait * kPerSecond), run.weak_from_this());
}

void Scheduler::WakeAtFrameEnd(TaskRun& run) {
  frameWaiters_.push_back(run.weak_from_this());
}

void Scheduler::WakeOnReply(TaskRun& run, HttpRequest request, HttpReply& reply) {
  if (run.cancelled) return;
  // `reply` lies inside the waiting coroutine, so it may be written only once the run is known to
  // live.
  platform_.Send(std::move(request), [weakRun = run.weak_from_this(), &reply](HttpReply received) {
    const std::shared_ptr<TaskRun> waiting = weakRun.lock();
    if (!waiting || waiting->Over()) return;
    reply = std::move(received);
    waiting->scheduler->Resume(waiting);
  });
}

void Scheduler::RunDue() {
  const Microseconds now = GameTime();
  while (!timers_.empty() && timers_.begin()->first <= now) Resume(timers_.extract(timers_.begin()).mapped());
}

void Scheduler::EndFrame() {
  // Emptying the list first puts a task that waits again into the next frame.
  for (const auto& run : std::exchange(frameWaiters_, {})) Resume(run);
}

std::optional<double> Scheduler::NextWake() {
  if (!frameWaiters_.empty()) return platform_.RunTime();
  while (!timers_.empty() && timers_.begin()->second.expired()) timers_.erase(timers_.begin());
  if (timers_.empty()) return std::nullopt;
  // At scale 2, a timer 3,000,000 units past the anchor is due 1.5 s of run time after it.
  return runTimeAtScaling_ + (timers_.begin()->first - gameTimeAtScaling_) / kPerSecond / scale_;
}

void Scheduler::SetTimeScale(float scale) {
  // Game time comes first, as it is worked out from the old anchor and scale.
  gameTimeAtScaling_ = GameTime();
  runTimeAtScaling_ = platform_.RunTime();
  scale_ = std::max(scale, 0.01f);
}

Scheduler::Microseconds Scheduler::GameTime() const {
  return gameTimeAtScaling_ + std::llround((platform_.RunTime() - runTimeAtScaling_) * scale_ * kPerSecond);
}

}  // namespace stillpeak::engine
