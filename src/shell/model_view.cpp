#include "shell/model_view.hpp"

#include <cmath>

#include "core/player.hpp"
#include "core/text.hpp"
#include "progression/rules/wardrobe.hpp"
#include "progression/wings.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr float kTurnStep = 1.0f / 30;  // seconds

void Turn(Node model, float degreesPerSecond) {
  model.SetYaw(std::fmod(model.Yaw() + degreesPerSecond * kTurnStep, 360.0f));
}

// On a model: it comes back in the pose of its first showing.
class ModelFix : public Script {
 public:
  void OnCreate() override { yaw_ = node().Yaw(); }
  void OnShow() override { node().SetYaw(yaw_); }

 private:
  float yaw_ = 0;
};

// The view's "Left" and "Right". The first press sets the direction for good; later ones choose the model.
class AutoRotate : public Script {
 public:
  void OnCreate() override {
    Find("Left").OnClick([this] { Press(kSpeed); });
    Find("Right").OnClick([this] { Press(-kSpeed); });
  }

  void OnShow() override {
    if (ro != 0) node().Repeat(kTurnStep, kTurnStep, [this] { Turn(model, ro); });
  }

 private:
  static constexpr float kSpeed = 18;

  void Press(float speed) {
    const Node chosen = Find(Find("LoadModel").IsActive() ? "LoadModel" : "LoadPetModel").Child(0);
    if (!chosen) return;
    model = chosen;
    if (ro != 0) return;
    ro = speed;
    OnShow();
  }

  Node model;
  float ro = 0;  // degrees per second
};

// A button that starts and stops the turning of its parent's third child, at data-speed degrees per second.
class ModelRotate : public Script {
 public:
  void OnCreate() override {
    model = node().Parent().Child(2);
    rotationSpeed = ParseFloat(node().Data("speed")).value_or(1);
    node().OnClick([this] {
      rotate = !rotate;
      node().StopTasks();
      OnShow();
    });
  }

  void OnShow() override {
    if (rotate) node().Repeat(kTurnStep, kTurnStep, [this] { Turn(model, rotationSpeed); });
  }

 private:
  Node model;
  bool rotate = false;
  float rotationSpeed = 1;
};

// On a holder: the turning buttons lie over other panels, so they show only along with a model.
class ModelHolder : public Script {
 public:
  void OnShow() override { ShowButtons(); }
  void OnHide() override { ShowButtons(); }

 private:
  void ShowButtons() const {
    const bool character = Find("../LoadModel").IsShown();
    Find("../Turn").SetActive(character);
    for (const char* button : {"../Left", "../Right"}) {
      Find(button).SetActive(character || Find("../LoadPetModel").IsShown());
    }
  }
};

const ScriptType<AutoRotate> kAutoRotate("AutoRotate");
const ScriptType<ModelRotate> kModelRotate("ModelRotate");
const ScriptType<ModelHolder> kModelHolder("ModelHolder");

}  // namespace

void PutModel(Node holder, const std::string& folder, const std::string& name) {
  if (holder.Child(0).Name() == name + "(Clone)") return;
  holder.DestroyChildren();
  holder.Instantiate(folder + name).Add<ModelFix>();
}

void SetModelShown(bool shown) {
  for (const char* part : {"RawImage", "Camera", "LoadModel"}) At("Model").Find(part).SetActive(shown);
}

// A model is drawn straight onto the canvas, so there is no texture to prepare, only the wings.
void HelloBmob2::InitModel() {
  if (!Player().loger.closeChi2) ShowChiBang::instance->LoadFrames();
}

void HelloBmob2::LoadModel() {
  PutModel(Find("Model/LoadModel"), "AModel/", ModelOnShow(Player().loger));
  if (!Player().loger.showmode) SetModelShown(false);
}

}  // namespace stillpeak
