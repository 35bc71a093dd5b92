#pragma once

#include "engine/display_list.hpp"

namespace stillpeak::engine {

class Scene;

// What the scene looks like now.
DisplayList DrawScene(Scene& scene);

}  // namespace stillpeak::engine
