#pragma once

#include <string>
#include <type_traits>

#include "app/app.hpp"
#include "desktop/virtual_platform.hpp"
#include "drive/driver.hpp"

namespace stillpeak {

// The host loop of a driver: the game on a virtual platform, and the acts that commands are made of.
class Driver::Session {
 public:
  explicit Session(const DriverOptions& options);

  // Runs one command of the driver's and all that follows from it, and turns faults into a failure.
  template <class Work>
  auto Command(Work work) {
    RequireRunning();
    if constexpr (std::is_void_v<decltype(work())>) {
      Attempt(work);
    } else {
      decltype(work()) result{};
      Attempt([&] { result = work(); });
      return result;
    }
  }

  engine::Node Find(const std::string& path);
  // Where a press reaches the control.
  engine::Vec2 Reach(engine::Node control);
  void Press(engine::Node control);
  void Send(const engine::InputEvent& event);
  void Wait(double seconds);
  void Close();

  desktop::VirtualPlatform platform;
  App app;

 private:
  void RequireRunning() const;
  void Attempt(const std::function<void()>& work);
  void Settle();
  void FailOnFaults(std::string failure = {});
};

}  // namespace stillpeak
