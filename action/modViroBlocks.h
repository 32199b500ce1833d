#pragma once
// Vud's Blocks without a display, every part of it.
#include "action/blockboard.h"
#include "action/blockcustom.h"
#include "action/blocklevels.h"
#include "action/blockreplay.h"
#include "action/blocktutorial.h"
