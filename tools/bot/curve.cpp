/*
 * Draws the run as one SVG string, with a large chart above three small ones. DrawCurve goes
 * through the chart table, and each Plot takes its scale from the highest value of the days, then
 * writes panel, title, grid and curve, later shapes lying on top. The goal marks come last, from a
 * second Plot of the first chart, which has the same input and so the same scale. At least one day
 * must be recorded, since a highest value is needed.
 */
#include "bot/curve.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bot/goals.hpp"

namespace stillpeak::bot {
namespace {

constexpr char kGround[] = "#10161d";
constexpr char kPanel[] = "#1a232e";
constexpr char kLine[] = "#3a4a5e";
constexpr char kMuted[] = "#9aa7b5";
constexpr char kText[] = "#ece3cf";
constexpr char kCinnabar[] = "#d0533f";

constexpr int kWidth = 960;
constexpr int kHeight = 740;
constexpr int kGridLines = 4;  // at most, above the axis

struct Chart {
  const char* title;
  const char* colour;
  // A plain function pointer, which the lambdas below convert to because they capture nothing.
  double (*value)(const Day&);
  int x, y, width, height;
};

// The panels keep 16 units from the picture's edges, and the small ones stand 17 apart: 16 + 298 +
// 17 = 331. A change of kWidth or kHeight needs new numbers here too.
constexpr Chart kCharts[] = {
    {"Level", "#d9b45b", [](const Day& day) { return 1.0 * day.level; }, 16, 64, 928, 420},
    {"Stages cleared", "#4fb79a", [](const Day& day) { return 1.0 * day.stage; }, 16, 500, 298, 224},
    {"Combat power", "#ff6b5e", [](const Day& day) { return 1.0 * day.power; }, 331, 500, 298, 224},
    {"K coins earned", "#6fb1ff", [](const Day& day) { return 1.0 * day.earned; }, 646, 500, 298, 224},
};

std::string Label(double x, double y, const std::string& text, const char* colour, const char* anchor,
                  int size = 13) {
  return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" fill="{}" text-anchor="{}" font-size="{}">{}</text>)"
                     "\n",
                     x, y, colour, anchor, size, text);
}

std::string Short(double value) {
  constexpr std::pair<double, const char*> kUnits[] = {{1e9, "bn"}, {1e6, "m"}, {1e3, "k"}};
  for (const auto& [size, unit] : kUnits) {
    // Thousands are shortened from 10,000 on, so 1500 stays as it is while 12000 becomes 12k.
    if (value >= std::max(size, 1e4)) return fmt::format("{:g}{}", value / size, unit);
  }
  return fmt::format("{:g}", value);
}

// The least round step of which this many cover the range.
double RoundStep(double range, int steps) {
  // For a range of 730 in 4 steps the power is 100; factor 1 covers just 400, factor 2 covers 800,
  // so the step is 200. The floor of 1.0 keeps the logarithm away from zero and the step from
  // falling below 1.
  const double power = std::pow(10, std::floor(std::log10(std::max(range / steps, 1.0))));
  for (const double factor : {1.0, 2.0, 2.5, 3.0, 5.0}) {
    if (factor * power * steps >= range) return factor * power;
  }
  // Reached when five powers are too few: 2200 in 4 steps has the power 100, and 500 covers only
  // 2000, so the step is 1000.
  return 10 * power;
}

class Plot {
 public:
  Plot(const Chart& chart, const std::vector<Day>& days) : chart_(chart), days_(days) {
    const double highest = chart.value(std::ranges::max(days, {}, chart.value));
    step_ = RoundStep(highest, kGridLines);
    // The highest value is rounded up to a whole step, 730 with step 200 to 800. A run of zeros
    // still gets one step, as Y divides by top_.
    top_ = std::max(std::ceil(highest / step_), 1.0) * step_;
  }

  std::string Draw() const {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="12" fill="{}" stroke="{}"/>)"
                       "\n",
                       chart_.x, chart_.y, chart_.width, chart_.height, kPanel, kLine) +
           Label(chart_.x + 16, chart_.y + 26, chart_.title, chart_.colour, "start", 16) + Grid() + Curve();
  }

  // A ring on the last day allowed, and a dot on the day on which the level came.
  std::string Mark(LevelGoal goal, int day) const {
    const double y = Y(goal.level);
    // The label runs to the right, so a late goal hangs it on the day of arrival: in 100 days, a
    // goal for day 80 is past 75 and does so.
    const int labelDay = goal.byDay > std::ssize(days_) * 3 / 4 ? day : goal.byDay;  // where there is room
    return fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="6" fill="none" stroke="{}" stroke-width="2"/>)"
                       R"(<circle cx="{:.1f}" cy="{:.1f}" r="4" fill="{}"/>)"
                       "\n",
                       X(goal.byDay), y, kCinnabar, X(day), y, kText) +
           Label(X(labelDay) + 12, y + 17, fmt::format("{} on day {} (goal {})", goal.level, day, goal.byDay),
                 kText, "start");
  }

 private:
  double X(double day) const {
    // Day 0 lies 58 units in, which leaves room for the value labels, and the last day 22 units
    // before the right edge.
    return chart_.x + 58 + (chart_.width - 80) * day / static_cast<double>(days_.size());
  }
  // SVG counts y downwards, so the value is subtracted. Zero lies 32 units above the panel's
  // bottom, and top_ 48 below its upper edge, clear of the title.
  double Y(double value) const { return chart_.y + chart_.height - 32 - (chart_.height - 80) * value / top_; }

  std::string Grid() const {
    const auto last = static_cast<double>(days_.size());
    std::string svg;
    for (double value = 0; value <= top_; value += step_) {
      svg += fmt::format(R"(<path d="M{:.0f} {:.0f}H{:.0f}" stroke="{}"/>)", X(0), Y(value), X(last), kLine);
      svg += Label(X(0) - 8, Y(value) + 4, Short(value), kMuted, "end");
    }
    // Allows about one label for each 70 units of width: 13 steps in the wide chart, 4 in a small
    // one.
    for (double day = 0; day <= last; day += RoundStep(last, chart_.width / 70)) {
      svg += Label(X(day), Y(0) + 20, day == 0 ? "day 0" : Short(day), kMuted, "middle");
    }
    return svg;
  }

  std::string Curve() const {
    // The line starts from zero at day 0, a point that is not in the data; the first recorded day
    // is drawn as day 1.
    std::string points = fmt::format("{:.1f},{:.1f}", X(0), Y(0));
    for (int number = 1; const Day& day : days_)
      points += fmt::format(" {:.1f},{:.1f}", X(number++), Y(chart_.value(day)));
    return fmt::format(
        R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="2.5" stroke-linejoin="round"/>)"
        "\n",
        points, chart_.colour);
  }

  // Both are references, so the chart and the days must outlive the Plot.
  const Chart& chart_;
  const std::vector<Day>& days_;
  double step_ = 0;
  double top_ = 0;
};

}  // namespace

std::string DrawCurve(const Chronicle& chronicle) {
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="sans-serif">)"
      R"(<rect width="{0}" height="{1}" fill="{2}"/>)"
      "\n",
      kWidth, kHeight, kGround);
  svg += Label(20, 40, fmt::format("Stillpeak: {} days of play, two visits a day", chronicle.days.size()),
               kText, "start", 22);
  for (const Chart& chart : kCharts) svg += Plot(chart, chronicle.days).Draw();

  svg += Label(kWidth - 32, 90, "dot: reached; ring: the last day allowed", kMuted, "end");
  const Plot levels(kCharts[0], chronicle.days);
  for (const LevelGoal goal : kLevelGoals) {
    const std::optional<Arrival> arrival = chronicle.ArrivalAt(goal.level);
    // A goal set for a day after the run's end is left out, as its ring would fall outside the
    // chart. So is a level that was not reached.
    if (arrival && goal.byDay <= std::ssize(chronicle.days)) svg += levels.Mark(goal, arrival->day);
  }
  return svg + "</svg>\n";
}

}  // namespace stillpeak::bot
