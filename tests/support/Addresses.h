#pragma once

#include <QStringList>

/// What sign-up takes for an address and what it refuses. Every check of an adult's or a child's address
/// agrees with it.
namespace Addresses {

inline const QStringList accepted{
    "a@example.org",
    "a+b@example.org",
    "ab@example.photo",
    "ab@x.org",
    "ab@1example.org",
    "1@example.org",
    "dana.lévy@mail.example.info",
    "דָּנָה@my-gan.co.il",
    "Dana@Example.ORG",
    "ab@192.168.0.255",
    "o'brien@example.ie",
    "a&b!c#d$e%f*g/h=i?j^k{l|m}n~o@example.org",
    "`_-.@example.org",
};

inline const QStringList refused{
    "",
    "ab@example.org\n",
    "a\nb@example.org",
    "a b@example.org",
    "ab@exa mple.org",
    " ab@example.org",
    "ab.example.org",
    "ab@",
    "@example.org",
    "ab@example",
    "ab@example.",
    "a@b@example.org",
    "a\tb@example.org",
    "a<b>@example.org",
    "a,b@example.org",
};

/// Calls `check(address, accepted)` for each address of both lists.
void ForEach(const auto& check)
{
    for (const QString& address : accepted)
        check(address, true);
    for (const QString& address : refused)
        check(address, false);
}

} // namespace Addresses
