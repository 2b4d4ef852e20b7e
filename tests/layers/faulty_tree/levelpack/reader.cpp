// The installer calling SDL and a library the rules do not know.
#include <SDL.h>
#include <boost/optional.hpp>
