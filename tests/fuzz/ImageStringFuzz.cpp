#include "FuzzTarget.h"

#include "foundation/ImageUtility.h"

// An even first byte sends the rest as the packed bytes, in Base64; an odd one as the text itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Device();
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::Bytes(data + 1, size - 1);
    const QString text = data[0] % 2 == 0 ? QString::fromLatin1(rest.toBase64()) : QString::fromUtf8(rest);
    if (const auto texture = ImageUtility::BytesStringToTexture2D(text))
        FUZZ_EXPECT(!texture->isNull());
    if (const auto sprite = ImageUtility::BytesStringToSprite(text))
        FUZZ_EXPECT(!sprite->isNull());
    return 0;
}
