#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.hpp"

namespace stillpeak::engine {

// Behaviour that sits on a node and lives as long as it. Every script of a scene exists before the
// first is created, so one on a node never yet shown can be called. The constructor has no node yet.
class Script {
 public:
  Script() = default;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script() = default;

  virtual void OnCreate() {}  // once, when the node is first shown
  virtual void OnShow() {}    // every time it is shown
  virtual void OnStart() {}   // once, after the handler that first showed it has returned
  virtual void OnHide() {}
  virtual void OnLetter(char /*letter*/) {}  // a key went down while it is shown and no input has the focus
  virtual void OnQuit() {}                   // the app is closing

  Node node() const { return node_; }
  Node Find(std::string_view path) const { return node_.Find(path); }
  void Start(Task task) const { node_.Start(std::move(task)); }

  // Lets a button at or below the node run `action` by naming it in its call attribute.
  void Expose(std::string name, Node::Action action);
  const Node::Action* Exposed(std::string_view name) const;

 private:
  friend class Scene;

  Node node_;
  bool created_ = false;
  bool started_ = false;
  bool shown_ = false;
  std::vector<std::pair<std::string, Node::Action>> exposed_;
};

// Gives T the static `instance`: the T of the present scene.
template <class T>
class SingleInstance {
 public:
  static inline T* instance = nullptr;

 protected:
  SingleInstance() { instance = Self(); }
  ~SingleInstance() { instance = nullptr; }

 private:
  // T is still under construction here, which the sanitizer would take for a bad cast.
  [[gnu::no_sanitize("vptr")]] T* Self() { return static_cast<T*>(this); }
};

using ScriptFactory = std::unique_ptr<Script> (*)();
void RegisterScript(std::string name, ScriptFactory factory);
ScriptFactory FindScriptFactory(std::string_view name);

// Makes T known to layouts: `const ScriptType<PetPanel> kPetPanel("PetPanel");` in its source file.
template <class T>
struct ScriptType {
  explicit ScriptType(const char* name) {
    RegisterScript(name, []() -> std::unique_ptr<Script> { return std::make_unique<T>(); });
  }
};

}  // namespace stillpeak::engine
