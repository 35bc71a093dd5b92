#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace stillpeak {

// A private X display of a small laptop's size, which this process and its children use while it lives.
class XServer {
 public:
  XServer()
      : pipe_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1440x900x24 -nolisten tcp -noreset", "r")) {
    int display = 0;
    if (!pipe_ || std::fscanf(pipe_, "%d %d", &process_, &display) != 2) {
      throw std::runtime_error("cannot start Xvfb; run scripts/install-deps");
    }
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() {
    kill(process_, SIGTERM);
    pclose(pipe_);
  }

 private:
  FILE* pipe_;
  int process_ = 0;
};

}  // namespace stillpeak
