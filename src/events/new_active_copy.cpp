#include "events/new_active_copy.hpp"

#include "core/number_text.hpp"
#include "net/rules/nick.hpp"

namespace stillpeak {
namespace {

const ScriptType<NewActiveCopy> kNewActiveCopy("NewActiveCopy");

// In characters: room for the log of ten thousand duels, but not for a record made to stall the game.
constexpr int kLongestList = 1'500'000;

}  // namespace

std::string NewActiveCopy::ConvertNum2(float num) {
  return ConvertEventNum(num);
}

void NewActiveCopy::NewMethod(std::string_view path, std::string sb) {
  const Node content = At(path);
  content.SetText(std::ssize(sb) > kLongestList ? CutToLength(sb, kLongestList) : std::move(sb));
  content.ScrollToTop();
}

}  // namespace stillpeak
