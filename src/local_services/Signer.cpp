/*
 * Signs texts with libsodium's crypto_auth under a key made in the constructor, and verifies by
 * signing again and comparing. Another Signer has another key and so rejects these signatures.
 */
#include "local_services/Signer.h"

#include <sodium.h>

Signer::Signer()
{
    static_assert(sizeof m_key == crypto_auth_KEYBYTES);
    if (sodium_init() < 0)
        throw std::runtime_error("Cannot start libsodium");
    crypto_auth_keygen(m_key.data());
}

QByteArray Signer::Sign(const QString& text) const
{
    const QByteArray bytes = text.toUtf8();
    QByteArray signature(crypto_auth_BYTES, Qt::Uninitialized);
    crypto_auth(reinterpret_cast<unsigned char*>(signature.data()),
                reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), m_key.data());
    return signature.toHex();
}

bool Signer::Verify(const QString& text, const QByteArray& signature) const
{
    const QByteArray expected = Sign(text);
    // The sizes go first, as sodium_memcmp reads that many bytes of both. Its time does not tell
    // where they differ.
    return signature.size() == expected.size() &&
           sodium_memcmp(signature.constData(), expected.constData(), expected.size()) == 0;
}
