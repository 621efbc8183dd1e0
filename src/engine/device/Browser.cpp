#include "engine/device/Browser.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Application.h"

#include <SDL.h>

namespace nox {
namespace {

/// Anything else could be taken for an option or a file by the program that opens it.
bool IsAddress(std::string_view url) {
    const size_t end =
        url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
    return end != url.npos && url[end] == ':' && SDL_isalpha(static_cast<unsigned char>(url.front())) &&
           url.find('\0') == url.npos;
}

} // namespace

Browser& Browser::Instance() {
    return Service<Browser>();
}

void Browser::Open(const std::string& url) {
    if (!IsAddress(url))
        throw ArgumentError("an address such as https://example.com expected");
    _lastUrl = url;
    if (Application::Instance().isHeadless)
        Log::Info("[browser] open {}", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error("cannot open the browser: {}", SDL_GetError());
}

} // namespace nox
