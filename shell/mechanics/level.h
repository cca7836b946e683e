// All that a level scene is made of.
#pragma once

#include "engine/runtime.h"
#include "shell/effects/praise.h"
#include "shell/mechanics/Drag_Proxy.h"
#include "shell/mechanics/Progress_Bar.h"
#include "shell/mechanics/Tool_Sound.h"
#include "shell/mechanics/tool_motions.h"
#include "shell/platform/BridgeClass.h"
