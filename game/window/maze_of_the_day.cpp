#include "game/window/maze_of_the_day.h"

namespace munchy::game::ui {

std::uint32_t MazeOfTheDay(const QDate& date) {
  // Qt's years run past 9999 and before year 1: only those a seed of eight digits holds count.
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) return 0;
  return static_cast<std::uint32_t>(date.year()) * 10000u + static_cast<std::uint32_t>(date.month()) * 100u +
         static_cast<std::uint32_t>(date.day());
}

}  // namespace munchy::game::ui
