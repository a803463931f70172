import QtQuick
import Pavira.Accounts

// A request that somebody waits for: it gives up in time, and the usual refusals are told, not swallowed.
// The responses that an instance lists are added to these.
Request {
    timeOut: 30
    responsesCode: [
        HttpResponseCode { code: 401; message: "request_sign_in_again" },
        HttpResponseCode { code: 403 },
        HttpResponseCode { code: 404 },
        HttpResponseCode { code: 429; message: "account_too_many_attempts" },
        HttpResponseCode { code: 500; canRetry: true },
        HttpResponseCode { code: 502; canRetry: true },
        HttpResponseCode { code: 503; canRetry: true },
        HttpResponseCode { code: 504; canRetry: true }
    ]
}
