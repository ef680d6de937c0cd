#pragma once
// Marks an object of a stage whose distance from the stage's centre follows the screen's width: the
// stages are drawn for a view 16 units wide, and the layout spreads or gathers these objects so they
// keep their place on wider or narrower screens (StageManager::ColocarStage).

#include "platform/Component.h"

namespace tiko {

class StageAlignment : public rt::Component {};

}  // namespace tiko
