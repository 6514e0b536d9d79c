#pragma once
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace VantorSDK::network {

// What a fetch of the local network brought: a text, or the path of a file in the download cache.
struct FetchResult {
    bool done = false;
    bool ok = false;
    std::string body;
};

// Fetches the kit server's path through the kit's download queue, once (no retry); ends with
// result->done set, ok false when the server is not set, down or failing. A file already in the
// cache is taken from there.
engine::Routine Fetch(bool isContent, std::string path, std::shared_ptr<FetchResult> result);

}  // namespace VantorSDK::network
