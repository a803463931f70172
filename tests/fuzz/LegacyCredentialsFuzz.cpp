/*
 * Checks that the two entry points for old credentials agree on any bytes: whatever Read accepts,
 * Recognises must accept too, and the result must hold both strings. Content that is recognised
 * but can't be read is allowed.
 */
#include "FuzzTarget.h"

#include "foundation/LegacyCredentials.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content = fuzz::Bytes(data, size);
    const bool recognised = LegacyCredentials::Recognises(content);
    const auto credentials = LegacyCredentials::Read(content);
    FUZZ_EXPECT(!credentials || recognised);
    if (credentials)
        FUZZ_EXPECT(credentials->value("login").isString() && credentials->value("pwd").isString());
    return 0;
}
