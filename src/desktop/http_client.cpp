/*
 * Runs HTTP jobs on one worker thread and hands their replies back to the caller. Add queues a job
 * in waiting_ and wakes the thread, which moves it to running_, drives it with libcurl and puts it
 * in finished_; Deliver empties that list and runs the handlers on the calling thread. The mutex
 * guards the two outer lists, while running_ belongs to the thread until it is joined.
 */
#include "desktop/http_client.hpp"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "desktop/http_transfer.hpp"

namespace stillpeak::desktop {
namespace {

// libcurl shortens the wait by itself whenever a transfer needs it.
constexpr int kIdleMilliseconds = 3'600'000;

struct Job {
  Job(engine::HttpRequest request, std::chrono::milliseconds timeout, HttpClient::Done handler)
      : transfer(std::move(request), timeout), done(std::move(handler)) {}

  HttpTransfer transfer;
  HttpClient::Done done;
  engine::HttpReply reply;
};

CURLM* NewMulti() {
  [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

// A job moves from list to list, and is made and destroyed on the caller's thread.
class HttpClient::Worker {
 public:
  Worker(std::function<void()> wake, std::chrono::milliseconds timeout)
      : wake_(std::move(wake)), timeout_(timeout), thread_([this] { Run(); }) {}

  // Order matters: the flag must be set before the wakeup, and the thread joined before running_
  // is touched. Open handles leave the multi handle before it is cleaned up and before their jobs
  // free them.
  ~Worker() {
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    for (const Job& job : running_) curl_multi_remove_handle(multi_, job.transfer.Handle());
    curl_multi_cleanup(multi_);
  }

  void Add(engine::HttpRequest request, Done done) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace_back(std::move(request), timeout_, std::move(done));
    curl_multi_wakeup(multi_);
  }

  std::list<Job> TakeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }

  void AwaitFinished() {
    std::unique_lock lock(mutex_);
    anyFinished_.wait(lock, [this] { return !finished_.empty(); });
  }

 private:
  void Run() {
    while (!stopping_) {
      StartWaiting();
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Finish(message->easy_handle, message->data.result);
      }
      // A wakeup sent before the poll starts ends it at once, so a job added since StartWaiting
      // does not sit out the hour.
      curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  void StartWaiting() {
    const std::lock_guard lock(mutex_);
    for (const Job& job : waiting_) curl_multi_add_handle(multi_, job.transfer.Handle());
    running_.splice(running_.end(), waiting_);
  }

  void Finish(CURL* handle, CURLcode outcome) {
    auto job = running_.begin();
    while (job->transfer.Handle() != handle) ++job;
    job->reply = job->transfer.TakeReply(outcome);
    // The handle must leave the multi handle before the job reaches finished_, where the caller's
    // thread may take and destroy it at once; job is not used after that.
    curl_multi_remove_handle(multi_, handle);
    {
      const std::lock_guard lock(mutex_);
      finished_.splice(finished_.end(), running_, job);
    }
    anyFinished_.notify_one();
    if (wake_) wake_();
  }

  const std::function<void()> wake_;
  const std::chrono::milliseconds timeout_;
  CURLM* const multi_ = NewMulti();
  std::list<Job> running_;  // the thread's own

  std::mutex mutex_;
  std::condition_variable anyFinished_;
  std::list<Job> waiting_;
  std::list<Job> finished_;

  std::atomic<bool> stopping_ = false;
  // Declared last, so that the members it uses exist before it starts.
  std::thread thread_;
};

HttpClient::HttpClient(std::function<void()> wake, std::chrono::milliseconds timeout)
    : worker_(std::make_unique<Worker>(std::move(wake), timeout)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(engine::HttpRequest request, Done done) {
  worker_->Add(std::move(request), std::move(done));
}

void HttpClient::Deliver() {
  // The list is taken first and the lock released, so a handler may call Send.
  for (Job& job : worker_->TakeFinished()) job.done(std::move(job.reply));
}

void HttpClient::AwaitReply() {
  worker_->AwaitFinished();
}

}  // namespace stillpeak::desktop
