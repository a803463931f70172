#pragma once

#include "platform/Platform.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

/// A reader of outside data, fed one input at a time: by libFuzzer, or by the replay of the kept inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// Once for the process: an application, a throw-away device with its settings, and a quiet log unless
/// PAVIRA_FUZZ_LOG is set. The first call makes it.
Platform& Device();

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// Stops the run with the reason: a reader broke a promise that holds for any input.
[[noreturn]] void Broken(const char* promise);

} // namespace fuzz

#define FUZZ_EXPECT(condition)                                                                               \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            fuzz::Broken(#condition);                                                                        \
    } while (false)
