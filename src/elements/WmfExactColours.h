#pragma once

#include <QByteArray>
#include <libwmf/api.h>

namespace vevezo {

// libwmf's SVG device writes each colour as the nearest of the SVG colour names (#3366CC becomes
// royalblue). For its life, this scope wraps the device's drawing functions of a player so that
// what each writes into `text` (the device's output) gets the exact colours of the pen, brush and
// text colour it drew with. One scope at a time on a thread.
class ExactColourScope {
public:
    ExactColourScope(wmfAPI* api, QByteArray* text);
    ~ExactColourScope();
    ExactColourScope(const ExactColourScope&) = delete;
    ExactColourScope& operator=(const ExactColourScope&) = delete;
};

} // namespace vevezo
