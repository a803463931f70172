#pragma once

#include <QString>

#include <array>

/// Vouches for texts with a random key, which ends with it.
class Signer
{
public:
    Signer();

    /// Hexadecimal.
    QByteArray Sign(const QString& text) const;
    bool Verify(const QString& text, const QByteArray& signature) const;

private:
    std::array<unsigned char, 32> m_key;
};
