#include "game/level/ui/NewHelp.h"
