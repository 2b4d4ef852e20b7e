#pragma once
// The maze of the day: the seed Game > Random Mazes plays when no --seed is given, the same for
// everyone on the same local date so that friends play the same mazes. The game window asks it
// at each start of random mazes; tests read it.

#include <QDate>
#include <cstdint>

namespace munchy::game::ui {

// The date as the number YYYYMMDD (3 January 2027 is 20270103); 0 for an invalid date.
std::uint32_t MazeOfTheDay(const QDate& date);

}  // namespace munchy::game::ui
