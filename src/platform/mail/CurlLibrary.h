#pragma once

#include <curl/curl.h>

/// The few calls of libcurl that a mail needs. The library, with the TLS, LDAP and Kerberos libraries that it
/// pulls in, is opened at the first mail, not at every launch: nothing else uses it.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    /// Opens and initialises it once, from any thread; null if it cannot be found.
    static const CurlLibrary* Get();
};
