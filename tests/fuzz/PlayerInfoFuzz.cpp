#include "FuzzTarget.h"

#include "accounts/PlayerInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto info = PlayerInfo::FromJson(QString::fromUtf8(fuzz::Bytes(data, size)));
    if (!info)
        return 0;
    // What is written reads back as itself, so that a save never drifts.
    const QString written = info->ToJson();
    const auto again = PlayerInfo::FromJson(written);
    FUZZ_EXPECT(again && again->ToJson() == written);
    return 0;
}
