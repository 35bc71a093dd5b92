#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/http.hpp"

// Tasks are coroutines owned by a node (Node::Start). One runs at once up to its first wait, and is
// cancelled when its node goes inactive: its locals are destroyed and the rest never runs.
//
//   Task Blink(Node lamp) {
//     lamp.Show();
//     co_await Seconds(0.2f);
//     lamp.Hide();
//   }
//
// A task may await another, which then runs as part of it. Parameters must be values: the caller is
// gone by the first wait.
namespace stillpeak::engine {

struct TaskRun;

namespace detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
      return done.promise().caller;
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
  void Rethrow() const {
    if (error) std::rethrow_exception(error);
  }

  TaskRun* run = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct ResultPromise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() {
    Rethrow();
    return std::move(*result);
  }

  std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
  void return_void() const {}
  void Take() const { Rethrow(); }
};

void WaitSeconds(TaskRun& run, std::coroutine_handle<> waiter, float seconds);
void WaitForFrameEnd(TaskRun& run, std::coroutine_handle<> waiter);
void WaitForReply(TaskRun& run, std::coroutine_handle<> waiter, HttpRequest request, HttpReply& reply);

}  // namespace detail

// A task that gives a T to the task awaiting it.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::ResultPromise<T> {
    TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  TaskOf(TaskOf&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~TaskOf() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    handle_.promise().run = caller.promise().run;
    handle_.promise().caller = caller;
    return handle_;
  }
  T await_resume() { return handle_.promise().Take(); }

 private:
  friend class Scheduler;

  explicit TaskOf(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

using Task = TaskOf<void>;

// Waits for a span of game time.
class [[nodiscard]] Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    detail::WaitSeconds(*waiter.promise().run, waiter, seconds_);
  }

 private:
  float seconds_;
};

// Waits until this frame's handlers and timers have run. No time passes, so animations use Seconds.
class [[nodiscard]] EndOfFrame : public std::suspend_always {
 public:
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    detail::WaitForFrameEnd(*waiter.promise().run, waiter);
  }
};

// Sends a request and waits for it: `HttpReply reply = co_await Fetch(request);`
class [[nodiscard]] Fetch : public std::suspend_always {
 public:
  explicit Fetch(HttpRequest request) : request_(std::move(request)) {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    detail::WaitForReply(*waiter.promise().run, waiter, std::move(request_), reply_);
  }
  HttpReply await_resume() { return std::move(reply_); }

 private:
  HttpRequest request_;
  HttpReply reply_;
};

}  // namespace stillpeak::engine
