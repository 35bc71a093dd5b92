#pragma once

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace stillpeak::server {

// One run of the program stillpeak-server, which is built into the same folder as the caller.
// Its standard output and standard error are read as one.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments) {
    std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("stillpeak-server");
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0)
      throw std::runtime_error("cannot start " + program);
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (pid_ > 0) Stop(SIGKILL);
    std::fclose(output_);
  }

  static ServerProcess Serving(const std::filesystem::path& database) {
    return ServerProcess({"serve", "--db", database, "--listen", "127.0.0.1:0"});
  }

  pid_t Pid() const { return pid_; }
  const std::string& Output() const { return text_; }

  // Waits until the server listens.
  std::uint16_t Port() {
    constexpr std::string_view kListening = "listening on http://127.0.0.1:";
    while (text_.find(kListening) == std::string::npos) {
      if (!ReadLine()) throw std::runtime_error("the server did not start: " + text_);
    }
    return std::stoi(text_.substr(text_.find(kListening) + kListening.size()));
  }

  // Waits for the end and gives the exit status; -1 for death by a signal.
  int Finish() {
    while (ReadLine()) {
    }
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Stop(int signal) {
    kill(pid_, signal);
    return Finish();
  }

 private:
  bool ReadLine() {
    char line[4096];
    if (!std::fgets(line, sizeof line, output_)) return false;
    text_ += line;
    return true;
  }

  pid_t pid_ = 0;
  std::FILE* output_ = nullptr;
  std::string text_;
};

}  // namespace stillpeak::server
