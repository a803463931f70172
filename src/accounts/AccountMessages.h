#pragma once

#include "cloud/FirebaseAuth.h"

namespace AccountMessages {

/// The key of the text that tells the adult why a request failed.
inline QString KeyFor(const Error& error)
{
    using enum FirebaseAuth::Refusal;
    switch (FirebaseAuth::RefusalOf(error)) {
    case EmailExists:
        return "account_email_taken";
    case InvalidEmail:
        return "account_invalid_email";
    case WeakPassword:
        return "account_weak_password";
    case WrongCredentials:
        return "account_wrong_credentials";
    case TooManyAttempts:
        return "account_too_many_attempts";
    case Other:
        break;
    }
    return error.kind == Error::Kind::Connection ? "no_connection" : "account_failed";
}

} // namespace AccountMessages
