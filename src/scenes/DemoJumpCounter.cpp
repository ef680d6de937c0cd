#include "scenes/DemoJumpCounter.h"

#include "platform/TextMesh.h"

namespace tiko {

DemoJumpCounter::DemoJumpCounter() {
    Expose("Saltar", [this] {
        ++jumps_;
        if (label) label->SetText("Saltos: " + std::to_string(jumps_));
    });
}

}  // namespace tiko
