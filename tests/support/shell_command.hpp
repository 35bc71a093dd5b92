/*
 * Runs a shell command to its end and hands back its standard output and exit status.
 */
#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace stillpeak {

struct CommandResult {
  // Stays -1 when the pipe cannot be opened or the shell does not exit normally.
  int status = -1;
  std::string output;
};

inline CommandResult RunInShell(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe))
    result.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace stillpeak
