#pragma once

// What the build decides. Only version.cpp sees its definitions, so changing them recompiles nothing else.
namespace stillpeak {

const char* Version();
bool IsEditorBuild();

}  // namespace stillpeak
