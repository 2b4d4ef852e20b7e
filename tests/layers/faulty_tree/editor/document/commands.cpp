// The editor reaching into the game.
#include "game/rules/drawing.h"
#include "editor/document/rename_seam.h"
