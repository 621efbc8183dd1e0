#include "engine/web/WebSocketAddress.h"

#include "engine/base/Error.h"

#include <curl/curl.h>

#include <memory>

namespace nox {
namespace {

/// Empty when the URL has no such part.
std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    // libcurl allocated the text, so `curl_free` must release it, also if making the string
    // throws.
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

} // namespace

// The messages leave out the URL, which may hold a login token.
WebSocketAddress WebSocketAddress::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // A zero byte is refused first, since `c_str` would silently cut the URL there. The flag lets
    // schemes through that libcurl itself may not support; the check below narrows them.
    const CURLUcode failure =
        url.find('\0') != url.npos
            ? CURLUE_MALFORMED_INPUT
            : curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (failure)
        throw ArgumentError("malformed URL: {}", curl_url_strerror(failure));

    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "ws" && scheme != "wss")
        throw ArgumentError("malformed URL: it must begin with ws:// or wss://");

    const std::string host = PartOf(parsed.get(), CURLUPART_HOST);
    const std::string port = PartOf(parsed.get(), CURLUPART_PORT);
    const std::string query = PartOf(parsed.get(), CURLUPART_QUERY);
    const bool isSecure = scheme == "wss";
    // Used only to connect: the authority names a port only if the URL did.
    const char* defaultPort = isSecure ? "443" : "80";
    return {
        .isSecure = isSecure,
        .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
        .port = port.empty() ? defaultPort : port,
        .authority = port.empty() ? host : host + ':' + port,
        .target = PartOf(parsed.get(), CURLUPART_PATH) + (query.empty() ? "" : '?' + query),
    };
}

} // namespace nox
