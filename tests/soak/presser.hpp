#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "drive/driver.hpp"
#include "engine/node.hpp"

namespace stillpeak {

// A curious, careless player. It presses, types and slides wherever a finger can reach, lets time pass, and
// is drawn to what it has seldom tried and to the buttons that lead there.
class Presser {
 public:
  // Given `haunts`, it mostly keeps to the controls whose paths begin with one of them.
  explicit Presser(Random& random, std::vector<std::string> haunts = {})
      : random_(random), haunts_(std::move(haunts)) {}

  // Uses one control, unless there is none or the game quits first. Throws when the game reports a fault.
  void Step(Driver& game);

  int Presses() const { return presses_; }
  // The controls used so far, with the cells of a grid or a list counted as one.
  std::set<std::string> KindsUsed() const;
  // The number of steps since the main tabs could last be reached.
  int StepsAstray() const { return stepsAstray_; }
  // The last acts, one a line.
  std::string Trail() const;

 private:
  struct Control {
    engine::Node node;
    std::string path;
    std::string kind;  // the path without its digits
  };

  struct Experience {
    int uses = 0;
    int usesAstray = 0;  // since the main tabs could last be reached
    float promise = 0;   // the interest of what it last brought within reach
  };

  void LookAround();
  float Interest(const Control& control);
  const Control& Choose();
  void Use(Driver& game, const Control& control);
  void PassTime(Driver& game);
  void Note(std::string act);

  Random& random_;
  const std::vector<std::string> haunts_;
  std::vector<Control> controls_;
  std::map<std::string, Experience> kinds_;
  std::map<std::string, int> usesByPath_;
  Control last_;
  int presses_ = 0;
  int stepsAstray_ = 0;
  std::deque<std::string> trail_;
};

}  // namespace stillpeak
