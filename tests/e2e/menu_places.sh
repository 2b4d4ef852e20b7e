# Sourced by the end-to-end scripts: where the game's menus and their items sit, in window
# coordinates (from the window's top-left corner, menu bar included), read once off a
# screenshot of this style and font. The Game menu has no "&" letters, so items are clicked by
# place: a new item in the Game menu moves the ones below it down by one row (22 pixels for an
# item, 12 for a separator).
#
# Game menu: Start, End, separator, Pause, High Scores, separator, Exit.
GAME_MENU=(20 9)
START_ITEM=(40 29)
END_ITEM=(40 51)
PAUSE_ITEM=(40 74)
HIGH_SCORES_ITEM=(40 96)
EXIT_ITEM=(40 120)
# Help menu: About.
HELP_MENU=(117 9)
ABOUT_ITEM=(140 29)
