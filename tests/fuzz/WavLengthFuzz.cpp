// A sound file's length, as both audio backends read it from its "fmt " and "data" chunks.
#include <cmath>

#include "FuzzInput.h"
#include "ScratchEngine.h"
#include "platform/WavLength.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file =
        fuzz::ScratchEngine::WriteAsset("StreamingAssets/Sound/fuzz.wav", fuzz::Text(data, size));
    const float seconds = platform::ReadWavLength(file.string());
    fuzz::Expect(std::isfinite(seconds) && seconds >= 0, "a length of zero or more seconds");
    return 0;
}
