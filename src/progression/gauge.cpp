#include "progression/gauge.hpp"

#include "core/number_text.hpp"
#include "core/saturate.hpp"
#include "inventory/items.hpp"

namespace stillpeak {

void DrawGauge(Node gauge, std::int64_t held, std::optional<std::int64_t> needed) {
  const auto shown = [](std::int64_t count) { return ConvertNum2(static_cast<float>(count)); };
  const bool enough = held >= needed.value_or(held);
  const Node bar = gauge.Find("Bar");
  bar.SetFill(enough ? 1 : static_cast<float>(held) / static_cast<float>(*needed));
  bar.SetStyle(enough ? "bar" : "blue-bar");
  gauge.Find("Figure").SetText("当前 " + shown(held) +
                               (enough ? "" : "，还差 " + shown(SaturatingSub(*needed, held))));
}

void DrawPrice(Node card, std::string_view label, std::int64_t held, std::optional<std::int64_t> needed) {
  card.Find("Tip").SetText(needed ? fmt::format("{}：{}", label, *needed) : kAtTop);
  DrawGauge(card.Find("Gauge"), held, needed);
}

void ShowItemPrice(Node card, std::string_view verb, ItemStack price) {
  card.Find("Icon").SetPicture(fmt::format("UI/Prop/{}", price.id));
  DrawPrice(card, fmt::format("{}{}", verb, ItemName(price.id)), Held(price.id), price.count);
  card.Show();
}

void LabelStepButton(Node button, const std::string& verb, bool atTop) {
  button.SetText(atTop ? kAtTop : verb);
  button.SetSelected(atTop);
}

}  // namespace stillpeak
