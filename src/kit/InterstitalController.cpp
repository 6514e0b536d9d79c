#include "kit/InterstitalController.h"

engine::Routine InterstitalController::WaitForInterstitial(std::function<void()> cb) {
    if (cb) cb();
    co_return;
}
